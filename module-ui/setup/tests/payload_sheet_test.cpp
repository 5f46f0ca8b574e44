// The payload sheets: the rows of each direction and of the coupled sheet,
// the rate names by SDH or SONET (the coupled sheet always plain), the
// summaries of the Signal tab's boxes on the test's own objects and on the
// real engine, and a box opening its sheet.
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "module-ui/setup/CPayloadBox.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiTimeslotParameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using blocktest::SWrite;
using namespace blocktest::values;
using signaltest::kPort;
// Positions in the choice of the 2M framing, which has five entries; PCM31C, for example, is 2.
enum { E1_UNFRAMED, PCM31, PCM31C, PCM30, PCM30C };
// Slot numbers of the payload rows, the same in the direction sheets and the coupled one, so a row
// that one direction lacks leaves a gap instead of moving the others.
enum { R_TITLE, R_RATE, R_E4F, R_E4C, R_E3F, R_E2C, R_E2F, R_E1C, R_E1F, R_IDLE2M, R_TS2M_LABEL, R_TS2M };
// Continues the list above, whose last entry R_TS2M is 11; a row added there has to move this 12
// as well. The last one, R_TS56, is 19, which makes twenty rows.
enum { R_DS3F = 12, R_DS1C, R_DS1F, R_IDLE1M5, R_TS64_LABEL, R_TS64, R_TS56_LABEL, R_TS56 };

// Checks the payload sheets and the boxes that lead to them, partly on the real engine at port 0
// and partly on objects a test puts in kPort's slots. Titles() turns a sheet into a list that can
// be compared in one go, and Summary() gets a box's text without building the box. The tests that
// open sheets go through the frame by page id; the summaries read the objects directly.
class PayloadSheet : public signaltest::SignalFrame {
protected:
    template <class TSheet>
    static std::vector<std::string> Titles(TSheet* sheet)
    {
        std::vector<std::string> titles;
        // Three cases: an empty slot is "-", a row without a title, such as the timeslot cells, is
        // "(cells)", and the others give their title. The null title has to be caught because a
        // string cannot be made from it.
        for (int i = 0; i < TSheet::SLOTS; ++i)
            titles.emplace_back(!sheet->getRow(i)              ? "-"
                                : sheet->getRow(i)->getTitle() ? sheet->getRow(i)->getTitle()
                                                               : "(cells)");
        return titles;
    }
    static std::string Summary(int port, bool rx)
    {
        char text[CPayloadBox::SUMMARY_SIZE];
        CPayloadBox::getSummaryString(text, port, rx, sizeof text);
        return text;
    }
};

TEST_F(PayloadSheet, TheDirectionSheetsHaveTheirRows)
{
    const std::vector<std::string> tx = {"Payload [Tx]",       "Low Rate",    "E4 Framing",         "E4 Channel",
                                         "E3 Framing",         "E2 Channel",  "E2 Framing",         "E1 Channel",
                                         "E1 Framing",         "Unused",      "Timeslot Selection", "(cells)",
                                         "DS3 Framing",        "DS1 Channel", "DS1 Framing",        "Unused",
                                         "Timeslot Selection", "(cells)",     "Timeslot Selection", "(cells)"};
    std::vector<std::string> rx = tx;
    rx[R_TITLE] = "Payload [Rx]";
    // The two rows titled "Unused" exist for the transmitter alone; the receiver's sheet keeps
    // their slots empty.
    rx[R_IDLE2M] = rx[R_IDLE1M5] = "-";
    auto* sheet = dynamic_cast<CPayloadSetup*>(Open(41532));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(rx, Titles(sheet));
    EXPECT_NE(nullptr, dynamic_cast<CGuiTimeslotParameter*>(sheet->getRow(R_TS2M)));
    EXPECT_NE(nullptr, dynamic_cast<CGuiTimeslotParameterDs1*>(sheet->getRow(R_TS56)));
    EXPECT_EQ(ppParamRxContains64k2m[0], dynamic_cast<CGuiLabel*>(sheet->getRow(R_TS2M_LABEL))->getCondition());
    char nav[64] = "";
    EXPECT_EQ(1, sheet->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home>Setup>Payload", nav);
    // The receiver's sheet was opened through the frame, while this one is built directly; for
    // titles and bindings no window is needed.
    CPayloadSetup txSheet(0, false);
    EXPECT_EQ(tx, Titles(&txSheet));
    // Both rows are titled "Unused", so the bound object is what tells the 2M one from the 1.5M
    // one.
    EXPECT_EQ(ppParamTx64kIdle[0], dynamic_cast<CGuiParameter*>(txSheet.getRow(R_IDLE2M))->getParameter());
    EXPECT_EQ(ppParamTx1M5Idle[0], dynamic_cast<CGuiParameter*>(txSheet.getRow(R_IDLE1M5))->getParameter());
}

TEST_F(PayloadSheet, TheCoupledSheetPairsItsRowsAndKeepsPlainRateNames)
{
    // SONET is set first, since the plain names of the coupled sheet prove something only in the
    // mode where the direction sheets show the longer ones.
    ASSERT_TRUE(Write([] { ppParamSonetMode[0]->Write(true, 0); })) << m_engine->Refusal();
    CGuiObject* slots[CCoupledPayloadSetup::SLOTS];
    CCoupledPayloadSetup::populate(0, slots);
    EXPECT_STREQ("Payload", slots[R_TITLE]->getTitle());
    EXPECT_EQ(ppParamRxContainsPdh[0], dynamic_cast<CGuiLabel*>(slots[R_TITLE])->getCondition());
    EXPECT_STREQ("Rate", slots[R_RATE]->getTitle());
    // A dual widget stands for one setting of both directions. The types are checked because a
    // single widget could carry the same title.
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualReorderEnumParameter*>(slots[R_RATE]));
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualEnumParameter*>(slots[R_E1F]));
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualUint8Parameter*>(slots[R_DS1C]));
    EXPECT_EQ(nullptr, dynamic_cast<CGuiDualEnumParameter*>(slots[R_IDLE2M])) << "the idle rows stay single";
    EXPECT_EQ(ppParamTx64kIdle[0], dynamic_cast<CGuiParameter*>(slots[R_IDLE2M])->getParameter());
    EXPECT_EQ(ppParamRxContains64k1m5[0], dynamic_cast<CGuiLabel*>(slots[R_TS64_LABEL])->getCondition());
    // The rows from populate() belong to the test and are deleted as they are checked.
    for (CGuiObject*& w : slots) {
        EXPECT_NE(nullptr, w);
        delete w;
    }

    auto* coupled = dynamic_cast<CCoupledPayloadSetup*>(Open(41533));
    ASSERT_NE(coupled, nullptr);
    const std::vector<std::string> names = setuptest::ChoiceNames(coupled->getRow(R_RATE));
    // With an empty list the loop below would pass without having checked a name.
    ASSERT_FALSE(names.empty());
    // The slash marks the SONET form, as in "E1/2M".
    for (const std::string& n : names)
        EXPECT_EQ(std::string::npos, n.find('/')) << n;
    m_frame->closeTopMainPages(0, 0, 1);
    Pump();
    auto* rx = dynamic_cast<CPayloadSetup*>(Open(41532));
    ASSERT_NE(rx, nullptr);
    const std::vector<std::string> sonet = setuptest::ChoiceNames(rx->getRow(R_RATE));
    ASSERT_FALSE(sonet.empty());
    // The counterpart of the loop above: in the same mode the receiver's sheet does use the SONET
    // name, so the mode was really in force.
    EXPECT_NE(sonet.end(), std::find(sonet.begin(), sonet.end(), std::string("E1/2M")));
}

TEST_F(PayloadSheet, SummariesOfTheBoxes)
{
    signaltest::CSlotObjects o;
    CBoolParameter* sonet = o.Bool(ppParamSonetMode, false);
    CBoolParameter* sdhBulk = o.Bool(ppParamRxSdhBulk, false);
    CBoolParameter* otnBulk = o.Bool(ppParamRxOtnBulk, false);
    CEnumParameter* lo = o.Enum(ppParamRxPdhLoRate, 8, LO_2M);
    CBoolParameter* has2m = o.Bool(ppParamRxContains2m, true);
    CBoolParameter* has1m5 = o.Bool(ppParamRxContains1m5, false);
    // The 2M and 1.5M framings get different names, PCM31C and ESF, so a summary shows which of
    // the two it was taken from.
    o.Enum(ppParamRx2MFraming, 5, PCM31C);
    o.Enum(ppParamRx1M5Framing, 3, 2);
    CEnumParameter* e3 = o.Enum(ppParamRx34MFraming, 2, 0);
    o.Enum(ppParamTxPdhLoRate, 8, LO_45M);
    o.Enum(ppParamTx45MFraming, 3, 2);
    // An object that is not a bool is taken for an enum without a check, so no other kind may
    // appear in the cases.
    auto set = [](CParameter* p, int v) {
        if (auto* b = dynamic_cast<CBoolParameter*>(p))
            b->Write(v != 0, 0);
        else
            static_cast<CEnumParameter*>(p)->Write(v, 0);
        p->Commit(0);
    };
    // The cases build on each other, and a case lists just what changes; that is why the third one
    // sets SONET back to 0. Nx56 takes its framing from the 1.5M signal and shows none without it,
    // although 2M is present. Nx64 prefers the 1.5M framing, then the 2M one, and ends at the
    // comma when both are gone. Bulk replaces rate and framing alike while the rate is still 34M,
    // and the last case clears the SDH flag so that the OTN flag has to do it alone.
    struct SCase {
        const char* what;
        std::vector<std::pair<CParameter*, int>> values;
        const char* rx;
    } const cases[] = {
        {"2M in SDH", {}, "2M,PCM31C"},
        {"2M in SONET", {{sonet, 1}}, "E1/2M,PCM31C"},
        {"Nx56 outside a 1.5M signal", {{sonet, 0}, {lo, LO_56K}}, "Nx56,"},
        {"Nx56 in a 1.5M signal", {{has1m5, 1}}, "Nx56,ESF"},
        {"Nx64 in 2M and 1.5M: the DS1 framing", {{lo, LO_64K}}, "Nx64,ESF"},
        {"Nx64 in 2M only", {{has1m5, 0}}, "Nx64,PCM31C"},
        {"Nx64 in neither", {{has2m, 0}}, "Nx64,"},
        {"34M unframed", {{lo, LO_34M}}, "34M,Unframed"},
        {"a framing beyond the names shows its number", {{e3, 7}}, "34M,7"},
        {"SDH bulk", {{e3, 0}, {sdhBulk, 1}}, "Bulk"},
        {"OTN bulk", {{sdhBulk, 0}, {otnBulk, 1}}, "Bulk"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& v : c.values)
            set(v.first, v.second);
        EXPECT_EQ(c.rx, Summary(kPort, true));
    }
    // The receiver is still marked as bulk here, and the transmitter's text must not be affected
    // by it.
    EXPECT_EQ("45M,C-BIT", Summary(kPort, false)) << "the transmitter's own objects";
}

TEST_F(PayloadSheet, TheReceiversE1SummaryOnTheEngine)
{
    // The setup goes from the outside in: line and high rate together, then the low rate, then the
    // framing inside it. A refused step stops the test and prints the engine's reason.
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, PDH), SWrite(ppParamRxPdhHiRate, 0)}))
        << m_engine->Refusal();
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxPdhLoRate, LO_2M)})) << m_engine->Refusal();
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRx2MFraming, PCM31C)})) << m_engine->Refusal();
    EXPECT_EQ("2M,PCM31C", Summary(0, true));
    CPayloadBox box(0, true, nullptr);
    EXPECT_EQ(41532, box.getPageId());
    EXPECT_TRUE(box.CanFocus());
    EXPECT_EQ(41531, CPayloadBox(0, false, nullptr).getPageId());
    EXPECT_EQ(41533, CCoupledPayloadBox(0).getPageId());
    box.onLeftButtonDown(0, 5, 5);
}

TEST_F(PayloadSheet, TheTimeslotCellsOfTheReceiverWriteTheEngine)
{
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, PDH), SWrite(ppParamRxPdhHiRate, 0)}))
        << m_engine->Refusal();
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxPdhLoRate, LO_64K)})) << m_engine->Refusal();
    // The framing decides the result below: PCM30 leaves 30 of the 32 timeslots for payload.
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRx2MFraming, PCM30)})) << m_engine->Refusal();
    auto* sheet = dynamic_cast<CPayloadSetup*>(Open(41532));
    ASSERT_NE(sheet, nullptr);
    auto* cells = dynamic_cast<CGuiTimeslotParameter*>(sheet->getRow(R_TS2M));
    ASSERT_NE(cells, nullptr);
    // The cells belong to Nx64 in a 2M signal; with the low rate set above they must be valid
    // before a command is sent to them.
    ASSERT_TRUE(cells->IsValid());
    cells->onCommand(CGuiTimeslotGrid::SELECT_ALL_ID, 0, nullptr);
    // Bit n stands for timeslot n. Bits 0 and 16 stay clear, as PCM30 uses timeslot 0 for framing
    // and 16 for signalling, so "select all" sets the other 30.
    EXPECT_EQ(0xFFFEFFFEu, ppParamRx64kTimeslots2m[0]->Read(0)) << m_engine->Refusal();
}

}  // namespace
