// The init and home pages on the frame-buffer program's screen: the init
// page's status field shows "Initializing" while the bring-up runs and the
// narrower "Done" after it, over the heading's row; the home page paints its
// eight buttons in their places with the page's ground between them, and in
// the jitter test mode leaves the OTN Tools place empty.
#include "engine/core/Thread.h"
#include "engine/hw/ModuleGlobals.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennHomePage.h"
#include "module-ui/aux-pages/BrennInitPage.h"
#include "module-ui/aux-pages/BrennUiScheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

using guitest::CShot;

constexpr int kW = 640, kH = 440;

class CHeldBringUp : public CThread {
public:
    CHeldBringUp() : CThread(0) {}
    ~CHeldBringUp() override
    {
        release = true;
        Stop(true);
    }
    void Run(void*) override
    {
        while (!release && ShouldRun())
            CThread::Sleep(2);
    }
    std::atomic<bool> release{false};
};

class CHeldInitPage : public CBrennInitPage {
public:
    CHeldInitPage(int32_t* flag, CThread* bringUp) : CBrennInitPage("init page", flag), m_pBringUp(bringUp) {}

protected:
    CThread* getEngineThread() override { return m_pBringUp; }

private:
    CThread* m_pBringUp;
};

class PagesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok()) << m_screen.child().Log();
        fwtest::useFramework();
        InitBrennProfiles();
        g_stUIScheme.secondItemWidth = 240;
        g_stUIScheme.secondItemHeight = 80;
        g_stUIScheme.rowHeight = 28;
        m_savedTestMode = g_nTestMode;
        m_main = new fwtest::CCommandMain;
        ASSERT_EQ(1, m_main->createWindow(0, 0, kW, kH, 1, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        delete m_main;
        g_nTestMode = m_savedTestMode;
        fwtest::leaveFramework();
    }
    // After the posted calls and the paints they cause.
    CShot shot()
    {
        for (int i = 0; i < 3; ++i)
            kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The rectangle's pixels that differ from the shot's colour at the probe.
    static int Ink(const CShot& s, const RECT& rc, int px, int py) { return s.countOther(rc, s.at(px, py)); }
    // The width of what is drawn in the rectangle over its top-left pixel's colour.
    static int InkWidth(const CShot& s, const RECT& rc)
    {
        const guitest::SRgb ground = s.at(rc.left, rc.top);
        int left = rc.right, right = rc.left;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (!(s.at(x, y) == ground)) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        return right > left ? right - left : 0;
    }

    guitest::CScreenSession m_screen{2, kW, kH};
    fwtest::CCommandMain* m_main = nullptr;
    int m_savedTestMode = 0;
};

TEST_F(PagesScreen, InitStatusShowsInitializingThenTheNarrowerDone)
{
    CHeldBringUp bringUp;
    int32_t loaded = 0;
    CHeldInitPage page(&loaded, &bringUp);
    ASSERT_EQ(1, page.createWindow(0, 0, kW, kH, CBrennInitPage::PAGE_ID, m_main, WS_VISIBLE, 0));
    // The status field: the second 30 per cent of the first row, inside its frame.
    const int label = kW * 30 / 100;
    const RECT inside{label + 2, 2, 2 * label - 2, 26};
    const RECT headingText{0, 0, label, 28};
    const CShot starting = shot();
    const int initializing = InkWidth(starting, inside);
    EXPECT_GT(initializing, 0) << "\"Initializing\"";
    EXPECT_GT(Ink(starting, headingText, 0, 27), 0) << "the heading's text";

    bringUp.release = true;
    bringUp.WaitForStop();
    for (int i = 0; i < 2; ++i) {
        kit_test_advance_ticks(100);
        kit_test_pump();
    }
    ASSERT_EQ(loaded, 1);
    const CShot done = shot();
    const int doneWidth = InkWidth(done, inside);
    EXPECT_GT(doneWidth, 0) << "\"Done\"";
    EXPECT_LT(doneWidth, initializing);
    // Beyond the status field the row is as before.
    const RECT rest{2 * label + 1, 0, kW, 28};
    int changed = 0;
    for (int y = rest.top; y < rest.bottom; ++y)
        for (int x = rest.left; x < rest.right; ++x)
            changed += starting.at(x, y) == done.at(x, y) ? 0 : 1;
    EXPECT_EQ(changed, 0);
    page.destroyWindow(0);
}

TEST_F(PagesScreen, HomePaintsEightButtonsWithTheGroundBetween)
{
    for (bool jitter : {false, true}) {
        SCOPED_TRACE(jitter ? "jitter test mode" : "standard");
        g_nTestMode = jitter ? 3 : 0;
        std::unique_ptr<CBrennHomePage> home(new CBrennHomePage("home page", 0));
        ASSERT_EQ(1, home->createWindow(0, 0, kW, kH, 31005, m_main, WS_VISIBLE, 0));
        const CShot s = shot();
        // The layout's formulas: columns at 40 and 360, rows 15 + 110 k.
        const int xs[] = {(kW - 480) / 4, 3 * ((kW - 480) / 4) + 240};
        const int g = (kH - 320) / 8;
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= 2; ++column) {
                SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
                const int y = (2 * row - 1) * g + (row - 1) * 80;
                const RECT button{xs[column - 1], y, xs[column - 1] + 240, y + 80};
                const bool otn = column == 2 && row == 4;
                if (jitter && otn)
                    EXPECT_EQ(Ink(s, button, 2, 2), 0) << "the OTN Tools place stays empty";
                else
                    EXPECT_GT(Ink(s, button, 2, 2), 240 * 80 / 4) << "the button is painted";
            }
        // The ground between the columns and above the first row.
        EXPECT_EQ(Ink(s, RECT{xs[0] + 242, 0, xs[1] - 2, kH}, 2, 2), 0);
        EXPECT_EQ(Ink(s, RECT{0, 0, kW, g - 2}, 2, 2), 0);
        home->destroyWindow(0);
        kit_test_pump();
    }
}

}  // namespace
