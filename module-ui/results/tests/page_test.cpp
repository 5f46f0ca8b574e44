// The results page: it opens on "Summary" with only the summary container,
// each tab builds its own sheet (window id = tab id) and deletes the one it
// replaces, the current tab again changes nothing, an id of no tab leaves
// no sheet and no tab, commands are ignored; and the sheets are never
// deleted twice whichever way the page's window goes.
#include "base/qolog.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CResultPlaceholder.h"
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/CSummaryTab.h"
#include "module-ui/results/CTickerTab.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/CPerformanceResults.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/results/tests/support/ResultsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace resultstest;

enum { ALARMS = 201, SIGNAL = 202, ANALYSIS = 203, TICKER = 204, HISTOGRAM = 205, SUMMARY = 206, EVENT_LOG = 207 };

class ResultsPage : public ResultsFrame {
protected:
    // The seven fields by tab id, 201 to 207.
    std::vector<CWnd*> Sheets()
    {
        CBrennResultsPage* p = Page();
        return {p->getAlarmsErrorsSheet(), p->getSignalSheet(),  p->getAnalysisSheet(), p->getTickerSheet(),
                p->getHistogramSheet(),    p->getSummarySheet(), p->getEventLogSheet()};
    }
    int NonNull()
    {
        int n = 0;
        for (CWnd* s : Sheets())
            n += s != nullptr;
        return n;
    }
    CWnd* SheetOf(int tabId) { return Sheets()[static_cast<size_t>(tabId - ALARMS)]; }
};

TEST_F(ResultsPage, ItOpensOnTheSummaryTabWithOnlyTheSummaryContainer)
{
    CBrennResultsPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SUMMARY, CurrentTab());
    EXPECT_EQ(1, NonNull());
    ASSERT_NE(page->getSummarySheet(), nullptr);
    EXPECT_EQ(SUMMARY, page->getSummarySheet()->getID());
    EXPECT_EQ(7, page->getTabCount());
    char nav[32] = "";
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home>Results", nav);
    EXPECT_EQ(1, page->isWithToolBox());
    // Commands go nowhere: the summary stays as it was.
    CSummaryTab* summary = page->getSummarySheet();
    EXPECT_EQ(0, page->onCommand(0, UICODE_CHANGED, nullptr));
    EXPECT_EQ(0, page->onCommand(3, UICODE_JUMP, nullptr));
    EXPECT_EQ(summary, page->getSummarySheet());
    EXPECT_EQ(0, summary->getCurrentIndex());
}

TEST_F(ResultsPage, EachTabBuildsItsOwnSheetAndDropsTheOneBefore)
{
    ASSERT_NE(Open(), nullptr);
    struct SCase {
        int tab;
        const char* what;  // the container, or the placeholder's class
    } cases[] = {
        {ALARMS, "CAlarmsErrorsTab"}, {SIGNAL, "CSignalResultTab"}, {ANALYSIS, "CPerformanceResults"},
        {TICKER, "CTickerTab"},       {HISTOGRAM, "CHistogramTab"}, {EVENT_LOG, "CEventSheet"},
        {SUMMARY, "CSummaryTab"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.tab);
        Select(c.tab);
        EXPECT_EQ(c.tab, CurrentTab());
        EXPECT_EQ(1, NonNull());
        CWnd* sheet = SheetOf(c.tab);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(c.tab, sheet->getID());
        EXPECT_NE(HWND_INVALID, sheet->getHwnd());
        RECT client{0, 0, 0, 0}, place{0, 0, 0, 0};
        Page()->getClientRect(&client);
        sheet->getWindowRect(&place);
        EXPECT_EQ(client.right - client.left, place.right - place.left);
        EXPECT_EQ(client.bottom - client.top, place.bottom - place.top);
        const std::string what = c.what;
        if (auto* placeholder = dynamic_cast<CResultPlaceholder*>(sheet))
            EXPECT_EQ(what, placeholder->className());
        else if (what == "CAlarmsErrorsTab")
            EXPECT_NE(nullptr, dynamic_cast<CAlarmsErrorsTab*>(sheet));
        else if (what == "CSignalResultTab")
            EXPECT_NE(nullptr, dynamic_cast<CSignalResultTab*>(sheet));
        else if (what == "CTickerTab")
            EXPECT_NE(nullptr, dynamic_cast<CTickerTab*>(sheet));
        else if (what == "CEventSheet")
            EXPECT_NE(nullptr, dynamic_cast<CEventSheet*>(sheet));
        else if (what == "CPerformanceResults")
            EXPECT_NE(nullptr, dynamic_cast<CPerformanceResults*>(sheet));
        else if (what == "CHistogramTab")
            EXPECT_NE(nullptr, dynamic_cast<CHistogramTab*>(sheet));
        else
            EXPECT_NE(nullptr, dynamic_cast<CSummaryTab*>(sheet));
    }
}

TEST_F(ResultsPage, TheCurrentTabAgainKeepsItsSheetAndAnIdOfNoTabLeavesNone)
{
    ASSERT_NE(Open(), nullptr);
    Select(ALARMS);
    CAlarmsErrorsTab* shown = Page()->getAlarmsErrorsSheet();
    const int32_t level = __quor_log_level;
    __quor_log_level = 5;
    testing::internal::CaptureStderr();
    Select(ALARMS);
    std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_NE(lines.find("done!(ret=1)"), std::string::npos) << lines;
    EXPECT_EQ(shown, Page()->getAlarmsErrorsSheet());
    EXPECT_EQ(ALARMS, CurrentTab());

    testing::internal::CaptureStderr();
    Select(208);
    lines = testing::internal::GetCapturedStderr();
    __quor_log_level = level;
    EXPECT_NE(lines.find("done!(ret=0)"), std::string::npos) << lines;
    EXPECT_NE(lines.find("BrennResultsPage"), std::string::npos) << lines;
    EXPECT_EQ(0, NonNull());
    EXPECT_EQ(-1, CurrentTab());
    // From no tab every tab can be entered again.
    Select(SIGNAL);
    EXPECT_EQ(SIGNAL, CurrentTab());
    EXPECT_EQ(1, NonNull());
}

TEST_F(ResultsPage, LeavingATabForgetsThePageChosenInIt)
{
    CLayerFlags flags;
    ASSERT_TRUE(flags.Set(ppParamRxContains2m, true));
    ASSERT_NE(Open(), nullptr);
    Select(ALARMS);
    CResultPageCtrl* pages = Container();
    ASSERT_NE(pages, nullptr);
    Choose(pages, 2);
    ASSERT_EQ(15, pages->getCurrentIndex());
    Select(SIGNAL);
    Select(ALARMS);
    EXPECT_EQ(0, Container()->getCurrentIndex()) << "a new container opens on its first page";
}

// Every tab entered, every page of it stepped to and jumped to, then the
// page closed: the frame's close, a window destroyed and made again before
// the delete, and a delete with the window up. AddressSanitizer sees any
// sheet deleted twice or read after its delete.
class ResultsPageOwnership : public ResultsFrame {
protected:
    void Visit(CBrennResultsPage* page)
    {
        for (int tab : {ALARMS, SIGNAL, ANALYSIS, TICKER, HISTOGRAM, EVENT_LOG, SUMMARY}) {
            page->onTabChangeNotify(tab, -1);
            kit_test_pump();
            CResultPageCtrl* pages = nullptr;
            for (CResultPageCtrl* c :
                 std::initializer_list<CResultPageCtrl*>{page->getSummarySheet(), page->getAlarmsErrorsSheet(),
                                                         page->getSignalSheet(), page->getTickerSheet()})
                if (c)
                    pages = c;
            if (!pages)
                continue;
            const int offered = SelectorCount(pages);
            for (int i = 0; i < offered; ++i)
                Choose(pages, i);
            for (int i = pages->getSlotCount(); i >= 0; --i) {
                pages->onCommand(static_cast<unsigned>(i), UICODE_JUMP, nullptr);
                kit_test_pump();
            }
        }
    }
    CLayerFlags m_flags;
};

TEST_F(ResultsPageOwnership, EverySheetIsDeletedOnceWhicheverWayThePageGoes)
{
    m_flags.SetAll(true);
    // The frame's close.
    CBrennResultsPage* page = Open();
    ASSERT_NE(page, nullptr);
    Visit(page);
    page->onTabChangeNotify(ALARMS, -1);
    m_frame->closeMainPage(0, 1, 41113, 1);
    kit_test_pump();
    EXPECT_EQ(nullptr, Page());

    RECT rc{0, 0, 0, 0};
    m_frame->getClientRect(&rc);
    for (int tab : {SUMMARY, ALARMS, SIGNAL, TICKER, EVENT_LOG}) {
        SCOPED_TRACE(tab);
        // The window destroyed, made again, then the page deleted with it up.
        auto* again = new CBrennResultsPage("home results", kPort);
        ASSERT_EQ(1, again->createWindow(rc.left, rc.top, 600, 400, 41113, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        Visit(again);
        again->onTabChangeNotify(tab, -1);
        again->destroyWindow(0);
        kit_test_pump();
        EXPECT_EQ(nullptr, again->getSummarySheet());
        EXPECT_EQ(nullptr, again->getAlarmsErrorsSheet());
        ASSERT_EQ(1, again->createWindow(rc.left, rc.top, 600, 400, 41113, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        EXPECT_NE(nullptr, again->getSummarySheet());
        again->onTabChangeNotify(tab, -1);
        delete again;
        kit_test_pump();
    }
    // Deleted while never shown.
    delete new CBrennResultsPage("home results", kPort);
}

}  // namespace
