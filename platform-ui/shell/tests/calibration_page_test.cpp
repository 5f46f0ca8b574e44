// The touch calibration page: its states' texts and target, its leaving at
// any step (by X, Escape and Home on the frame buffer), taps that calibrate
// or are found invalid, and the save dialog against the save program's
// stand-in (done, failing, silent).
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/kestacfg.h"
#include "gui/kit-ext/KitOptions.h"
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/pages/KestaSaveCalDlgs.h"
#include "platform-ui/shell/pages/KestaSetScreenPage.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace shelltest;

namespace {

class Calibration : public ShellTest {
protected:
    void prepare() override
    {
        m_root.put("/var/etc/.keep", "");
        m_root.put("/usr/local/lib/ts/bin/.keep", "");
        const std::string to = m_root.file("/usr/local/lib/ts/bin/flash_save_tscal");
        std::ifstream in(TSCAL_BIN, std::ios::binary);
        std::ofstream(to, std::ios::binary) << in.rdbuf();
        chmod(to.c_str(), 0700);
    }
    void TearDown() override
    {
        // The hook goes first. It may hold references to locals of a test that returned early on a
        // failed assertion, and a step run during the base class's teardown would then use them.
        m_frame->onStep = nullptr;
        CKestaSaveCalProcessDlg::SAVE_TIMEOUT_SEC = 60;
        ShellTest::TearDown();
    }
    CKestaSetScreenPage* open(int startFlag)
    {
        // The page takes its start flag as a 32-bit word, so the value is copied to a fixed-width
        // variable whose size is passed along.
        const int32_t word = startFlag;
        m_frame->gotoPage(32203, &word, sizeof word, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaSetScreenPage*>(m_frame->getMainPage(32203));
    }
    void script(const std::string& text) { m_root.put("/usr/local/lib/ts/bin/flash_save_tscal.script", text); }
    bool markThere() const
    {
        struct stat st {};
        // lstat looks at the name itself, so a mark that is a dangling link would count as there
        // too.
        return lstat(m_root.file("/var/etc/tscal.mark").c_str(), &st) == 0;
    }
    static std::string text(CWnd* page)
    {
        char buf[256] = "";
        static_cast<CTabControl*>(page)->getChildCaption(CKestaSetScreenPage::IDC_TEXT, buf, sizeof buf);
        return buf;
    }
    // The dummy engines run no kit timers: each step ticks the save dialog.
    void tickSaves()
    {
        m_frame->onStep = [this]() {
            // The modal dialog is looked up anew for each check, because the tick may close the
            // save dialog or put the question on top of it.
            if (auto* d = dynamic_cast<CKestaSaveCalProcessDlg*>(CWnd::getModalDialog()))
                d->onTimer(d->getID());
            // The flag is read at each step and not when the hook is installed, so a test may set
            // it before or after this call.
            if (m_confirm)
                if (auto* c = dynamic_cast<CKestaSaveCalConfirmDlg*>(CWnd::getModalDialog()))
                    c->onKeyDown(SCANCODE_ENTER, 0);
        };
    }
    // Runs the save dialog to its end: its result and how long it took.
    int runSave(long* ms)
    {
        // The hook has to be in place before modal(), which returns only when the dialog has
        // ended; with no ticks the dialog would not notice the program's end or its own timeout.
        tickSaves();
        const auto start = std::chrono::steady_clock::now();
        auto* dialog = new CKestaSaveCalProcessDlg("Information", "Saving calibration data ...", m_frame);
        const int result = dialog->modal(30071, 0, 0, 0);
        *ms = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
        // The time was taken above, so the messages handled here do not count towards it.
        settle();
        return result;
    }
    // While false, the hook leaves the question unanswered.
    bool m_confirm = false;
};

TEST_F(Calibration, StatesTextsTargetsAndClosing)
{
    // Flag 0 opens the page in state 1 but without a target, whereas flag 1 opens it in state 0,
    // waiting for the start tap.
    CKestaSetScreenPage* page = open(0);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, page->getState());
    EXPECT_EQ(nullptr, page->getChild(CKestaSetScreenPage::IDC_TARGET)) << "no target from the list";
    // rfind with position 0 tests for a prefix only, without searching the rest of the text.
    EXPECT_EQ(page->getState() == 1, text(page).rfind("Tap the target firmly", 0) == 0);
    EXPECT_EQ(1, page->isAbleClose(0)) << "left at any step";
    page->closePage(0);
    settle();
    EXPECT_EQ(nullptr, m_frame->getMainPage(32203));
}

TEST_F(Calibration, TheStartFlagAndTheTargets)
{
    CKestaSetScreenPage* started = open(1);
    ASSERT_NE(nullptr, started);
    EXPECT_EQ(0, started->getState());
    EXPECT_EQ(0u, text(started).find("This version improved"));
    RECT rc{};
    started->getClientRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // Index 4 is the centre and index 2 the bottom-right corner, 21 pixels in from both edges. A
    // 640 x 480 area gives 320,240 and 619,459.
    EXPECT_EQ(w / 2, started->targetX(4));
    EXPECT_EQ(h / 2, started->targetY(4));
    EXPECT_EQ(rc.right - 21, started->targetX(2));
    EXPECT_EQ(rc.bottom - 21, started->targetY(2));
}

TEST(CalibrationFit, SixFortyByFourEightyTargetsAndTheFit)
{
    // The targets of a 640 x 480 client area.
    const int tx[5] = {21, 619, 619, 21, 320}, ty[5] = {21, 21, 459, 459, 240};
    long long w[7] = {};
    // Raw points equal to the targets must give the identity. The factors are scaled by 65536,
    // which stands for 1, and the last element holds that scale.
    EXPECT_EQ(0, CKestaSetScreenPage::fitCalibration(tx, ty, tx, ty, w));
    EXPECT_EQ(65536, w[0]);
    EXPECT_EQ(0, w[1]);
    EXPECT_EQ(65536, w[4]);
    EXPECT_EQ(65536, w[6]);
    // Raw points scaled by two and shifted: the fit undoes it.
    int rx[5], ry[5];
    for (int i = 0; i < 5; ++i) {
        // The first target, 21,21, becomes the raw point 52,38.
        rx[i] = 2 * tx[i] + 10;
        ry[i] = 2 * ty[i] - 4;
    }
    EXPECT_EQ(0, CKestaSetScreenPage::fitCalibration(tx, ty, rx, ry, w));
    // Undoing 2x + 10 means halving and taking away 5, hence 32768 and -5 * 65536. For raw 52 that
    // is (52 * 32768 - 327680) / 65536 = 21.
    EXPECT_EQ(32768, w[0]);
    EXPECT_EQ(-5 * 65536, w[2]);
    // The accepted error of the centre tap ends between 8 and 9: a raw x of 328 passes and 329
    // fails. The -20 row shows that an error to the left is refused as well.
    const struct {
        int dx;
        int result;
    } centres[] = {{0, 0}, {8, 0}, {9, -1}, {20, -1}, {-20, -1}};
    for (const auto& c : centres) {
        SCOPED_TRACE(c.dx);
        int cx[5] = {21, 619, 619, 21, 320 + c.dx};
        EXPECT_EQ(c.result, CKestaSetScreenPage::fitCalibration(tx, ty, cx, ty, w));
    }
}

TEST_F(Calibration, FiveTapsOnTheTargetsCalibrateTwentyOffIsInvalid)
{
    // The offset applies to the fifth tap only. Zero must end in state 3, calibrated, and 20
    // pixels in state 4, invalid.
    const struct {
        int off;
        int state;
    } cases[] = {{0, 3}, {20, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        script("delay 0\n");
        // The file of the first round would otherwise still be there in the second, which expects
        // none.
        unlink(m_root.file("/var/etc/tscal.new").c_str());
        CKestaSetScreenPage* page = open(1);
        ASSERT_NE(nullptr, page);
        // Enter on the question keeps the calibration; the save runs on.
        m_confirm = true;
        // The hook must be set before the taps, since the fifth one opens the modal dialogs from
        // inside its handler and would not return without it.
        tickSaves();
        // The start tap may land anywhere. Its position is not taken as a point, so the index is
        // still 0 afterwards.
        page->onLeftButtonDown(0, 5, 5);
        EXPECT_EQ(1, page->getState());
        EXPECT_EQ(0, page->getPointIndex());
        ASSERT_NE(nullptr, page->getChild(CKestaSetScreenPage::IDC_TARGET));
        for (int i = 0; i < 5; ++i) {
            page->onLeftButtonDown(0, page->targetX(i) + (i == 4 ? c.off : 0), page->targetY(i));
            // The fifth tap ends the sequence, so its state is checked after the loop, once the
            // messages have settled.
            if (i < 4) {
                EXPECT_EQ(2, page->getState());
            }
        }
        settle();
        EXPECT_EQ(c.state, page->getState());
        EXPECT_EQ(nullptr, page->getChild(CKestaSetScreenPage::IDC_TARGET));
        EXPECT_EQ(1, page->isAbleClose(0));
        struct stat st {};
        // Both sides are booleans, so this demands the file in the calibrated case and its absence
        // in the invalid one.
        EXPECT_EQ(c.state == 3, stat(m_root.file("/var/etc/tscal.new").c_str(), &st) == 0);
        if (c.state == 3) {
            EXPECT_EQ("65536 0 0 0 65536 0 65536\n", m_root.read("/var/etc/tscal.new"));
            // The log shows that the save program was really started, which the calibration file
            // alone would not prove.
            EXPECT_NE(std::string::npos, m_root.read("/usr/local/lib/ts/bin/flash_save_tscal.log").find("run"));
        }
        m_frame->onStep = nullptr;
        page->closePage(0);
        settle();
    }
}

TEST_F(Calibration, TheSaveDialogEndsWithTheMarkOrFails)
{
    // The limits leave room for slow machines. The silent program can only end by the timeout, set
    // to 3 s below, so it gets 6 s, while a failing one must be noticed sooner.
    const struct {
        const char* script;
        int result;
        long maxMs;
    } cases[] = {{"delay 300\n", 1, 2500}, {"fail\n", 0, 4000}, {"never\n", 0, 6000}};
    CKestaSaveCalProcessDlg::SAVE_TIMEOUT_SEC = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        script(c.script);
        long ms = 0;
        EXPECT_EQ(c.result, runSave(&ms));
        EXPECT_LE(ms, c.maxMs);
        EXPECT_FALSE(markThere()) << "the mark never stays behind";
        // A save may leave an information popup behind. It is closed here so that the next case
        // starts without it.
        if (CDialog* info = m_frame->getPopupDialog(30073))
            CDialog::closeDialog(info, 0, 1);
        settle();
    }
}

TEST_F(Calibration, TheConfirmationEnterKeepsEscCancels)
{
    const struct {
        int key;
        int result;
    } keys[] = {{SCANCODE_ENTER, 1}, {SCANCODE_ESCAPE, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        auto* dialog = new CKestaSaveCalConfirmDlg("Information", "keep?", m_frame);
        // The key is captured by value. The hook sends it only while the question is the modal
        // dialog, so steps before it opens or after it closes do nothing.
        m_frame->onStep = [k]() {
            if (auto* d = dynamic_cast<CKestaSaveCalConfirmDlg*>(CWnd::getModalDialog()))
                d->onKeyDown(k.key, 0);
        };
        EXPECT_EQ(k.result, dialog->modal(30071, 0, 0, 0));
        m_frame->onStep = nullptr;
    }
}

TEST_F(Calibration, LeavingSwitchesTheSystemCalibrationOn)
{
    int32_t opts[16] = {};
    // Puts the global pointer back even when an assertion returns early, so it cannot be left
    // pointing at the local array. It must be constructed before the pointer is changed, because
    // it saves the value it finds.
    struct SRestore {
        int32_t* saved = quorspec_mg_opts;
        ~SRestore() { quorspec_mg_opts = saved; }
    } restore;
    quorspec_mg_opts = opts;
    CKestaSetScreenPage* page = open(1);
    ASSERT_NE(nullptr, page);
    // In this array element 2 is 0 while the system's calibration is on and 1 while it is off.
    EXPECT_EQ(0, opts[2]) << "never switched off yet";
    page->onLeftButtonDown(0, 5, 5);
    EXPECT_EQ(0, opts[2]) << "on while the taps are taken, or none would come";
    // The last tap is 30 pixels off, so the taps end as invalid. No save follows, and the test
    // needs no hook to drive dialogs.
    for (int i = 0; i < 5; ++i)
        page->onLeftButtonDown(0, page->targetX(i) + (i == 4 ? 30 : 0), page->targetY(i));
    EXPECT_EQ(4, page->getState());
    EXPECT_EQ(0, opts[2]) << "on at the end of the taps";
    // Off by someone else: leaving the page switches it on all the same.
    opts[2] = 1;
    page->closePage(0);
    settle();
    EXPECT_EQ(nullptr, m_frame->getMainPage(32203));
    EXPECT_EQ(0, opts[2]);
}

}  // namespace

namespace {

// On the frame buffer: the start tap by the control FIFO shows the first
// target at its corner, which the screenshot shows drawn there.
class CalibrationOnScreen : public Calibration {
protected:
    void SetUp() override
    {
        // The base SetUp builds the frame, so the choice of the screen has to be made before it
        // runs.
        m_onScreen = true;
        Calibration::SetUp();
    }
};

TEST_F(CalibrationOnScreen, ATapShowsTheFirstTargetAtItsCorner)
{
    CKestaSetScreenPage* page = open(1);
    ASSERT_NE(nullptr, page);
    POINT at{0, 0};
    ClientToScreen(page->getHwnd(), &at.x, &at.y);
    // The first target is centred 21 pixels in from both edges, so this 38 x 38 square surrounds
    // it and leaves out the outermost 2 pixels of the page.
    const RECT corner{at.x + 2, at.y + 2, at.x + 40, at.y + 40};
    guitest::CShot s;
    ASSERT_TRUE(m_screen->dump(&s));
    // The sample point lies well away from the corner and from the centre, so it shows plain
    // background in both screenshots.
    const auto background = s.at(at.x + 200, at.y + 300);
    EXPECT_EQ(0, s.countOther(corner, background)) << "no target before the start";
    ASSERT_TRUE(
        m_screen->input("tap " + std::to_string(at.x + 300) + " " + std::to_string(at.y + 300), MSG_LBUTTONDOWN));
    settle();
    EXPECT_EQ(0, page->getPointIndex());
    ASSERT_TRUE(m_screen->dump(&s));
    // Counts pixels that differ from the background, out of 1444 in the square. A threshold leaves
    // the exact shape of the target open.
    EXPECT_GT(s.countOther(corner, background), 200) << "the target drawn at the top-left corner";
}

}  // namespace

namespace {

// On the frame buffer with the platform's top bar: the page's taps and keys
// as the user gives them.
class CalibrationKeys : public Calibration {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        Calibration::SetUp();
    }
    bool tapAt(int x, int y)
    {
        // Tied to the release and not the press, so that both halves of a tap belong to the same
        // step.
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // A tap on a point of the page's client area.
    bool tapPage(CWnd* page, int x, int y) { return ClientToScreen(page->getHwnd(), &x, &y) && tapAt(x, y); }
    bool tapBar(int id)
    {
        CWnd* bar = m_frame->getTopBar();
        CWnd* key = bar ? bar->getChild(id) : nullptr;
        // A missing bar or key gives false, which fails the caller's assertion instead of crashing
        // the test.
        if (key == nullptr)
            return false;
        const RECT rc = clientOnScreen(key);
        return tapAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    // With the start flag, over the home page as the settings list opens it.
    CKestaSetScreenPage* openOverHome()
    {
        // The home page has to be open first, because leaving the calibration page is expected to
        // lead back to it.
        m_frame->gotoPage(31005, nullptr, 0, 0, 0, 0);
        settle();
        const int32_t word = 1;
        m_frame->gotoPage(32203, &word, sizeof word, 1, 0, 0);
        settle();
        return dynamic_cast<CKestaSetScreenPage*>(m_frame->getMainPage(32203));
    }
    bool written() const
    {
        struct stat st {};
        return stat(m_root.file("/var/etc/tscal.new").c_str(), &st) == 0;
    }
};

// Before the start tap, with the first target shown and half-way through
// the targets, X, Escape and Home each leave the page, the system's touch
// input on and no calibration written.
TEST_F(CalibrationKeys, XEscapeAndHomeLeaveAtAnyStep)
{
    // The checks below read element 2 of this array, so it has to exist before the loops start.
    ASSERT_NE(nullptr, quorspec_mg_opts);
    const struct {
        const char* name;
        std::function<bool()> leave;
    } keys[] = {
        {"X", [this] { return tapBar(CKestaTopBar::IDC_CLOSE); }},
        {"Escape", [this] { return m_screen->input("key 1", MSG_KEYUP); }},
        {"Home", [this] { return tapBar(CKestaTopBar::IDC_HOME); }},
    };
    // One tap is the start alone and shows the first target. Three taps are the start and two
    // targets, which leaves the page in state 2.
    const struct {
        const char* name;
        int taps;  // the start tap, then targets
        int state;
    } steps[] = {{"waiting for the start", 0, 0}, {"first target shown", 1, 1}, {"two targets tapped", 3, 2}};
    // Leaving closes the page, so each of the nine combinations opens it afresh.
    for (const auto& k : keys)
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(k.name) + ", " + s.name);
            CKestaSetScreenPage* page = openOverHome();
            ASSERT_NE(nullptr, page);
            // Tap 0 is the start, so tap i belongs to target i - 1. With three taps the targets 0
            // and 1 are hit.
            for (int i = 0; i < s.taps; ++i)
                ASSERT_TRUE(i == 0 ? tapPage(page, 300, 300)
                                   : tapPage(page, page->targetX(i - 1), page->targetY(i - 1)));
            settle();
            ASSERT_EQ(s.state, page->getState());
            ASSERT_EQ(s.taps > 0, page->getChild(CKestaSetScreenPage::IDC_TARGET) != nullptr);
            ASSERT_TRUE(k.leave());
            settle();
            EXPECT_EQ(nullptr, m_frame->getMainPage(32203)) << "the page is left";
            EXPECT_EQ(31005, m_frame->getMainPage(0)->getID()) << "for the home page";
            EXPECT_EQ(0, quorspec_mg_opts[2]) << "the touch input is on";
            EXPECT_FALSE(written());
        }
}

// The start tap and the five targets tapped on the screen calibrate; Enter
// on the question keeps it: the fit of taps made on the targets themselves
// is the identity.
TEST_F(CalibrationKeys, FiveTargetsTappedOnTheScreenCalibrate)
{
    script("delay 0\n");
    CKestaSetScreenPage* page = open(1);
    ASSERT_NE(nullptr, page);
    bool asked = false;
    m_frame->onStep = [&]() {
        // The key is sent once, or a second Enter could reach whatever is shown next. If sending
        // fails, asked stays false and the next step tries again.
        if (dynamic_cast<CKestaSaveCalConfirmDlg*>(CWnd::getModalDialog()) && !asked)
            asked = m_screen->control("key 28");
        if (auto* d = dynamic_cast<CKestaSaveCalProcessDlg*>(CWnd::getModalDialog()))
            d->onTimer(d->getID());
    };
    ASSERT_TRUE(tapPage(page, 300, 300));
    for (int i = 0; i < CKestaSetScreenPage::POINTS; ++i) {
        SCOPED_TRACE(i);
        // The index must have moved on before each tap. A lost tap is therefore reported at its
        // own target and not as a bad fit at the end.
        ASSERT_EQ(i, page->getPointIndex()) << "its target shown";
        ASSERT_TRUE(tapPage(page, page->targetX(i), page->targetY(i)));
    }
    settle();
    // The hook refers to the local variable asked, so it is removed before the test returns.
    m_frame->onStep = nullptr;
    // Without this check a calibration kept without asking would pass as well.
    EXPECT_TRUE(asked);
    EXPECT_EQ(3, page->getState());
    EXPECT_EQ("65536 0 0 0 65536 0 65536\n", m_root.read("/var/etc/tscal.new"));
    EXPECT_FALSE(markThere()) << "the save program ran to its end";
}

}  // namespace
