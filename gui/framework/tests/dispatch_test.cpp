// Message dispatch: each mapped message reaches its handler with its words
// decoded, everything else goes to canHandleMiscMsg or the window's own kit
// procedure; the input hook and the hidden interface take theirs first.
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CWnd.h"
#include "gui/scheme/HideUIApp.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace fwtest;

namespace {

std::string str(const RECT* rc)
{
    return rc ? std::to_string(rc->left) : "null";
}

// Records every handler the dispatch reaches; answers 11 unless it has no result.
class CRecorder : public CControlWnd {
public:
    CRecorder() : CControlWnd("rec") { setClassName("static"); }
    std::string last;
    int handles = 0;         // canHandleMiscMsg takes this message
    bool recording = false;  // the binding handlers record instead of binding

    int note(const std::string& s)
    {
        last = s;
        return 11;
    }
    int onLeftButtonDown(unsigned k, int x, int y) override { return note(fmt("down", k, x, y)); }
    int onLeftButtonUp(unsigned k, int x, int y) override { return note(fmt("up", k, x, y)); }
    int onKeyDown(int s, unsigned k) override { return note(fmt("keydown", s, k)); }
    int onKeyUp(int s, unsigned k) override { return note(fmt("keyup", s, k)); }
    void onSetFocus() override { note("setfocus"); }
    void onKillFocus() override { note("killfocus"); }
    int onClose() override { return note("close"); }
    int onPaint(CDC* dc) override { return note(dc && dc->getClientDC() ? "paint dc" : "paint nodc"); }
    int onCommand(unsigned id, unsigned code, CWnd* sender) override
    {
        return note(fmt("command", id, code) + (sender == this ? " self" : sender ? " other" : " none"));
    }
    int isDialog() override { return note("isdialog"), 7; }
    int onTimer(int id) override { return note(fmt("timer", id)); }
    int onSetFocusRect(RECT* rc) override { return note("setfocusrect " + str(rc)); }
    int onGetFocusRect(RECT* rc) override { return note("getfocusrect " + str(rc)); }
    int onGetMoveLeftRect(const RECT* c, RECT* r) override { return note("left " + str(c) + " " + str(r)); }
    int onGetMoveUpRect(const RECT* c, RECT* r) override { return note("up " + str(c) + " " + str(r)); }
    int onGetMoveRightRect(const RECT* c, RECT* r) override { return note("right " + str(c) + " " + str(r)); }
    int onGetMoveDownRect(const RECT* c, RECT* r) override { return note("down " + str(c) + " " + str(r)); }
    int onAttachPrepare() override { return recording ? note("attachprepare") : 0; }
    int onAttachCplusplus(HWND h) override
    {
        return recording ? note(last + "+attach" + (h == 0x55 ? " 0x55" : "")) : CControlWnd::onAttachCplusplus(h);
    }
    int onDetachCplusplus() override { return recording ? note("detach") : CControlWnd::onDetachCplusplus(); }
    int onCreatePrepare() override { return note("prepare"); }
    int onCreateChild() override { return note("createchild"); }
    int onCreateSpecs() override { return note("specs"); }
    int onInitChild() override { return note("initchild"); }
    int onDeleteChild(int all) override
    {
        return recording ? note(fmt("deletechild", all)) : CControlWnd::onDeleteChild(all);
    }
    int onRecreateChild(int all) override { return note(fmt("recreate", all)); }
    int onMaintain(int code) override { return note(fmt("maintain", code)); }
    int onPopupOpening(unsigned id) override { return note(fmt("opening", id)); }
    int onPopupOpened(int id, CWnd* p) override { return note(fmt("opened", id) + (p == this ? " self" : " none")); }
    int onPopupClosing(int id, int r, CWnd* p) override
    {
        return note(fmt("closing", id, r) + (p == this ? " self" : " none"));
    }
    int onPopupClosed(int id, int r) override { return note(fmt("closed", id, r)); }
    int onWndSpecExec() override { return note("specexec"); }
    int onDBUSMessage(void* a, void* b) override { return note(fmt("dbus", a != nullptr, b != nullptr)); }
    int onSpecialData1(int c, void* d) override { return note(fmt("special1", c, d != nullptr)); }
    int onSpecialData2(int c, void* d) override { return note(fmt("special2", c, d != nullptr)); }
    int onTestReport(int type, int port, void* data, int size) override
    {
        return note(fmt("report", type, port, size) + (data ? " data" : ""));
    }
    int canHandleMiscMsg(int message) override
    {
        note(fmt("canhandle", message));
        return message == handles;
    }
    int onMiscMsg(int message, WPARAM, LPARAM) override { return note(fmt("misc", message)); }

    template <typename... T>
    static std::string fmt(const char* what, T... v)
    {
        std::ostringstream s;
        s << what;
        ((s << " " << v), ...);
        return s.str();
    }
};

class DispatchTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_main.reset(new CTestMain("main"));
        ASSERT_EQ(1, m_main->createWindow(0, 0, 300, 200, 1, nullptr, WS_VISIBLE, 0));
        // A child object belongs to its parent, which deletes it.
        auto* rec = new CRecorder;
        ASSERT_EQ(1, rec->createWindow(10, 10, 100, 50, 9, m_main.get(), WS_VISIBLE, 0));
        kit_test_pump();
        m_recorder = rec;
        rec->recording = true;
        rec->last.clear();
    }
    void TearDown() override
    {
        if (m_recorder)
            m_recorder->recording = false;
        m_main.reset();
        FrameworkTest::TearDown();
    }
    int send(int message, WPARAM w, LPARAM l) { return SendMessage(m_recorder->getHwnd(), message, w, l); }

    std::unique_ptr<CTestMain> m_main;
    CRecorder* m_recorder = nullptr;
};

TEST_F(DispatchTest, EachMappedMessageReachesItsHandler)
{
    RECT a{1, 0, 0, 0}, b{2, 0, 0, 0};
    auto p = [](RECT& r) { return reinterpret_cast<uintptr_t>(&r); };
    int data = 0;
    UIREPORT_MSG_LPARAM report{3, 2, &data, 4};
    const LPARAM self = m_recorder->getHwnd();
    struct Case {
        int message;
        WPARAM w;
        LPARAM l;
        std::string want;
        int result;
    };
    const Case cases[] = {
        {MSG_LBUTTONDOWN, 5, MAKELONG(10, 20), "down 5 10 20", 11},
        {MSG_LBUTTONUP, 0, MAKELONG(7, 3), "up 0 7 3", 11},
        {MSG_KEYDOWN, 30, KS_LEFTSHIFT, "keydown 30 2", 11},
        {MSG_KEYUP, 28, 0, "keyup 28 0", 11},
        {MSG_SETFOCUS, 0, 0, "setfocus", 0},
        {MSG_KILLFOCUS, 0, 0, "killfocus", 0},
        {MSG_CLOSE, 0, 0, "close", 11},
        {MSG_COMMAND, MAKELONG(500, 0x2001), self, "command 500 8193 self", 11},
        {MSG_COMMAND, MAKELONG(7, 0), HWND_INVALID, "command 7 0 none", 11},
        {MSG_ISDIALOG, 0, 0, "isdialog", 7},
        {MSG_TIMER, 1033, 0, "timer 1033", 11},
        {MSG_SETFOCUSRECT, 0, p(a), "setfocusrect 1", 11},
        {MSG_GETFOCUSRECT, 0, p(a), "getfocusrect 1", 11},
        {MSG_GETLEFTINPUT, p(a), p(b), "left 1 2", 11},
        {MSG_GETUPINPUT, 0, p(b), "up null 2", 11},
        {MSG_GETRIGHTINPUT, p(a), p(b), "right 1 2", 11},
        {MSG_GETDOWNINPUT, p(a), p(b), "down 1 2", 11},
        {MSG_CPLUSPLUS_ATTACH, 0x55, 0, "attachprepare+attach 0x55", 11},
        {MSG_CPLUSPLUS_DETACH, 0, 0, "detach", 11},
        {MSG_CPLUSPLUS_PREPARE, 0, 0, "prepare", 11},
        {MSG_CPLUSPLUS_CREATECHILD, 0, 0, "createchild", 11},
        {MSG_CPLUSPLUS_CREATESPECS, 0, 0, "specs", 11},
        {MSG_CPLUSPLUS_INITCHILD, 0, 0, "initchild", 11},
        {MSG_CPLUSPLUS_DELETECHILD, 0, 1, "deletechild 1", 11},
        {MSG_CPLUSPLUS_DELETECHILD, 0, 0, "deletechild 0", 11},
        {MSG_SPECIALDATA2, 42, p(a), "special2 42 1", 11},
        {MSG_SPECIALDATA1, 2, 0, "special1 2 0", 11},
        {MSG_DBUSMESSAGE, p(a), 0, "dbus 1 0", 11},
        {MSG_WNDSPECEXEC, 0, 0, "specexec", 11},
        {MSG_POPUPCLOSED, 2 * 65536 + 43012, 0, "closed 43012 2", 11},
        {MSG_POPUPCLOSING, 2 * 65536 + 43012, self, "closing 43012 2 self", 11},
        {MSG_POPUPOPENED, 30013, self, "opened 30013 self", 11},
        {MSG_POPUPOPENING, 30013, 0, "opening 30013", 11},
        // Without a popup dialog of that id the window hears of it as closed.
        {MSG_CLOSEPOPUPDIALOG, 2 * 65536 + 43012, 0, "closed 43012 2", 0},
        {MSG_MAINTAIN, 0, 101, "maintain 101", 11},
        {MSG_RECREATECHILD, 0, 5, "recreate 1", 11},
        {MSG_TESTREPORT, 3, reinterpret_cast<LPARAM>(&report), "report 3 2 4 data", 11},
        // Not mapped: offered to canHandleMiscMsg first.
        {MSG_USER + 13, 0, 0, "canhandle 2061", 0},
        {MSG_CPLUSPLUS_PREPARE + 3, 0, 0, "canhandle 2072", 0},
        {MSG_ISFOCUSPARENT, 0, 0, "canhandle 403", 0},
        {MSG_SUBHBOX_CHANGED, 1, 2, "canhandle 61421", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Message2Str(c.message));
        m_recorder->last.clear();
        EXPECT_EQ(c.result, send(c.message, c.w, c.l));
        EXPECT_EQ(c.want, m_recorder->last);
    }
}

TEST_F(DispatchTest, MiscMessagesGoToTheObjectWhenItTakesThem)
{
    m_recorder->handles = MSG_USER + 200;
    EXPECT_EQ(11, send(MSG_USER + 200, 1, 2));
    EXPECT_EQ("misc 2248", m_recorder->last);
    // A mapped message never reaches canHandleMiscMsg, even when it would take it.
    m_recorder->handles = MSG_PAINT;
    m_recorder->last.clear();
    UpdateWindow(m_recorder->getHwnd(), TRUE);
    EXPECT_EQ("paint dc", m_recorder->last);
}

TEST_F(DispatchTest, AnInputHookThatTakesKeysKeepsThemFromTheObjectAndTheKit)
{
    static std::vector<int> hooked;
    hooked.clear();
    g_hUIInputHook = [](HWND, int message, WPARAM, LPARAM) -> int {
        hooked.push_back(message);
        return message >= MSG_FIRSTKEYMSG && message <= MSG_LASTKEYMSG;
    };
    EXPECT_EQ(0, send(MSG_KEYDOWN, 30, 0));
    EXPECT_EQ("", m_recorder->last);
    EXPECT_EQ(11, send(MSG_LBUTTONDOWN, 0, MAKELONG(1, 2)));  // passed on
    EXPECT_EQ("down 0 1 2", m_recorder->last);
    m_recorder->last.clear();
    EXPECT_EQ(11, send(MSG_TIMER, 3, 0));  // not an input message: the hook is not asked
    EXPECT_EQ((std::vector<int>{MSG_KEYDOWN, MSG_LBUTTONDOWN}), hooked);
}

TEST_F(DispatchTest, AHiddenInterfaceDropsPaintMouseAndKeysButNotTheRest)
{
    g_bHideUIApp = 1;
    struct Case {
        int message;
        std::string want;
    };
    for (const Case& c : {Case{MSG_ERASEBKGND, ""}, Case{MSG_NCPAINT, ""}, Case{MSG_LBUTTONDOWN, ""},
                          Case{MSG_KEYDOWN, ""}, Case{MSG_TIMER, "timer 0"}, Case{MSG_COMMAND, "command 0 0 none"}}) {
        SCOPED_TRACE(Message2Str(c.message));
        m_recorder->last.clear();
        int r = send(c.message, 0, 0);
        EXPECT_EQ(c.want, m_recorder->last);
        if (c.want.empty()) {
            EXPECT_EQ(0, r);
        }
    }
    // A paint request is consumed by the kit and not drawn.
    m_recorder->last.clear();
    InvalidateRect(m_recorder->getHwnd(), nullptr, TRUE);
    kit_test_trace_start();
    kit_test_pump();
    EXPECT_EQ("", m_recorder->last);
    bool painted = false;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        painted = painted || (e.hwnd == m_recorder->getHwnd() && e.message == MSG_PAINT);
    EXPECT_TRUE(painted);
    kit_test_trace_start();
    kit_test_pump();
    EXPECT_EQ(0, kit_test_trace_count());  // the request did not stay
    g_bHideUIApp = 0;
}

// A window without object: its messages reach its own procedure unchanged.
std::vector<std::pair<int, WPARAM>> g_unbound;

TEST_F(DispatchTest, AnUnboundWindowsMessagesReachItsOwnProcedure)
{
    WNDCLASS cls{};
    cls.spClassName = "unboundrec";
    cls.WinProc = [](HWND h, int m, WPARAM w, LPARAM l) -> int {
        if (m == MSG_USER + 5 || m == MSG_COMMAND || m == MSG_CPLUSPLUS_ATTACH)
            g_unbound.emplace_back(m, w);
        return m == MSG_USER + 5 ? 99 : DefaultControlProc(h, m, w, l);
    };
    ASSERT_EQ(ERR_OK, AddNewControlClass(&cls));
    g_unbound.clear();
    HWND plain = CreateWindowEx("unboundrec", "", WS_VISIBLE, 0, 3, 0, 0, 10, 10, m_main->getHwnd(), 0);
    ASSERT_NE(HWND_INVALID, plain);
    EXPECT_EQ(99, SendMessage(plain, MSG_USER + 5, 17, 0));
    SendMessage(plain, MSG_COMMAND, MAKELONG(1, 2), 0);
    const std::vector<std::pair<int, WPARAM>> want = {
        {MSG_CPLUSPLUS_ATTACH, plain}, {MSG_USER + 5, 17}, {MSG_COMMAND, MAKELONG(1, 2)}};
    EXPECT_EQ(want, g_unbound);
}

TEST_F(DispatchTest, TheBaseHandlersHandTheMessageToTheOwnProcedure)
{
    // A bound main window without overrides: the kit's default procedure
    // forwards a key to the focus child and routes a press to the child.
    CTestCtrl* child = addChild(m_main.get(), "child", 4, RECT{100, 100, 150, 150});
    ASSERT_NE(nullptr, child);
    SetFocusChild(child->getHwnd());
    calls().clear();
    SendMessage(m_main->getHwnd(), MSG_KEYDOWN, 44, 0);
    SendMessage(m_main->getHwnd(), MSG_LBUTTONDOWN, 0, MAKELONG(110, 120));
    EXPECT_EQ((std::vector<std::string>{"child:key 44", "child:down 10 20"}), calls());
    SendMessage(m_main->getHwnd(), MSG_LBUTTONUP, 0, MAKELONG(110, 120));
    // A handler of an object without window answers -1.
    CTestCtrl nowindow("none");
    EXPECT_EQ(-1, nowindow.onKeyDown(1, 0));
    EXPECT_EQ(-1, nowindow.onCommand(1, 2, nullptr));
    EXPECT_EQ(0, nowindow.onGetFocusRect(nullptr));
}

}  // namespace
