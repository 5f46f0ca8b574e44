// The structure sheets on the real engine: the rows of an SDH receiver, the
// transmitter's "SDH Mapping" only in normal mode, SONET titles and names
// on a sheet built after the switch only, the coupled rows and their
// conditions, a coupled row writing both directions or neither, and the
// box summary of a configured channel.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CStructureBox.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiParameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using blocktest::SWrite;
using signaltest::CRefuse;
using namespace blocktest::values;
enum {
    TITLE,
    MAPPING_AU,
    MAPPING_VC,
    BULK_ROW,
    TRIBUTARY,
    CHANNELS,
    R_STS,
    R_VC4C,
    R_STM16,
    R_STM4,
    R_TUG3HP,
    R_TUG3LP,
    R_TUG2,
    R_TU12,
    R_TU11
};

class StructureSheet : public signaltest::SignalFrame {
protected:
    template <class TSheet>
    std::vector<std::string> Titles(TSheet* sheet)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < TSheet::SLOTS; ++i)
            titles.emplace_back(sheet->getRow(i) ? sheet->getRow(i)->getTitle() : "-");
        return titles;
    }
    std::vector<int> Shown(CConfigGridPage* sheet)
    {
        std::vector<int> rows;
        for (int i = 0; i < CStructureSetup::SLOTS; ++i)
            if (sheet->getGrid()->isCreated(i))
                rows.push_back(i);
        return rows;
    }
    std::vector<std::string> Names(CGuiObject* row)
    {
        std::vector<std::string> names;
        auto* w = dynamic_cast<CGuiEnumParameter*>(row);
        for (int i = 0; w && i < w->getChoiceCount(); ++i)
            names.emplace_back(w->getChoices()[i].text);
        return names;
    }
};

TEST_F(StructureSheet, TitlesBySdhOrSonetWhenBuilt)
{
    const std::vector<std::string> sdh = {
        "Structure [Rx]", "SDH Mapping", "VC Mapping", "Bulk",  "Tributary", "Channel Selection",
        "STM-N",          "VC4-4C",      "STM-N",      "STM-N", "AU-3",      "TUG-3",
        "TUG-2",          "TU-12",       "TU-11"};
    const std::vector<std::string> sonet = {
        "Structure [Rx]", "SDH Mapping", "Mapping", "Bulk",  "Tributary", "Channel Selection",
        "STS-N",          "VC4-4C",      "STS-N",   "STS-N", "STS-N",     "STS-N",
        "VT-Group",       "VT-2",        "VT-1.5"};
    auto* sheet = dynamic_cast<CStructureSetup*>(Open(41522));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sdh, Titles(sheet));
    ASSERT_TRUE(Write([] { ppParamSonetMode[0]->Write(true, 0); })) << m_engine->Refusal();
    sheet->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    EXPECT_EQ(sdh, Titles(sheet));
    m_frame->closeTopMainPages(0, 0, 1);
    Pump();
    sheet = dynamic_cast<CStructureSetup*>(Open(41522));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sonet, Titles(sheet));
    CStructureSetup tx(0, false);
    EXPECT_STREQ("Structure [Tx]", tx.getRow(TITLE)->getTitle());
    char nav[64] = "";
    tx.getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(">Home>Setup>Structure", nav);
}

TEST_F(StructureSheet, VcNamesBySdhOrSonet)
{
    using namespace structuresetup;
    EXPECT_STREQ("TU12/VC11", VcStringSdh[TU12_VC11]);
    EXPECT_STREQ("VT1.5", VcStringSonet[TU12_VC11]);
    EXPECT_STREQ("VC11", VcShortStringSdh[TU12_VC11]);
    CStructureSetup rx(0, true);
    auto* w = dynamic_cast<CGuiEnumParameter*>(rx.getRow(MAPPING_VC));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ppParamRxSdhVcType[0], w->getParameter());
}

TEST_F(StructureSheet, TheTransmitterMapsOnlyInNormalMode)
{
    CStructureSetup tx(0, false), rx(0, true);
    EXPECT_EQ(ppParamTxNormalMode[0], dynamic_cast<CGuiParameter*>(tx.getRow(MAPPING_AU))->getCondition());
    EXPECT_EQ(nullptr, dynamic_cast<CGuiParameter*>(rx.getRow(MAPPING_AU))->getCondition());
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, SDH), SWrite(ppParamTxLine, SDH)})) << m_engine->Refusal();
    auto* sheet = dynamic_cast<CStructureSetup*>(Open(41521));
    ASSERT_NE(sheet, nullptr);
    std::vector<int> shown = Shown(sheet);
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), MAPPING_AU));
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamTxThroughMode, 1)})) << m_engine->Refusal();
    sheet->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    shown = Shown(sheet);
    EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), MAPPING_AU));
}

TEST_F(StructureSheet, TheCoupledRowsArePairedAndConditioned)
{
    CGuiObject* slots[CCoupledStructureSetup::SLOTS];
    CCoupledStructureSetup::populate(0, slots);
    EXPECT_STREQ("Structure", slots[TITLE]->getTitle());
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualEnumParameter*>(slots[MAPPING_AU]));
    EXPECT_EQ(nullptr, dynamic_cast<CGuiParameter*>(slots[MAPPING_AU])->getCondition());
    EXPECT_EQ(ppParamRxSdhContains[0], dynamic_cast<CGuiParameter*>(slots[TRIBUTARY])->getCondition());
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualUint8Parameter*>(slots[R_TU12]));
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, PDH), SWrite(ppParamTxLine, PDH)})) << m_engine->Refusal();
    EXPECT_FALSE(slots[TITLE]->IsValid());
    EXPECT_FALSE(slots[CHANNELS]->IsValid());
    for (CGuiObject*& w : slots) {
        EXPECT_NE(nullptr, w);
        delete w;
    }
}

TEST_F(StructureSheet, ACoupledRowShowsTheReceiverAndWritesBothOrNeither)
{
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, SDH), SWrite(ppParamTxLine, SDH),
                                       SWrite(ppParamRxSdhAuType, AU4), SWrite(ppParamTxSdhAuType, AU3)}))
        << m_engine->Refusal();
    auto* sheet = dynamic_cast<CCoupledStructureSetup*>(Open(41523));
    ASSERT_NE(sheet, nullptr);
    auto* w = dynamic_cast<CGuiDualEnumParameter*>(sheet->getRow(MAPPING_AU));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(AU4, w->getValue()) << "the receiver's value";
    const struct {
        const char* name;
        CParameter* refused;
        int choice;
        bool granted;
        int rx, tx;
    } cases[] = {
        {"both follow", nullptr, AU3, true, AU3, AU3},
        {"the transmitter refuses: neither changes", ppParamTxSdhAuType[0], AU4, false, AU3, AU3},
        {"the receiver refuses: neither changes", ppParamRxSdhAuType[0], AU4, false, AU3, AU3},
        {"both follow back", nullptr, AU4, true, AU4, AU4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRefuse> refuse(c.refused ? new CRefuse(c.refused) : nullptr);
        EXPECT_EQ(c.granted, w->setValue(c.choice)) << m_engine->Refusal();
        EXPECT_EQ(c.rx, ppParamRxSdhAuType[0]->Read(0));
        EXPECT_EQ(c.tx, ppParamTxSdhAuType[0]->Read(0));
        m_engine->Messages();
    }
}

TEST_F(StructureSheet, TheBoxSummarisesTheConfiguredChannel)
{
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, SDH), SWrite(ppParamTxLine, SDH)}));
    ASSERT_TRUE(Write([] {
        ppParamRxSdhRate[0]->Write(STM4, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC12, 0);
    })) << m_engine->Refusal();
    ASSERT_TRUE(Write([] {
        ppParamRxStm4Chan[0]->Write(2, 0);
        ppParamRxTug3ChanLp[0]->Write(1, 0);
        ppParamRxTug2Chan[0]->Write(7, 0);
        ppParamRxTu12Chan[0]->Write(3, 0);
    })) << m_engine->Refusal();
    char text[CStructureBox::SUMMARY_SIZE];
    CStructureBox::getSummaryString(text, 0, true, sizeof text);
    EXPECT_STREQ("AU-4 VC12, 2.1.7.3", text);
    CStructureBox box(0, true, nullptr);
    EXPECT_TRUE(box.CanFocus());
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, PDH)})) << m_engine->Refusal();
    EXPECT_FALSE(box.CanFocus());
}

}  // namespace
