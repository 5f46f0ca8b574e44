// The Payload Label page over the whole engine: tabs by direction, TU-3 and
// TU multiframe, the C2 and V5 meanings of each naming, the sent V5 label in
// bits 1 to 3 only, the transmit low-order grid's first row by structure, a
// refused write springing back, and the PLM switch.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CComboBox.h"
#include "module-ui/tools/sdh/CLabelGrids.h"
#include "module-ui/tools/sdh/CLabelSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/CGuiUint8ArrayParameter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;
using Titles = std::vector<std::string>;

namespace {

// Entry 0 is TX and entry 1 is RX. The result is null when the entry is missing, and the static
// cast relies on both sheets being CLabelByteTab.
CLabelByteTab* Direction(CLabelTab& tabs, bool rx)
{
    CTabSheetTabCtrl::CTabParameter* e = tabs.getEntry(rx ? 1 : 0);
    return e ? static_cast<CLabelByteTab*>(e->getTabSheet()) : nullptr;
}

template <class TGrid>
TGrid* Grid(CLabelByteTab* tabs, int slot)
{
    CTabSheetTabCtrl::CTabParameter* e = tabs ? tabs->getEntry(slot) : nullptr;
    return e ? dynamic_cast<TGrid*>(e->getTabSheet()) : nullptr;
}

// Lists the titles from top to bottom, skipping rows that are absent or not valid for the present
// structure, so a position in the result need not equal the grid's row index.
template <class TGrid>
Titles Shown(const TGrid& grid)
{
    Titles titles;
    for (int i = 0; i < TGrid::ROWS; ++i)
        if (CGuiObject* row = grid.getRow(i))
            if (row->IsValid())
                titles.push_back(row->getTitle());
    return titles;
}

// The meanings a label widget lists, by value (its window made).
std::map<int, std::string> Meanings(CGuiLabelParameter* w)
{
    // All 256 byte values are tried, and for each known one the text is read from the list at the
    // position GetPos gives. A known value whose list item can't be read is left out, so it shows
    // up as a difference when the maps are compared.
    std::map<int, std::string> out;
    for (int v = 0; v < 256; ++v)
        if (w->IsKnown(static_cast<uint8_t>(v))) {
            const int pos = w->GetPos(static_cast<uint8_t>(v));
            _QUORCTRL_COMBOBOXITEM item{};
            if (w->getComboBox() && w->getComboBox()->getItemByIndex(&item, pos) == 0 && item.text)
                out[v] = item.text;
        }
    return out;
}

// The C2 meanings of each naming, as the label tables give them.
std::map<int, std::string> C2(bool sonet)
{
    // These twelve meanings are shared. SDH adds eight, for 20 in all; SONET adds ten and the 28
    // defect codes, for 50.
    std::map<int, std::string> m = {
        {0x00, "Unequipped"}, {0x01, "Equipped Non-spec"}, {0x04, "Async 34/45M"},
        {0x12, "Async 140M"}, {0x13, "ATM Map"},           {0x14, "MAN (DQDB Map"},
        {0x15, "FDDI Map"},   {0x18, "HDLC/LAPS"},         {0x1A, "10G Ethernet"},
        {0x1B, "GFP"},        {0x1C, "10G Fibre Channel"}, {0xFE, "0.181 Test Sig"},
    };
    if (!sonet) {
        m.insert({{0x02, "TUG Structure"},
                  {0x03, "Locked TU"},
                  {0x05, "Experimental"},
                  {0x16, "HDLC/PPP Map"},
                  {0x17, "Reserved"},
                  {0x19, "Reserved"},
                  {0xCF, "RFC 1619 unscamb"},
                  {0xFF, "VC AIS"}});
        return m;
    }
    // insert keeps an existing key, so a value whose meaning depends on the naming must stay out
    // of the shared table above, or the entry here would be dropped without notice.
    m.insert({{0x02, "VT Structure"},
              {0x03, "Locked VT"},
              {0x05, "Under dev"},
              {0x16, "HDLC/SONET"},
              {0x17, "SDL"},
              {0x19, "SDL"},
              {0x1D, "OdUk"},
              {0x20, "OdUk"},
              {0xCF, "Reserved"},
              {0xFF, "STS SPE AIS"}});
    // Fills 0xE1 to 0xFC, so 0xE5 reads "STS 5 Defect". The range stops short of 0xFE and 0xFF,
    // which have meanings of their own.
    for (int n = 1; n <= 28; ++n)
        m[0xE0 + n] = "STS " + std::to_string(n) + " Defect";
    return m;
}

class LabelPage : public SdhTools {
protected:
    // Gives a grid its window under the page; the caller destroys it.
    void Show(CGuiObjectGrid* grid)
    {
        ASSERT_EQ(1, grid->createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
    }
};

TEST_F(LabelPage, TabsFollowTheDirectionTheTu3AndTheTuMultiframe)
{
    // Each case gives the structure, the through mode and the tabs expected outside and inside
    // each direction. In through mode only RX is offered outside, yet the tabs inside TX are still
    // compared.
    const struct {
        const char* name;
        SStructure structure;
        int through;
        Titles outer, tx, rx;
    } cases[] = {
        {"SDH VC-4", {false, STM1, AU4, VC4}, THRU_NORM, {"TX", "RX"}, {"C2 [HP]"}, {"C2 [HP]"}},
        {"SDH TU-3", {false, STM1, AU4, VC3}, THRU_NORM, {"TX", "RX"}, {"C2 [HP]", "C2 [LP]"}, {"C2 [HP]", "C2 [LP]"}},
        {"SDH VC-12",
         {false, STM1, AU4, VC12},
         THRU_NORM,
         {"TX", "RX"},
         {"C2 [HP]", "V5 [LP]"},
         {"C2 [HP]", "V5 [LP]"}},
        {"SONET VT1.5",
         {true, STM1, AU3, TU11_VC11},
         THRU_NORM,
         {"TX", "RX"},
         {"C2 [P]", "V5 [VT]"},
         {"C2 [P]", "V5 [VT]"}},
        {"through mode", {false, STM1, AU4, VC12}, THRU_PAYL, {"RX"}, {"C2 [HP]", "V5 [LP]"}, {"C2 [HP]", "V5 [LP]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Structure(0, c.structure)) << m_engine->Refusal();
        // The through mode is written in every case, so the value from an earlier case can't carry
        // over, and the page is built afterwards from the final settings.
        ASSERT_TRUE(Write(0, [&] { ppParamTxThroughMode[0]->Write(c.through, 0); })) << m_engine->Refusal();
        CLabelSetup page(0);
        EXPECT_STREQ(page.getPageTitle(), ">Home>SDH/SONET Tools>Payload Label");
        EXPECT_EQ(OfferedTabs(*page.getTabs()), c.outer);
        // A tab that isn't offered must still have its sheet, since both directions are looked
        // into next, TX in through mode included.
        ASSERT_TRUE(Direction(*page.getTabs(), false) && Direction(*page.getTabs(), true));
        EXPECT_EQ(OfferedTabs(*Direction(*page.getTabs(), false)), c.tx);
        EXPECT_EQ(OfferedTabs(*Direction(*page.getTabs(), true)), c.rx);
    }
}

TEST_F(LabelPage, TheC2TablesOfEachNaming)
{
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        ASSERT_TRUE(Structure(0, {sonet, STM1, AU4, VC4})) << m_engine->Refusal();
        for (bool rx : {true, false}) {
            SCOPED_TRACE(rx ? "RX" : "TX");
            // The grid is new for each naming and direction, after the structure is set. It lives
            // on the stack, so its window is destroyed before the scope ends.
            CHpLabelGrid grid(0, rx);
            Show(&grid);
            auto* c2 = dynamic_cast<CGuiLabelParameter*>(grid.getRow(1));
            ASSERT_NE(c2, nullptr);
            EXPECT_EQ(Title(c2), sonet ? "C2 [P]" : "C2 [HP]");
            EXPECT_EQ(Title(grid.getRow(0)), sonet ? "P Label" : "HP Label");
            const std::map<int, std::string> expected = C2(sonet);
            // The size checks the expected table itself: a duplicate key in C2() would shrink the
            // map and be caught here.
            EXPECT_EQ(expected.size(), sonet ? 50u : 20u);
            EXPECT_EQ(Meanings(c2), expected);
            EXPECT_EQ(c2->IsKnown(0xE5), sonet) << "0xE5 has a meaning in SONET only";
            EXPECT_EQ(Title(grid.getRow(2)), rx ? "PLM Enabled" : "") << "the switch on the receiver only";
            grid.destroyWindow(0);
        }
    }
}

TEST_F(LabelPage, TheV5TablesOfEachNaming)
{
    // The index is the label value, 0 to 6. V5 carries a three-bit label, so value 7 completes the
    // table, and it is the only one whose text differs between the namings.
    const char* const common[] = {"Unequipped", "Equipped Non-spec", "Async",         "Bit Sync",
                                  "Byte Sync",  "Extended Label",    "0.181 Test Sig"};
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        ASSERT_TRUE(Structure(0, {sonet, STM1, AU3, TU11_VC11})) << m_engine->Refusal();
        std::map<int, std::string> expected;
        for (int v = 0; v < 7; ++v)
            expected[v] = common[v];
        expected[7] = sonet ? "VT SPE AIS" : "VC AIS";
        for (bool rx : {true, false}) {
            SCOPED_TRACE(rx ? "RX" : "TX");
            CLpLabelGrid grid(0, rx);
            Show(&grid);
            auto* v5 = dynamic_cast<CGuiLabelParameter*>(grid.getRow(1));
            ASSERT_NE(v5, nullptr);
            EXPECT_EQ(Title(v5), sonet ? "V5 [VT]" : "V5 [LP]");
            EXPECT_EQ(Meanings(v5), expected);
            // Shown skips invalid rows, so this list also proves that nothing else is visible; the
            // receiver differs from the transmitter by the PLM switch alone.
            EXPECT_EQ(Shown(grid), rx ? Titles({sonet ? "VT Label" : "LP Label", Title(v5), "PLM Enabled"})
                                      : Titles({sonet ? "VT Label" : "LP Label", Title(v5)}))
                << "no C2 row without a TU-3";
            grid.destroyWindow(0);
        }
    }
}

TEST_F(LabelPage, TheSentV5LabelIsBitsOneToThreeOnly)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    CLpLabelGrid grid(0, false);
    Show(&grid);
    auto* v5 = dynamic_cast<CGuiLabelParameter*>(grid.getRow(1));
    ASSERT_NE(v5, nullptr);
    // V5 bits 5 to 7 counted from the most significant bit: (byte & ~0x0E) | label << 1.
    const struct {
        // The mask 0x0E covers the label. Label 5 shifts to 0x0A, so 0xF1 becomes 0xFB and 0x00
        // becomes 0x0A; label 0 clears the three bits of 0xFF and leaves 0xF1. The starting bytes
        // show that the other five bits are kept whether set or clear.
        uint8_t before, label, after;
    } cases[] = {{0xF1, 5, 0xFB}, {0x00, 5, 0x0A}, {0xFF, 0, 0xF1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.before));
        ASSERT_TRUE(Write(0, [&] { ppParamTxSdhLpPoh[0]->Write(0, c.before, 0); })) << m_engine->Refusal();
        // The byte was just written without going through the widget, so the widget is refreshed
        // before the label is set.
        v5->updateData();
        EXPECT_TRUE(v5->setValue(c.label));
        EXPECT_EQ(int(ppParamTxSdhLpPoh[0]->Read(0, 0)), int(c.after));
    }
    grid.destroyWindow(0);
}

TEST_F(LabelPage, TheTransmitLowOrderFirstRowIsV5WithAMultiframeAndTheVc3C2WithATu3)
{
    // For V5 the shown value is (byte & 0x0E) >> 1: 0xF7 gives 0x06 and then 3. For the VC-3 the
    // label is the whole of byte 2, so 0x13 is shown unchanged.
    const struct {
        const char* name;
        int vcType;
        CUint8ArrayParameter** array;
        uint32_t byte;
        uint8_t written, shown;
    } cases[] = {
        {"VC-12: V5 bits 1 to 3", VC12, ppParamTxSdhLpPoh, 0, 0xF7, 3},
        {"TU-3: C2 of the VC-3", VC3, ppParamTxSdhLpPohVc3, 2, 0x13, 0x13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Structure(0, {false, STM1, AU4, c.vcType})) << m_engine->Refusal();
        ASSERT_TRUE(Write(0, [&] { c.array[0]->Write(c.byte, c.written, 0); })) << m_engine->Refusal();
        // Built only after the structure is set, because the structure decides what row 0 edits.
        // No window is needed to read the value.
        CLpLabelGrid grid(0, false);
        auto* first = dynamic_cast<CGuiUint8ArrayParameter*>(grid.getRow(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(int(first->getValue()), int(c.shown));
    }
}

TEST_F(LabelPage, ARefusedWriteLeavesTheOldValueShown)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    // A known starting label, different from the 0x13 tried later, so a write that slipped through
    // would be seen.
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhHpLabel[0]->Write(0x02, 0); })) << m_engine->Refusal();
    CHpLabelGrid grid(0, true);
    Show(&grid);
    auto* c2 = dynamic_cast<CGuiLabelParameter*>(grid.getRow(1));
    ASSERT_NE(c2, nullptr);
    // A measurement start waits for the tick pass's trigger step.
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    // Earlier messages are taken and dropped here, so the exact comparison below sees just the one
    // from the refused write.
    m_engine->Messages();
    EXPECT_FALSE(c2->setValue(0x13)) << "the label is refused while a measurement runs";
    EXPECT_EQ(ppParamRxSdhHpLabel[0]->Read(0), 0x02);
    // The engine's value, the widget's value and the list's selection are checked apart, since the
    // list could keep the rejected choice even though the engine refused it.
    EXPECT_EQ(c2->getValue(), 0x02);
    int id = -1, index = -1;
    c2->getComboBox()->getCurItem(&id, &index);
    EXPECT_EQ(index, c2->GetPos(0x02)) << "the list shows the old value";
    EXPECT_EQ(m_engine->Messages(), std::vector<std::string>{"Can't change HP Label whilst running"});
    // The measurement is stopped again so that the case doesn't end with it running.
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
    grid.destroyWindow(0);
}

TEST_F(LabelPage, TheSentC2ChosenOnThePageIsWhatTheRemoteLineReads)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    CHpLabelGrid grid(0, false);
    Show(&grid);
    auto* c2 = dynamic_cast<CGuiLabelParameter*>(grid.getRow(1));
    ASSERT_NE(c2, nullptr);
    // The remote line answers in decimal, so the 0x13 set here comes back as 19. The query asks
    // for byte 2 of the overhead, the place of C2, which ties the widget to the right byte as well
    // as the right value.
    ASSERT_TRUE(c2->setValue(0x13)) << m_engine->Refusal();  // "ATM Map"
    CRcmdCaptureWriter writer;
    ASSERT_TRUE(pRemoteProcessor->processLine(":TX:SDH:HP:POH 2?;", &writer));
    EXPECT_EQ(writer.replies, std::vector<std::string>{"19;"});
    grid.destroyWindow(0);
}

TEST_F(LabelPage, PlmEnabledEditsItsSwitch)
{
    // A VC-3 under an AU-4 has both a high-order and a low-order path, so one structure serves
    // both switches.
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC3})) << m_engine->Refusal();
    for (bool hp : {true, false}) {
        SCOPED_TRACE(hp ? "HP" : "LP");
        CBoolParameter* plm = hp ? ppParamRxSdhHpPlm[0] : ppParamRxSdhLpPlm[0];
        // The two branches of the conditional need a common type, hence the cast to the base grid
        // on the first one. No window is made, so none has to be destroyed before the grid is
        // deleted.
        std::unique_ptr<CGuiObjectGrid> grid(hp ? static_cast<CGuiObjectGrid*>(new CHpLabelGrid(0, true))
                                                : new CLpLabelGrid(0, true));
        // The switch is at row 2 of the high-order grid but at row 3 of the low-order one, and
        // each is fetched through its own grid type.
        CGuiObject* row =
            hp ? static_cast<CHpLabelGrid*>(grid.get())->getRow(2) : static_cast<CLpLabelGrid*>(grid.get())->getRow(3);
        auto* toggle = dynamic_cast<CGuiBoolParameter*>(row);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(Title(toggle), "PLM Enabled");
        // Starts from whatever the switch holds and flips it both ways, so the check doesn't
        // depend on the default and leaves the engine as it was.
        const bool before = plm->Read(0);
        EXPECT_TRUE(toggle->setValue(!before));
        EXPECT_EQ(plm->Read(0), !before);
        EXPECT_TRUE(toggle->setValue(before));
        EXPECT_EQ(plm->Read(0), before);
    }
}

}  // namespace
