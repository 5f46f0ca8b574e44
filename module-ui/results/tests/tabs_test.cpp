// The four result containers: for each layer flag the pages offered, in
// the tables' order, and the selector's count; the class of every row; the
// first offered page current; a flag that changes while a tab is open only
// counted on re-entry; and the temperature sheet's rows.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/CSummaryTab.h"
#include "module-ui/results/CTempResults.h"
#include "module-ui/results/CTickerTab.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CPdhTickerTapes.h"
#include "module-ui/results/signal/CFreqResults.h"
#include "module-ui/results/signal/CLevelSheet.h"
#include "module-ui/results/signal/COpticalHistogram.h"
#include "module-ui/results/signal/CSfpResults.h"
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/results/skyline/CValidSkylinePageParameter.h"
#include "module-ui/results/summary/CMappingSheets.h"
#include "module-ui/results/summary/CSummaryResults.h"
#include "module-ui/results/tests/support/ResultsTest.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace resultstest;
using Indexes = std::vector<int>;

// One row of a table test: the flags to raise and the slot indexes then expected, in ascending
// order.
struct SFlagCase {
    const char* what;
    std::vector<CBoolParameter**> flags;  // set true, the others false
    Indexes offered;
};

// Base of the container tests. m_flags is a member, so the flag slots are filled before SetUp
// opens the frame and given back only after TearDown has closed it.
class ResultTabs : public ResultsFrame {
protected:
    // The container built now, given a window as its tab gives it.
    template <class TPages>
    std::unique_ptr<TPages> Shown(TPages* pages)
    {
        // Ownership is taken before the window is made, so the container is freed even when an
        // expectation fails.
        std::unique_ptr<TPages> owned(pages);
        EXPECT_EQ(1, owned->createWindow(0, 0, 600, 400, 201, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        return owned;
    }
    // Runs one case from flags to selector. The flags are set before make() is called because a
    // container settles its offer when it is built and shown; a flag raised later would not be
    // counted.
    void Check(const SFlagCase& c, const std::function<CResultPageCtrl*()>& make)
    {
        SCOPED_TRACE(c.what);
        // Clears what the previous case raised, since all cases of a test share m_flags.
        m_flags.SetAll(false);
        // A failed ASSERT leaves only this helper, so the caller's loop still goes on to its next
        // case.
        for (CBoolParameter** f : c.flags)
            ASSERT_TRUE(m_flags.Set(f, true));
        auto pages = Shown(make());
        EXPECT_EQ(c.offered, Offered(pages.get()));
        // With nothing offered there is no first page to look at, and front() on an empty vector
        // is undefined, so the check ends here.
        if (c.offered.empty()) {
            EXPECT_EQ(-1, pages->getCurrentIndex()) << "nothing shown";
            return;
        }
        // For slots 0, 14 and 15 the selector counts 3, the current index is 0 and the selector
        // stands at position 0. For slots 14 and 15 alone the current index is 14, but the
        // position is still 0.
        EXPECT_EQ(static_cast<int>(c.offered.size()), SelectorCount(pages.get()));
        EXPECT_EQ(c.offered.front(), pages->getCurrentIndex());
        CGuiTabSheet* current = pages->getSlot(c.offered.front())->getTabSheet();
        // The shown sheet's window id does not depend on its slot: it is ID_BASE + 1 whether the
        // first offered slot is 0, 1, 14 or 17.
        EXPECT_EQ(CResultPageCtrl::ID_BASE + 1, current->getID());
        EXPECT_NE(HWND_INVALID, current->getHwnd());
        int position = -1;
        pages->getSelector()->getCurIndex(&position);
        EXPECT_EQ(0, position);
        char caption[32] = "";
        pages->getSelector()->getCaption(caption, sizeof caption);
        // getCaption returns the format itself, not the filled-in text, so one string fits every
        // count.
        EXPECT_STREQ("Page %d of %d", caption);
    }

    CLayerFlags m_flags;
};

// Each flag opens a fixed group of slots, and slot 0 comes first in each list. Slot 1, the second
// skyline, appears in none of them because it also needs a column to show.
TEST_F(ResultTabs, AlarmsErrorsOffersTheSkylineThenTheLayersTheSignalHolds)
{
    // The order follows the slots and not the order in which flags are raised: the last case names
    // the PRBS flag first, yet its slot 20 comes after 14 and 15. The low path case raises two
    // flags, so slot 10 joins 7, 8 and 9.
    const SFlagCase cases[] = {
        {"no layer", {}, {0}},
        {"OTN", {ppParamRxOtnLine}, {0, 2, 3, 4, 5, 6}},
        {"SDH", {ppParamRxSdhContains}, {0, 7, 8, 9}},
        {"low path", {ppParamRxSdhContains, ppParamRxSdhLp}, {0, 7, 8, 9, 10}},
        {"E4", {ppParamRxContains140m}, {0, 11}},
        {"E3", {ppParamRxContains34m}, {0, 12}},
        {"E2", {ppParamRxContains8m}, {0, 13}},
        {"E1", {ppParamRxContains2m}, {0, 14, 15}},
        {"DS3", {ppParamRxContains45m}, {0, 16, 17}},
        {"DS1", {ppParamRxContains1m5}, {0, 18, 19}},
        {"BERT last", {ppParamRxPrbsEn, ppParamRxContains2m}, {0, 14, 15, 20}},
    };
    for (const SFlagCase& c : cases)
        Check(c, [] { return new CAlarmsErrorsTab(kPort, true); });
    // Without the flag the skylines are not there: one page fewer, or none.
    Check({"no skyline, E1", {ppParamRxContains2m}, {14, 15}}, [] { return new CAlarmsErrorsTab(kPort, false); });
    // The one case in which a container offers nothing, so it is the one that reaches Check's
    // early return.
    Check({"no skyline, no layer", {}, {}}, [] { return new CAlarmsErrorsTab(kPort, false); });
}

// Slot 17 closes every list with no flag behind it, so a ticker container always has a page to
// show. The PRBS flag, which adds slot 20 to the alarms and errors, changes nothing here.
TEST_F(ResultTabs, TickerOffersATapePerLayerAndTheBertTapeAlways)
{
    const SFlagCase cases[] = {
        {"no layer", {}, {17}},
        {"OTN", {ppParamRxOtnLine}, {0, 1, 2, 3, 17}},
        {"SDH", {ppParamRxSdhContains}, {4, 5, 6, 7, 17}},
        {"low path", {ppParamRxSdhLp}, {8, 9, 17}},
        {"E4", {ppParamRxContains140m}, {10, 17}},
        {"E3", {ppParamRxContains34m}, {11, 17}},
        {"E2", {ppParamRxContains8m}, {12, 17}},
        {"E1", {ppParamRxContains2m}, {13, 17}},
        {"DS3", {ppParamRxContains45m}, {14, 15, 17}},
        {"DS1", {ppParamRxContains1m5}, {16, 17}},
        {"BERT adds nothing", {ppParamRxPrbsEn}, {17}},
    };
    for (const SFlagCase& c : cases)
        Check(c, [] { return new CTickerTab(kPort); });
}

// Slot 0 needs no flag, and each of the four mapping flags adds exactly one slot: receivers are at
// 1 and 3, transmitters at 2 and 4.
TEST_F(ResultTabs, SummaryComesFirstThenTheMappingDiagrams)
{
    const SFlagCase cases[] = {
        {"no mapping", {}, {0}},
        {"SDH receiver", {ppParamRxSdhSdh}, {0, 1}},
        {"SDH transmitter", {ppParamTxSdhSdh}, {0, 2}},
        {"SONET receiver", {ppParamRxSdhSonet}, {0, 3}},
        {"SONET transmitter", {ppParamTxSdhSonet}, {0, 4}},
        {"all", {ppParamRxSdhSdh, ppParamTxSdhSdh, ppParamRxSdhSonet, ppParamTxSdhSonet}, {0, 1, 2, 3, 4}},
    };
    // The constructor's second argument must not alter the offer, so the six cases run with both
    // values, twelve checks in all.
    for (const SFlagCase& c : cases)
        for (bool flag : {true, false})
            Check(c, [flag] { return new CSummaryTab(kPort, flag); });
}

// Slot 1 needs no flag. The optical flag adds slots on both sides of it, 0 and 2, so the first
// page shown moves from 1 to 0 when that flag is up.
TEST_F(ResultTabs, SignalOffersFrequencyAlwaysAndTheRestByTheirConditions)
{
    const SFlagCase cases[] = {
        {"nothing", {}, {1}},
        {"optical", {ppParamRxOptical}, {0, 1, 2}},
        {"optical power", {ppParamRxOpticalPelk}, {1, 3}},
        {"temperature", {ppParamTempMeas}, {1, 4}},
    };
    for (const SFlagCase& c : cases)
        Check(c, [] { return new CSignalResultTab(kPort, true); });
    // The constructor's false takes away slot 0 alone; slot 2 hangs on the same optical flag and
    // stays, and the first page is 1 again.
    Check({"optical, no level page", {ppParamRxOptical}, {1, 2}}, [] { return new CSignalResultTab(kPort, false); });
}

// Turns a cast into a plain function, so a table can pair a slot index with the class expected
// there. A null sheet gives false.
template <class TSheet>
bool Is(CGuiTabSheet* sheet)
{
    return dynamic_cast<TSheet*>(sheet) != nullptr;
}

// Looks at the slots of containers that are built but never given a window, so it depends on
// construction alone.
TEST_F(ResultTabs, EveryRowHoldsTheSheetOfItsIndex)
{
    m_flags.SetAll(true);
    struct SCase {
        const char* what;
        std::function<CResultPageCtrl*()> make;
        std::vector<std::string> classes;  // by index; "" for a built sheet or no slot
    } cases[] = {
        {"summary", [] { return new CSummaryTab(kPort, true); }, {"", "", "", "", ""}},
        {"alarms/errors", [] { return new CAlarmsErrorsTab(kPort, true); }, std::vector<std::string>(21, "")},
        {"signal", [] { return new CSignalResultTab(kPort, true); }, {"", "", "", "", ""}},
        {"ticker", [] { return new CTickerTab(kPort); }, std::vector<std::string>(18, "")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the construction lies between the capture and its end, so text found there was
        // printed while the container was being built.
        testing::internal::CaptureStdout();
        std::unique_ptr<CResultPageCtrl> pages(c.make());
        EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "no slot left at the sentinel";
        // Must stop the test on a mismatch, because the loop below indexes classes by slot number.
        ASSERT_EQ(static_cast<int>(c.classes.size()), pages->getSlotCount());
        // A missing slot gives an empty name too, so this loop shows only that no placeholder is
        // left; the casts further down prove the class of the slots they name.
        for (int i = 0; i < pages->getSlotCount(); ++i)
            EXPECT_EQ(c.classes[static_cast<size_t>(i)], PlaceholderOf(pages.get(), i)) << i;
    }
    std::unique_ptr<CSummaryTab> summary(new CSummaryTab(kPort, true));
    EXPECT_NE(nullptr, dynamic_cast<CSummaryResults*>(summary->getSlot(0)->getTabSheet()));
    // Slots 1 and 2 share a class and differ only in direction, so the cast alone would not notice
    // them being swapped.
    for (int i : {1, 2}) {
        auto* sdh = dynamic_cast<CSdhMappingSheet*>(summary->getSlot(i)->getTabSheet());
        ASSERT_NE(nullptr, sdh) << i;
        EXPECT_EQ(i == 1, sdh->isReceive()) << i;
    }
    // The same pairing for SONET: slot 3 receives and slot 4 transmits.
    for (int i : {3, 4}) {
        auto* sonet = dynamic_cast<CSonetMappingSheet*>(summary->getSlot(i)->getTabSheet());
        ASSERT_NE(nullptr, sonet) << i;
        EXPECT_EQ(i == 3, sonet->isReceive()) << i;
    }
    std::unique_ptr<CSignalResultTab> signal(new CSignalResultTab(kPort, true));
    EXPECT_NE(nullptr, dynamic_cast<CLevelSheet*>(signal->getSlot(0)->getTabSheet()));
    EXPECT_NE(nullptr, dynamic_cast<CFreqResults*>(signal->getSlot(1)->getTabSheet()));
    EXPECT_NE(nullptr, dynamic_cast<CSfpResults*>(signal->getSlot(2)->getTabSheet()));
    EXPECT_NE(nullptr, dynamic_cast<COpticalHistogram*>(signal->getSlot(3)->getTabSheet()));
    EXPECT_NE(nullptr, dynamic_cast<CTempResults*>(signal->getSlot(4)->getTabSheet()));
    std::unique_ptr<CAlarmsErrorsTab> alarms(new CAlarmsErrorsTab(kPort, true));
    // Both skylines have the same sheet class; what sets slot 1 apart is the type of the slot
    // itself, checked next.
    for (int page : {0, 1})
        EXPECT_TRUE(Is<CSDHSkyline>(alarms->getSlot(page)->getTabSheet())) << page;
    EXPECT_NE(nullptr, dynamic_cast<CValidSkylinePageParameter*>(alarms->getSlot(1)))
        << "the second skyline offered while it holds a column";
    EXPECT_TRUE(alarms->CanFocus());
    // The PDH and BERT sheets, from the line outwards.
    const std::vector<std::pair<int, std::function<bool(CGuiTabSheet*)>>> layers = {
        {11, Is<CE4Results>},     {12, Is<CE3Results>},    {13, Is<CE2Results>},     {14, Is<CE1AlResults>},
        {15, Is<CE1ErrResults>},  {16, Is<CDs3AlResults>}, {17, Is<CDs3ErrResults>}, {18, Is<CDs1AlResults>},
        {19, Is<CDs1ErrResults>}, {20, Is<CBertResults>},
    };
    for (const auto& [index, is] : layers)
        EXPECT_TRUE(is(alarms->getSlot(index)->getTabSheet())) << index;
    std::unique_ptr<CTickerTab> ticker(new CTickerTab(kPort));
    // The numbering differs from the alarms and errors container: E1 and DS1 have two sheets each
    // there, at 14 and 15 and at 18 and 19, but a single tape here, at 13 and 16.
    const std::vector<std::pair<int, std::function<bool(CGuiTabSheet*)>>> tapes = {
        {10, Is<CE4TickerTape>},    {11, Is<CE3TickerTape>},     {12, Is<CE2TickerTape>},  {13, Is<CE1TickerTape>},
        {14, Is<CDs3AlTickerTape>}, {15, Is<CDs3ErrTickerTape>}, {16, Is<CDs1TickerTape>}, {17, Is<CBertTickerTape>},
    };
    for (const auto& [index, is] : tapes)
        EXPECT_TRUE(is(ticker->getSlot(index)->getTabSheet())) << index;
}

// A jump carries a slot index as its command id, whereas the selector counts positions among the
// offered slots.
TEST_F(ResultTabs, AJumpShowsAValidIndexAndIgnoresTheRest)
{
    // This flag makes the offer 0, 14 and 15, so slot 15 is the third page and the selector must
    // stand at position 2.
    ASSERT_TRUE(m_flags.Set(ppParamRxContains2m, true));
    auto pages = Shown(new CAlarmsErrorsTab(kPort, true));
    pages->onCommand(15, UICODE_JUMP, nullptr);
    EXPECT_EQ(15, pages->getCurrentIndex());
    int position = -1;
    pages->getSelector()->getCurIndex(&position);
    EXPECT_EQ(2, position);
    RECT client{0, 0, 0, 0}, place{0, 0, 0, 0};
    pages->getClientRect(&client);
    pages->getSlot(15)->getTabSheet()->getWindowRect(&place);
    // Only heights are compared, so it does not matter that the two rectangles may have different
    // origins. A client area 400 high leaves 340 for the sheet.
    EXPECT_EQ(client.bottom - client.top - 60, place.bottom - place.top) << "the selector's band stays free";
    // Slots 7 and 1 exist but are not offered, 21 is one past the last slot, and 0xFFFF is far
    // outside the table. Each must leave slot 15 on show.
    for (unsigned index : {7u, 1u, 21u, 0xFFFFu}) {
        SCOPED_TRACE(index);
        pages->onCommand(index, UICODE_JUMP, nullptr);
        EXPECT_EQ(15, pages->getCurrentIndex());
    }
}

// Goes through the real page instead of Shown, because leaving a tab and coming back needs the
// page's own tab changes.
TEST_F(ResultTabs, AFlagSetWhileTheTabIsOpenCountsOnlyOnReentry)
{
    ASSERT_NE(Open(), nullptr);
    Select(201);
    ASSERT_EQ(1, SelectorCount(Container()));
    ASSERT_TRUE(m_flags.Set(ppParamRxOtnLine, true));
    // Gives the open container a chance to react to the flag, so the unchanged count below means
    // something.
    kit_test_pump();
    EXPECT_EQ(1, SelectorCount(Container()));
    EXPECT_EQ(0, Container()->getCurrentIndex());
    // Going to another tab and back makes the page take the offer afresh: slot 0 plus the five OTN
    // slots 2 to 6 gives 6. Container() is asked again each time, as a pointer from before the
    // change may no longer hold.
    Select(202);
    Select(201);
    EXPECT_EQ(6, SelectorCount(Container()));
    EXPECT_EQ(0, Container()->getCurrentIndex());
}

// ---- the temperature sheet ----

class TempResults : public ResultTabs {
protected:
    // The texts of the four rows after a paint.
    std::vector<std::string> Rows(CTempResults* sheet)
    {
        // A result row gives its text, another row such as the label its title, and a missing row
        // a dash, so one comparison covers all of them.
        std::vector<std::string> texts;
        for (int i = 0; i < CTempResults::ROWS; ++i) {
            CGuiObject* row = sheet->getRow(i);
            auto* result = dynamic_cast<CGuiResult*>(row);
            texts.push_back(result ? result->getText() : row ? row->getTitle() : "-");
        }
        return texts;
    }
    // Call it once per test: a second call would remember the test's own result as the one to
    // restore.
    void Place(CUint8ArrayResult* result)
    {
        m_before = ppResultTemp[kPort];
        ppResultTemp[kPort] = result;
    }
    void TearDown() override
    {
        // Null is a possible earlier value, so a separate marker tells that Place was never called
        // and there is nothing to put back.
        if (m_before != reinterpret_cast<CUint8ArrayResult*>(1))
            ppResultTemp[kPort] = m_before;
        ResultTabs::TearDown();
    }
    CResultManager m_results;
    // The address 1 is only compared and never dereferenced.
    CUint8ArrayResult* m_before = reinterpret_cast<CUint8ArrayResult*>(1);
};

TEST_F(TempResults, RowsShowStarWhileInvalidAndDecimalValuesOnceSet)
{
    // Declared before the sheet, so it is destroyed after the sheet that shows it.
    CUint8ArrayResult temp(&m_results, "TEMP", 3, false);
    Place(&temp);
    auto sheet = Shown(new CTempResults(kPort));
    const std::vector<std::string> titles = {"Temperature", "2.5G SERDES", "2.5G SFP", "FX20"};
    for (int i = 0; i < CTempResults::ROWS; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, sheet->getRow(i));
        EXPECT_EQ(titles[static_cast<size_t>(i)], sheet->getRow(i)->getTitle());
        EXPECT_EQ(CTempResults::LABEL_WIDTH, sheet->getRow(i)->getLabelWidth());
        EXPECT_TRUE(sheet->isCreated(i));
    }
    EXPECT_NE(nullptr, dynamic_cast<CGuiLabel*>(sheet->getRow(0)));
    // The result exists but has not been validated, so its three rows show a star; row 0 is a
    // plain label and shows its title.
    EXPECT_EQ((std::vector<std::string>{"Temperature", "*", "*", "*"}), Rows(sheet.get()));

    // Element i appears in row i + 1, so 45 goes to row 1. The value 200 does not fit a signed
    // byte and would read -56 if the row treated it as one.
    temp.Write(0, 45, 0);
    temp.Write(1, 38, 0);
    temp.Write(2, 200, 0);
    // Values count only once validated; updateResult and the pump then bring them to the screen.
    temp.Validate(0);
    sheet->updateResult();
    kit_test_pump();
    EXPECT_EQ((std::vector<std::string>{"Temperature", "45", "38", "200"}), Rows(sheet.get()));
}

// Two elements fill rows 1 and 2, and row 3 has no element behind it. The values are validated
// before the sheet is made, so its first paint shows them without updateResult.
TEST_F(TempResults, AShortResultShowsStarInTheRowsItLacks)
{
    CUint8ArrayResult temp(&m_results, "TEMP", 2, false);
    temp.Write(0, 51, 0);
    temp.Write(1, 40, 0);
    temp.Validate(0);
    Place(&temp);
    auto sheet = Shown(new CTempResults(kPort));
    EXPECT_EQ((std::vector<std::string>{"Temperature", "51", "40", "*"}), Rows(sheet.get()));
}

TEST_F(TempResults, WithoutTheResultOnlyTheLabelIsThere)
{
    // Still remembers the earlier pointer, so TearDown restores it as usual.
    Place(nullptr);
    auto sheet = Shown(new CTempResults(kPort));
    EXPECT_NE(nullptr, sheet->getRow(0));
    for (int i = 1; i < CTempResults::ROWS; ++i)
        EXPECT_EQ(nullptr, sheet->getRow(i)) << i;
}

}  // namespace
