// The hierarchy sheets on the real engine: which rows show by line and
// direction, the value lists by naming (kept until the sheet is built
// again), the display orders, the coupled rows, and the pages the factory
// makes for 41501 to 41503.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/C140mParameters.h"
#include "module-ui/setup/CHierarchySetup.h"
#include "module-ui/setup/HierarchyNames.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiParameter.h"
#include "module-ui/widgets/CProgressParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hierarchy::LINE_OTN;
using hierarchy::LINE_PDH;
using hierarchy::LINE_SDH;
// Opens hierarchy sheets through the page factory, or constructs them directly, and compares their
// rows, bound objects and choice names with tables. The line parameters are written first, because
// they decide which rows a sheet shows, and the sheet is opened afterwards. Back() closes a sheet
// so that the next Sheet() call builds a new one, which matters because value names are kept for
// the life of a sheet. The numbers declared here are the slots shared by the receive, transmit and
// coupled sheets.
enum { LABEL, MODE, NETWORK, OTN_RATE, OTN_MAPPING, SCRAMBLER, FEC, SDH_RATE, HIGH_RATE };

// Adds typed opening, listing and closing of sheets to the signal fixture.
class HierarchySheet : public signaltest::SignalFrame {
protected:
    // Null means that nothing was opened or that the factory made another class for this id. The
    // failure is recorded here, but the test goes on, so callers that use the sheet assert it
    // themselves.
    template <class TSheet>
    TSheet* Sheet(int pageId)
    {
        auto* sheet = dynamic_cast<TSheet*>(Open(pageId));
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }
    // Slots are asked in rising order, so the result compares directly with the tables. It reports
    // what the grid has created, not which row objects exist.
    template <class TSheet>
    static std::vector<int> Shown(TSheet* sheet)
    {
        std::vector<int> rows;
        for (int i = 0; i < TSheet::SLOTS; ++i)
            if (sheet->getGrid()->isCreated(i))
                rows.push_back(i);
        return rows;
    }
    // A pointer obtained from Sheet() is not used after this call; the tests fetch a new one.
    void Back()
    {
        m_frame->closeTopMainPages(0, 0, 1);
        Pump();
    }
};

TEST_F(HierarchySheet, RowsByLineAndDirection)
{
    // The transmitter on SDH gives slots 0, 1, 2 and 7, and the receiver the same without 1, since
    // MODE belongs to the transmitter. On OTN the receiver gives 0 and 2 to 6.
    const struct {
        const char* name;
        int line;
        int pageId;
        std::vector<int> rows;
    } cases[] = {
        {"receiver on SDH", LINE_SDH, 41502, {LABEL, NETWORK, SDH_RATE}},
        {"transmitter on SDH", LINE_SDH, 41501, {LABEL, MODE, NETWORK, SDH_RATE}},
        {"receiver on PDH", LINE_PDH, 41502, {LABEL, NETWORK, HIGH_RATE}},
        {"transmitter on PDH", LINE_PDH, 41501, {LABEL, NETWORK, HIGH_RATE}},
        {"receiver on OTN", LINE_OTN, 41502, {LABEL, NETWORK, OTN_RATE, OTN_MAPPING, SCRAMBLER, FEC}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directions change in one write, so they are never left on different lines between
        // two steps.
        ASSERT_TRUE(Write([&] {
            ppParamRxLine[0]->Write(c.line, 0);
            ppParamTxLine[0]->Write(c.line, 0);
        })) << m_engine->Refusal();
        CHierarchySetup* sheet = Sheet<CHierarchySetup>(c.pageId);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(c.rows, Shown(sheet));
        // Closed before the next case, so that each sheet is built with its own line already set.
        Back();
    }
}

TEST_F(HierarchySheet, EachRowBindsItsObjects)
{
    // The second argument selects the direction, true for receive. No window is created, so this
    // looks at the row objects whether or not they would be shown.
    CHierarchySetup rx(0, true), tx(0, false);
    // The receive sheet has no MODE object at all, rather than a hidden one.
    EXPECT_EQ(nullptr, rx.getRow(MODE));
    EXPECT_STREQ("Hierarchy [Rx]", rx.getRow(LABEL)->getTitle());
    EXPECT_STREQ("Hierarchy [Tx]", tx.getRow(LABEL)->getTitle());
    const struct {
        int slot;
        const char* title;
        CParameter *rx, *tx;
    } rows[] = {
        {NETWORK, "Network Type", ppParamRxLine[0], ppParamTxLine[0]},
        {OTN_RATE, "Test Rate", ppParamRxOtnRate[0], ppParamTxOtnRate[0]},
        {OTN_MAPPING, "OTN Mapping", ppParamRxOtnMapping[0], ppParamTxOtnMapping[0]},
        {SDH_RATE, "Test Rate", ppParamRxSdhRate[0], ppParamTxSdhRate[0]},
        {HIGH_RATE, "High Rate", ppParamRxPdhHiRate[0], ppParamTxPdhHiRate[0]},
    };
    // Two rows share the title "Test Rate", so it is the parameter comparison that tells the OTN
    // rate from the SDH rate.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        auto* a = dynamic_cast<CGuiParameter*>(rx.getRow(r.slot));
        auto* b = dynamic_cast<CGuiParameter*>(tx.getRow(r.slot));
        ASSERT_TRUE(a && b);
        EXPECT_STREQ(r.title, a->getTitle());
        EXPECT_EQ(r.rx, a->getParameter());
        EXPECT_EQ(r.tx, b->getParameter());
    }
    EXPECT_NE(nullptr, dynamic_cast<C140mSdhParameter*>(rx.getRow(NETWORK)));
    EXPECT_NE(nullptr, dynamic_cast<C140mHiRateParameter*>(tx.getRow(HIGH_RATE)));
    // Only the transmit network row hangs on a condition, the normal mode; its receive counterpart
    // has none.
    EXPECT_EQ(ppParamTxNormalMode[0], dynamic_cast<CGuiParameter*>(tx.getRow(NETWORK))->getCondition());
    EXPECT_EQ(nullptr, dynamic_cast<CGuiParameter*>(rx.getRow(NETWORK))->getCondition());
    EXPECT_EQ(ppParamTxThroughMode[0], dynamic_cast<CGuiParameter*>(tx.getRow(MODE))->getParameter());
    char nav[64] = "";
    rx.getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(">Home>Setup>Hierarchy", nav);
    EXPECT_EQ(1, rx.isWithToolBox());
}

TEST_F(HierarchySheet, ValueListsByNamingKeptUntilBuiltAgain)
{
    // The SDH line is set first so that the sheet opens with its SDH rate row.
    ASSERT_TRUE(Write([] {
        ppParamRxLine[0]->Write(LINE_SDH, 0);
        ppParamTxLine[0]->Write(LINE_SDH, 0);
    }));
    CHierarchySetup* sheet = Sheet<CHierarchySetup>(41502);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ((std::vector<std::string>{"PDH", "SDH", "OTN"}), setuptest::ChoiceNames(sheet->getRow(NETWORK)));
    // STM-0 first, then 155M, 622M, 2.5G.
    EXPECT_EQ((std::vector<std::string>{"STM-0 - 51M", "STM-1 - 155M", "STM-4 - 622M", "STM-16 - 2.5G"}),
              setuptest::ChoiceNames(sheet->getRow(SDH_RATE)));
    ASSERT_TRUE(Write([] { ppParamSonetMode[0]->Write(true, 0); })) << m_engine->Refusal();
    // The notice reaches the open sheet, yet entry 1 below still reads "SDH": a refresh does not
    // rename choices already built.
    sheet->onCommand(0, UICODE_CHANGED, nullptr);
    Pump();
    EXPECT_EQ("SDH", setuptest::ChoiceNames(sheet->getRow(NETWORK))[1]);
    Back();
    // The new sheet takes the SONET names. Rates and order stay the same, so "STM-1 - 155M"
    // becomes "OC-3 - 155M" in the same place.
    sheet = Sheet<CHierarchySetup>(41502);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ((std::vector<std::string>{"DSn/PDH", "SONET", "OTN"}), setuptest::ChoiceNames(sheet->getRow(NETWORK)));
    EXPECT_EQ((std::vector<std::string>{"STS-1 - 51M", "OC-3 - 155M", "OC-12 - 622M", "OC-48 - 2.5G"}),
              setuptest::ChoiceNames(sheet->getRow(SDH_RATE)));
}

TEST_F(HierarchySheet, TheHighRatesInTheirDisplayOrder)
{
    ASSERT_TRUE(Write([] {
        ppParamRxLine[0]->Write(LINE_PDH, 0);
        ppParamTxLine[0]->Write(LINE_PDH, 0);
    }));
    CHierarchySetup* sheet = Sheet<CHierarchySetup>(41502);
    ASSERT_NE(sheet, nullptr);
    const std::vector<std::string> shown = setuptest::ChoiceNames(sheet->getRow(HIGH_RATE));
    // Not sorted by speed: 1.5M and 45M come after 140M.
    const std::vector<std::string> order = {"2M", "8M", "34M", "140M", "1.5M", "45M"};
    // Only offered rates are listed, but never out of this order.
    size_t k = 0;
    // k only moves forward, so the shown names must be a subsequence of the order. With 2M, 34M,
    // 45M it stops at 0, 2 and 5; with 34M before 8M it would run to 6, the end, and fail.
    for (const std::string& name : shown) {
        while (k < order.size() && order[k] != name)
            ++k;
        EXPECT_LT(k, order.size()) << name;
    }
    // Keeps the loop above from passing on an empty or nearly empty list.
    EXPECT_GE(shown.size(), 4u);
}

TEST_F(HierarchySheet, TheCoupledSheetPairsEveryRow)
{
    CGuiObject* slots[CCoupledHierarchySetup::SLOTS];
    // The static call fills a plain array without a page, and the objects then belong to the
    // caller, which deletes them below.
    CCoupledHierarchySetup::populate(0, slots);
    EXPECT_STREQ("Hierarchy", slots[LABEL]->getTitle());
    EXPECT_NE(nullptr, dynamic_cast<CProgressEnumParameter*>(slots[MODE]));
    EXPECT_NE(nullptr, dynamic_cast<CDualProgressEnumParameter*>(slots[NETWORK]));
    // The coupled network row writes both directions and must not be the widget class used on the
    // receive sheet.
    EXPECT_EQ(nullptr, dynamic_cast<C140mSdhParameter*>(slots[NETWORK]));
    EXPECT_NE(nullptr, dynamic_cast<CDualProgressReorderEnumParameter*>(slots[SDH_RATE]));
    EXPECT_NE(nullptr, dynamic_cast<CGuiDualReorderEnumParameter*>(slots[HIGH_RATE]));
    // One condition serves the pair, and it is taken from the receive side.
    EXPECT_EQ(ppParamRxPdhLine[0], dynamic_cast<CGuiParameter*>(slots[HIGH_RATE])->getCondition());
    for (CGuiObject*& w : slots) {
        EXPECT_NE(nullptr, w);
        delete w;
    }
    // Opens the sheet for real, after the loose objects are gone, to show that the factory makes
    // this class for the id.
    EXPECT_NE(nullptr, Sheet<CCoupledHierarchySetup>(41503));
}

}  // namespace
