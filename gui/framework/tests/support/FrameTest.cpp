/*
 * Runs a main frame under test control, with a clock that moves only when told to and logs of what
 * the frame, its pages, owners and dialogs were asked to do. The frame writes to its own events
 * list, while pages and owners write to the shared calls() log with their name in front.
 * openFrame() sets up the framework, the dialog info folder and the clock before it creates the
 * frame, and closeFrame() undoes this after deleting it. Tests then drive the frame through step()
 * or by pumping the queue, and compare the logs.
 */
#include "gui/framework/tests/support/FrameTest.h"

#include <fstream>

namespace fwtest {

// Microseconds, shared by the whole test program; install() sets it afresh for each frame.
int64_t FakeClock::now = 0;

namespace {

// Splits the time into seconds and the remaining microseconds: 1500000 gives 1 and 500000. The
// record may be null, and the whole seconds are returned either way.
int32_t fakeClock(qo_timeval* record)
{
    if (record) {
        record->tv_sec = static_cast<int32_t>(FakeClock::now / 1000000);
        record->tv_usec = static_cast<int32_t>(FakeClock::now % 1000000);
    }
    return static_cast<int32_t>(FakeClock::now / 1000000);
}

void note(CWnd* w, const std::string& what)
{
    calls().push_back(std::string(w->getName()) + ":" + what);
}

}  // namespace

void FakeClock::install(int64_t start)
{
    now = start;
    CMainFrame::s_readClock = fakeClock;
}

// The clock hook is static and outlives the frame, so the real clock has to be put back for later
// tests.
void FakeClock::uninstall()
{
    CMainFrame::s_readClock = qo_get_clock;
}

// ---- frame ----

int CTestFrame::init(const char*)
{
    kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
    // Set after the defaults, so that the tests' resource folder is the one that stays.
    std::snprintf(g_stUIScheme.resFolder, sizeof g_stUIScheme.resFolder, "%s", kResFolder);
    return 0;
}

int CTestFrame::onReceiveIPC(int wait)
{
    events.push_back("ipc " + std::to_string(wait));
    // Without a hook the wait passes at once by moving the fake clock. A test that sets ipc has to
    // advance the clock itself, or time stands still.
    if (ipc)
        ipc(wait);
    else
        FakeClock::advance(wait);
    return 0;
}

int CTestFrame::onRunningTimer()
{
    events.push_back("tick");
    return CMainFrame::onRunningTimer();
}

int CTestFrame::onMaintainApp()
{
    events.push_back("maintain");
    return 0;
}

int CTestFrame::onMaintain(int)
{
    ++pageSteps;
    return 0;
}

int CTestFrame::onTestCommand(int command, UICOMMAND_MSG_LPARAM* record)
{
    events.push_back("command " + std::to_string(command));
    // The record is copied, so a test can look at it after the call has ended.
    lastCommand = *record;
    return 40 + command;
}

int CTestFrame::onSaveResult(int saveType, const char* name)
{
    // The name must not be null, since it is appended to a string.
    events.push_back("save " + std::to_string(saveType) + " " + name);
    return CMainFrame::onSaveResult(saveType, name);
}

int CTestFrame::onMenuEntry(int id)
{
    events.push_back("menu " + std::to_string(id));
    return 0;
}

int CTestFrame::execClose()
{
    events.push_back("execClose");
    return 0;
}

void CTestFrame::safeHalt()
{
    events.push_back("safeHalt");
}

int CTestFrame::canHandleMiscMsg(int message)
{
    // Claims the erase message so that onMiscMsg() gets to log it; the base still handles it
    // afterwards.
    return message == MSG_ERASEBKGND || CMainFrame::canHandleMiscMsg(message);
}

int CTestFrame::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_ERASEBKGND) {
        // An erase without a rectangle is logged as "erase 0 0 0 0".
        RECT rc{0, 0, 0, 0};
        if (lParam)
            rc = *reinterpret_cast<const RECT*>(lParam);
        events.push_back("erase " + std::to_string(rc.left) + " " + std::to_string(rc.top) + " " +
                         std::to_string(rc.right) + " " + std::to_string(rc.bottom));
    }
    return CMainFrame::onMiscMsg(message, wParam, lParam);
}

std::vector<std::string> CTestFrame::erases() const
{
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.rfind("erase", 0) == 0)
            out.push_back(e);
    return out;
}

CMainPage* CTestFrame::allocMainPage(int pageId, void* params)
{
    // A test's own factory takes over completely; otherwise page 3 becomes a CTestPage named
    // "page3".
    if (pages)
        return pages(pageId, params);
    std::string name = "page" + std::to_string(pageId);
    return new CTestPage(name.c_str());
}

// ---- pages, owners, dialogs ----

CTestPage::~CTestPage()
{
    // The base part still exists while this body runs, so the name can be read.
    note(this, "deleted");
}

int CTestPage::isAbleClose(int force)
{
    note(this, "close?" + std::string(force ? " forced" : ""));
    return ableClose;
}

int CTestPage::onMaintain(int code)
{
    note(this, "maintain " + std::to_string(code));
    return 0;
}

int COwner::onPopupOpening(unsigned int id)
{
    note(this, "opening " + std::to_string(id));
    return 0;
}

int COwner::onPopupOpened(int id, CWnd*)
{
    note(this, "opened " + std::to_string(id));
    return 0;
}

int COwner::onPopupClosing(int id, int result, CWnd*)
{
    note(this, "closing " + std::to_string(id) + " " + std::to_string(result));
    return 0;
}

int COwner::onPopupClosed(int id, int result)
{
    note(this, "closed " + std::to_string(id) + " " + std::to_string(result));
    return 0;
}

int CTestDialog::canHandleMiscMsg(int message)
{
    // Creation is intercepted only when the test asked for a refusal; onMiscMsg() then answers -1
    // without reaching CDialog.
    return (message == MSG_CREATE && refuseCreate) || CDialog::canHandleMiscMsg(message);
}

int CTestDialog::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_CREATE && refuseCreate)
        return -1;
    return CDialog::onMiscMsg(message, wParam, lParam);
}

std::vector<std::string> readDialogInfo(const std::string& top, int appindex)
{
    // If the file is missing the first read fails, and the result is an empty list.
    std::ifstream in(top + "/var/lib/qomg/app" + std::to_string(appindex) + "/dlg-info");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// ---- fixture ----

CTestFrame* openFrame(const std::string& infoTop, CTestFrame* frame)
{
    useFramework();
    CDialog::s_szInfoTop = infoTop.c_str();
    FakeClock::install(1000LL * 1000000);
    // A frame passed in is taken over: closeFrame() deletes it just like one made here.
    if (!frame)
        frame = new CTestFrame;
    frame->init(nullptr);
    EXPECT_EQ(1, frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
    // The first paint and other start-up messages are delivered and their log entries dropped, so
    // a test begins with both logs empty.
    kit_test_pump();
    calls().clear();
    frame->events.clear();
    return frame;
}

void closeFrame(CTestFrame* frame)
{
    // The frame goes first, while the fake clock and the framework that its destructor may use are
    // still in place.
    delete frame;
    FakeClock::uninstall();
    CDialog::s_szInfoTop = QOSPEC_MG_MARKER_TOP;
    leaveFramework();
}

void FrameTest::SetUp()
{
    FrameworkTest::SetUp();
    m_frame = openFrame(m_dir.Path());
}

void FrameTest::TearDown()
{
    closeFrame(m_frame);
    m_frame = nullptr;
}

int FrameTest::step()
{
    return m_frame->execStep(&m_quit);
}

}  // namespace fwtest
