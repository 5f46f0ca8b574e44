// The frame's main loop on an injected clock, its messages and hooks, and the
// synchronous test command.
#include "client/ClientOBJ_base.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fwtest;

namespace {

class MainLoop : public FrameTest {
protected:
    int count(const std::string& what)
    {
        return static_cast<int>(std::count(m_frame->events.begin(), m_frame->events.end(), what));
    }
    // Steps with the IPC wait moving the clock by `us` each.
    void steps(int n, int64_t us)
    {
        m_frame->ipc = [us](int) { FakeClock::advance(us); };
        for (int i = 0; i < n; ++i)
            step();
    }
    static int64_t stampUs(const qo_timeval& t) { return int64_t(t.tv_sec) * 1000000 + t.tv_usec; }
};

TEST_F(MainLoop, TheFirstStepSendsNoTickAndLaterOnesEvery100ms)
{
    const int64_t start = FakeClock::now;
    steps(1, 10000);
    EXPECT_EQ(0, count("tick")) << "the stamp starts at the current time";
    EXPECT_EQ(start, stampUs(m_frame->getNextRTStamp()));
    steps(29, 10000);  // due 10 ms after the start, then at 110 and 210 ms
    EXPECT_EQ(3, count("tick"));
    EXPECT_EQ(30, count("ipc 0"));
}

TEST_F(MainLoop, ALongStepSendsOneTickAndNoBurst)
{
    const int64_t start = FakeClock::now;
    steps(1, 100000);
    steps(1, 350000);  // a tick for 100 ms; this step's wait takes 350 ms
    ASSERT_EQ(1, count("tick"));
    m_frame->events.clear();
    steps(1, 0);
    EXPECT_EQ(1, count("tick")) << "one tick for the 350 ms";
    EXPECT_EQ(start + 500000, stampUs(m_frame->getNextRTStamp())) << "the first grid point after now";
    steps(3, 0);
    EXPECT_EQ(1, count("tick")) << "missed periods are not replayed";
    steps(1, 60000);  // 510 ms: due
    steps(1, 0);
    EXPECT_EQ(2, count("tick"));
    EXPECT_EQ(start + 600000, stampUs(m_frame->getNextRTStamp()));
}

TEST_F(MainLoop, MaintenanceIsPostedOncePerChangeOfTheSecond)
{
    FakeClock::now = 1000LL * 1000000 + 950000;  // the frame was made in second 1000
    steps(1, 100000);                            // into second 1001: posted now, handled in the next step
    EXPECT_EQ(0, count("maintain"));
    steps(1, 100000);
    EXPECT_EQ(1, count("maintain"));
    steps(5, 100000);
    EXPECT_EQ(1, count("maintain"));
    steps(1, 3000000);  // three seconds in one step
    steps(1, 0);
    EXPECT_EQ(2, count("maintain")) << "once, not once per missed second";
}

TEST_F(MainLoop, ExecRunsStepsWithItsWaitUntilTheWindowGoes)
{
    int left = 3;
    m_frame->ipc = [&](int wait) {
        FakeClock::advance(wait);
        if (--left == 0)
            m_frame->destroyWindow(0);
    };
    EXPECT_EQ(0, m_frame->exec(10000));
    EXPECT_EQ(3, count("ipc 10000"));
    EXPECT_EQ("execClose", m_frame->events.back());
    EXPECT_EQ(0, count("safeHalt"));

    m_frame->events.clear();
    m_frame->exitExec(1);
    EXPECT_EQ(0, m_frame->exec(10000));
    EXPECT_EQ((std::vector<std::string>{"execClose", "safeHalt"}), m_frame->events) << "no step without a window";
}

TEST_F(MainLoop, TheFramesPageStepRunsInTheFirstStepAndThenOnlyWhenAsked)
{
    // The start-up pages follow at once, not at the first change of the second.
    FakeClock::now = 1000LL * 1000000;  // early in a second that the loop stays in
    int left = 5;
    m_frame->ipc = [&](int wait) {
        FakeClock::advance(wait);
        if (--left == 0)
            m_frame->destroyWindow(0);
    };
    ASSERT_EQ(0, m_frame->pageSteps);
    EXPECT_EQ(0, m_frame->exec(10000));
    EXPECT_EQ(1, m_frame->pageSteps);
    EXPECT_EQ(0, count("maintain")) << "the once-a-second upkeep keeps its second";
}

TEST_F(MainLoop, ShuttingDownClosesOnePopupAStepUntilTheSettingsAreSaved)
{
    COwner owner;
    ASSERT_EQ(1, owner.createWindow(0, 0, 100, 100, 1, nullptr, 0, 0));
    auto* older = new CTestDialog(&owner, "older");
    auto* newer = new CTestDialog(&owner, "newer");
    ASSERT_EQ(1, older->show(11, 0x20, 0, 0));
    ASSERT_EQ(1, newer->show(12, 0x30, 0, 0));
    pump();
    calls().clear();
    m_frame->needSave = 1;
    m_frame->saved = 0;
    m_frame->exitExec(0);
    EXPECT_EQ(1, m_frame->isShuttingDown());
    m_frame->events.clear();

    step();
    EXPECT_FALSE(CWnd::isValidCWnd(newer)) << "the newest first";
    EXPECT_TRUE(CWnd::isValidCWnd(older));
    step();
    EXPECT_FALSE(CWnd::isValidCWnd(older));
    EXPECT_EQ((std::vector<std::string>{"owner:closing 12 0", "owner:closed 12 0", "owner:closing 11 0",
                                        "owner:closed 11 0"}),
              calls());
    steps(3, 100000);
    EXPECT_EQ(0, m_quit) << "runs on until the settings are saved";
    EXPECT_EQ(0, count("tick")) << "no tick while shutting down";
    EXPECT_EQ(5, count("ipc 0"));

    m_frame->events.clear();
    m_frame->saved = 1;
    FakeClock::advance(2000000);
    step();
    EXPECT_EQ(1, m_quit);
    EXPECT_TRUE(m_frame->events.empty()) << "the last step sends no IPC step and posts no maintenance";
    pump();
    EXPECT_TRUE(m_frame->events.empty());
}

TEST_F(MainLoop, WithNothingToSaveTheLoopEndsInTheFirstStepAndThePageStackTakesTheRest)
{
    auto* older = new CTestDialog(nullptr, "older");
    auto* newer = new CTestDialog(nullptr, "newer");
    ASSERT_EQ(1, older->show(11, 0x20, 0, 0));
    ASSERT_EQ(1, newer->show(12, 0x20, 0, 0));
    m_frame->exitExec(0);
    m_frame->events.clear();
    step();
    EXPECT_EQ(1, m_quit);
    EXPECT_FALSE(CWnd::isValidCWnd(newer));
    EXPECT_TRUE(CWnd::isValidCWnd(older));
    m_frame->destroyWindow(0);
    EXPECT_FALSE(CWnd::isValidCWnd(older)) << "deleted with the page stack";
}

TEST_F(MainLoop, NewInputMarks)
{
    EXPECT_EQ(1, m_frame->isWithNewInput()) << "both marks start equal";
    FakeClock::advance(500000);
    EXPECT_EQ(1, m_frame->clearNewInputMark());
    EXPECT_EQ(0, m_frame->isWithNewInput());
    FakeClock::advance(600000);  // a later second with fewer microseconds
    EXPECT_EQ(0, m_frame->isWithNewInput());
    EXPECT_EQ(1, m_frame->recordNewInputMark());
    EXPECT_EQ(1, m_frame->isWithNewInput()) << "seconds are compared first";
    EXPECT_EQ(1, m_frame->clearNewInputMark());
    EXPECT_EQ(1, m_frame->isWithNewInput()) << "the same time is not earlier";
}

class FrameMessages : public FrameTest {};

TEST_F(FrameMessages, TheFrameTakesExactlyItsThirteenMessages)
{
    const int want[] = {0xEFFD, 0xEFF0, 0xEFEF, 0xEFEE, 0xEFE7, 0xEFE6, 0xEFE5,
                        0xEFFB, 0xEFFA, 0xEFD6, 0xEFD4, 0xEFD3, 0xF201};
    std::vector<int> taken;
    for (int m = 0; m < 0x10000; ++m)
        if (m_frame->CMainFrame::canHandleMiscMsg(m))
            taken.push_back(m);
    std::vector<int> sorted(std::begin(want), std::end(want));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, taken);
    EXPECT_EQ(0, m_frame->CMainFrame::canHandleMiscMsg(0xEFD5));
}

TEST_F(FrameMessages, MenuEntryMessagePassesTheLowHalfOnly)
{
    SendMessage(m_frame->getHwnd(), 0xF201, (0x12u << 16) | 7u, 0);
    EXPECT_EQ((std::vector<std::string>{"menu 7"}), m_frame->events);
}

TEST_F(FrameMessages, MessagesReachTheirOperations)
{
    HWND f = m_frame->getHwnd();
    EXPECT_EQ(0, SendMessage(f, 0xEFEE, 0, 1234));
    EXPECT_EQ(0, SendMessage(f, 0xEFF0, 0, 0));
    EXPECT_EQ(0, SendMessage(f, 0xEFEF, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"ipc 1234", "tick", "maintain"}), m_frame->events);
    EXPECT_EQ(-1, SendMessage(f, 0xEFE5, 3, reinterpret_cast<LPARAM>("name"))) << "the base frame saves nothing";
    EXPECT_EQ(-1, SendMessage(f, 0xEFD6, 0, 0)) << "no dialog at a null handle";
    EXPECT_EQ(-1, SendMessage(f, 0xEFD4, 0, static_cast<LPARAM>(f))) << "the frame is no dialog";
}

TEST_F(FrameMessages, TestCommandsNeedDataForTheirSize)
{
    char data[5] = "abcd";
    EXPECT_EQ(-1, AfxSendTestCommand(3, 1, nullptr, 5, nullptr));
    EXPECT_TRUE(m_frame->events.empty()) << "the handler is not called";
    EXPECT_EQ(43, AfxSendTestCommand(3, 1, nullptr, 0, nullptr));
    EXPECT_EQ(m_frame, m_frame->lastCommand.sender) << "the frame when no sender is given";
    EXPECT_EQ(3, m_frame->lastCommand.command);
    EXPECT_EQ(1, m_frame->lastCommand.port);
    EXPECT_EQ(44, AfxSendTestCommand(4, 2, data, -7, nullptr));
    EXPECT_EQ(0, m_frame->lastCommand.size) << "a negative size arrives as 0";
    EXPECT_EQ(data, m_frame->lastCommand.data);

    CTestMain other("other");
    EXPECT_EQ(45, other.sendTestCommand(5, 0, data, 5, nullptr));
    EXPECT_EQ(&other, m_frame->lastCommand.sender) << "the caller by default";
    EXPECT_EQ(5, m_frame->lastCommand.size);

    m_frame->destroyWindow(0);
    EXPECT_EQ(-1, AfxSendTestCommand(3, 1, nullptr, 0, nullptr)) << "a frame without window";
    delete m_frame;
    m_frame = nullptr;
    EXPECT_EQ(nullptr, AfxGetMainFrame());
    EXPECT_EQ(-1, AfxSendTestCommand(3, 1, nullptr, 0, nullptr)) << "no frame";
}

TEST_F(FrameMessages, ClientTestCommandsReachTheFrameWhileItLives)
{
    char data[3] = {1, 2, 3};
    EXPECT_EQ(0, CClientOBJ_base::sendTestCommand(10104, 1002, data, 3, nullptr));
    EXPECT_EQ(m_frame, m_frame->lastCommand.sender) << "the frame takes the report";
    EXPECT_EQ(10104, m_frame->lastCommand.command);
    EXPECT_EQ(1002, m_frame->lastCommand.port);
    EXPECT_EQ(3, m_frame->lastCommand.size);
    CTestMain page("page");
    EXPECT_EQ(0, CClientOBJ_base::sendTestCommand(10108, 1002, data, 3, &page));
    EXPECT_EQ(&page, m_frame->lastCommand.sender);
    EXPECT_EQ(0, CClientOBJ_base::sendTestCommand(10108, 1002, nullptr, 5, &page)) << "refused by the frame, still 0";
    EXPECT_EQ(10108, m_frame->lastCommand.command);

    delete m_frame;
    m_frame = nullptr;
    EXPECT_EQ(nullptr, CClientOBJ_base::getTestCommandHook());
    EXPECT_EQ(0, CClientOBJ_base::sendTestCommand(10104, 1002, nullptr, 0, nullptr)) << "no frame: nothing, and 0";
}

TEST_F(FrameMessages, ConstructionSetsTheOptionsAndRegistersTheFrame)
{
    EXPECT_EQ(m_frame, AfxGetMainFrame());
    EXPECT_EQ(1, quorspec_mg_opt(QUORSPEC_OPT_PRESSROUTE));
    EXPECT_EQ(1, quorspec_mg_opt(QUORSPEC_OPT_ACTONPRESS));
    EXPECT_EQ(&uiplus_hook_definput, g_hUIInputHook) << "installed with the window";
    EXPECT_EQ(0, g_hUIInputHook(m_frame->getHwnd(), MSG_KEYDOWN, 1, 0));
    m_frame->destroyWindow(0);
    EXPECT_EQ(nullptr, g_hUIInputHook);
}

TEST(FrameStart, UiBeginInstallsTheHooksAndTheProcedure)
{
    quorspec_cpluspluswnd_proc_ptr = nullptr;
    EXPECT_EQ(0, CMainFrame::uiBegin(0, nullptr));
    EXPECT_EQ(&CWnd::winProc, quorspec_cpluspluswnd_proc_ptr);
    ASSERT_NE(nullptr, quorspec_minigui_inithook);
    ASSERT_NE(nullptr, quorspec_minigui_termhook);
    EXPECT_EQ(0, quorspec_minigui_inithook(0, nullptr));
    EXPECT_EQ(0, quorspec_minigui_termhook(3));
    {
        guitest::CKitSession kit;  // the kit runs the hooks at its start and end
        EXPECT_TRUE(kit.ok());
    }
    EXPECT_EQ(0, CMainFrame::uiEnd());
    quorspec_minigui_inithook = nullptr;
    quorspec_minigui_termhook = nullptr;
    quorspec_cpluspluswnd_proc_ptr = nullptr;
}

}  // namespace

namespace {

TEST(FrameTexts, AreTheStringTablesSoTheyFollowItsLanguage)
{
    const struct {
        const char* frame;
        const char* table;
        const char* english;
    } rows[] = {
        {CMainFrame::m_strSubwndHSpinText, g_strKestaPageInfoText, "Page %d of %d"},
        {CMainFrame::m_strCancel, g_strCancel, "Cancel"},
        {CMainFrame::m_strWarning, g_strWarning, "Warning"},
        {CMainFrame::m_strBtnOK, g_strBtnOK, "OK"},
        {CMainFrame::m_strBtnCancel, g_strBtnCancel, "Cancel"},
        {CMainFrame::m_strBtnYES, g_strBtnYES, "Yes"},
        {CMainFrame::m_strBtnNO, g_strBtnNO, "No"},
        {CMainFrame::m_strBtnRetry, g_strBtnRetry, "Retry"},
        {CMainFrame::m_strBtnAbort, g_strBtnAbort, "Abort"},
        {CMainFrame::m_strBtnIgnore, g_strBtnIgnore, "Ignore"},
    };
    const char* block = reinterpret_cast<const char*>(&g_QuorStrTable);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.english);
        EXPECT_EQ(r.table, r.frame);
        EXPECT_STREQ(r.english, r.frame);
        EXPECT_TRUE(r.frame >= block && r.frame < block + sizeof g_QuorStrTable) << "inside the switched block";
    }
}

}  // namespace
