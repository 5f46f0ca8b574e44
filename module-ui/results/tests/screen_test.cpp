// The results page on the frame-buffer program: the seven tab labels in
// screen order, each with its caption drawn; the summary grid's verdict
// bar; and the page selector, 240 x 30 and 40 pixels above the
// container's bottom, drawn where it says.
#include "gui/framework/CHorizSpinBox.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "module-ui/results/CSummaryTab.h"
#include "module-ui/results/summary/CSummaryResults.h"
#include "module-ui/results/tests/support/ResultsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using namespace resultstest;

struct STabOnScreen {
    int id;
    std::string text;
    RECT rc;  // screen coordinates
};

TEST_F(ResultsScreen, TheSevenTabsInOrderTheSummaryAndItsSelector)
{
    CBrennResultsPage* page = Open();
    ASSERT_NE(page, nullptr);
    const auto* data = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(page->getHwnd()));
    ASSERT_NE(nullptr, data);
    std::vector<STabOnScreen> tabs;
    for (int i = 0; i < data->count; ++i) {
        RECT r = data->rects[i];
        ASSERT_TRUE(WindowToScreen(page->getHwnd(), &r.left, &r.top));
        ASSERT_TRUE(WindowToScreen(page->getHwnd(), &r.right, &r.bottom));
        tabs.push_back({data->items[i].id, data->items[i].text ? data->items[i].text : "", r});
    }
    // Two rows: the current tab's row next to the sheet, the next row above.
    std::sort(tabs.begin(), tabs.end(), [](const STabOnScreen& a, const STabOnScreen& b) {
        return a.rc.top != b.rc.top ? a.rc.top > b.rc.top : a.rc.left < b.rc.left;
    });
    const std::vector<std::pair<int, std::string>> expected = {
        {206, "Summary"},   {201, "Errors/Alarms"}, {202, "Signal"},    {203, "Analysis"},
        {204, "Histogram"}, {205, "Graph"},         {207, "Event Log"},
    };
    ASSERT_EQ(expected.size(), tabs.size());
    const CShot shot = Shot();
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(expected[i].first, tabs[i].id);
        EXPECT_EQ(expected[i].second, tabs[i].text);
        const RECT& r = tabs[i].rc;
        EXPECT_GT(shot.countOther(r, shot.at(r.left + 2, r.top + 2)), 10) << "no caption drawn";
    }

    // The summary grid: with nothing measured its last row, the verdict bar,
    // is 50 pixels high, white, with its text.
    CSummaryTab* summary = page->getSummarySheet();
    ASSERT_NE(nullptr, summary);
    auto* grid = dynamic_cast<CSummaryResults*>(summary->getSlot(0)->getTabSheet());
    ASSERT_NE(nullptr, grid);
    const RECT sheet = OnScreen(grid);
    CGuiBigOkResult* bar = grid->getVerdict();
    ASSERT_NE(HWND_INVALID, bar->getHwnd());
    const RECT verdict = OnScreen(bar);
    EXPECT_EQ(50, verdict.bottom - verdict.top);
    EXPECT_EQ(rgbOf(PIXEL_lightwhite), shot.at(verdict.left + 2, verdict.top + 2));
    EXPECT_GT(shot.countOther(verdict, rgbOf(PIXEL_lightwhite)), 20) << "the verdict's text";
    EXPECT_STREQ("Port 1: N/A", bar->getText());
    // The selector: 240 x 30, centred, its top 40 pixels above the
    // container's bottom, and drawn there.
    CHorizSpinBox* selector = summary->getSelector();
    ASSERT_NE(nullptr, selector);
    const RECT box = OnScreen(selector);
    const RECT client = OnScreen(summary);
    EXPECT_EQ(240, box.right - box.left);
    EXPECT_EQ(30, box.bottom - box.top);
    EXPECT_EQ(client.bottom - 40, box.top);
    EXPECT_EQ((client.left + client.right - 240) / 2, box.left);
    EXPECT_GT(shot.countOther(box, shot.at(client.left + 2, client.bottom - 2)), 50) << "the selector is drawn";
    EXPECT_LE(sheet.bottom, box.top) << "the sheet leaves the selector's band free";
}

}  // namespace
