// Window binding and the hook procedure: the binding messages around the
// kit's creation and destruction, the object pointer, and the active
// application check on paint messages.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace guitest;

namespace {

// The framework procedure of these tests: answers what the test sets, records
// the object each message saw, then hands the message to the window's own
// procedure as the framework does.
std::map<int, int> g_answers;
std::vector<std::pair<HWND, void*>> g_seenObjects;

int recordingProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    g_seenObjects.emplace_back(hWnd, GetWindowCplusplusPtr(hWnd));
    auto it = g_answers.find(message);
    if (it != g_answers.end())
        return it->second;
    return GetMGWndProc(hWnd)(hWnd, message, wParam, lParam);
}

const std::vector<int> kBinding = {MSG_CPLUSPLUS_ATTACH,      MSG_CPLUSPLUS_PREPARE,   MSG_CPLUSPLUS_CREATECHILD,
                                   MSG_CPLUSPLUS_CREATESPECS, MSG_CPLUSPLUS_INITCHILD, MSG_CPLUSPLUS_DELETECHILD,
                                   MSG_CPLUSPLUS_DETACH};

HWND makeMain(void* obj, DWORD style = WS_VISIBLE)
{
    MAINWINCREATE info{};
    info.dwStyle = style;
    info.spCaption = "main";
    info.hHosting = HWND_DESKTOP;
    info.MainWindowProc = DefaultMainWinProc;
    info.lx = 0;
    info.ty = 0;
    info.rx = 300;
    info.by = 200;
    return CreateMainWindowCplusplus(&info, obj);
}

HWND makeStatic(HWND parent, int id, void* obj, DWORD style = WS_VISIBLE)
{
    return CreateWindowCplusplusEx("static", "s", style, 0, id, 10, 10 + 30 * id, 100, 25, parent, 0, obj);
}

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_answers.clear();
        g_seenObjects.clear();
        quorspec_cpluspluswnd_proc_ptr = recordingProc;
        ASSERT_TRUE(m_kit.ok());
    }
    void TearDown() override { quorspec_cpluspluswnd_proc_ptr = nullptr; }

    CKitSession m_kit{3};
    int m_objA = 0, m_objB = 0, m_objMain = 0;
};

TEST_F(BindingTest, AttachComesFirstAndTheCreatedMessagesLast)
{
    const std::vector<int> steps = {
        MSG_CPLUSPLUS_ATTACH,      MSG_NCCREATE,           MSG_CREATE, MSG_CPLUSPLUS_PREPARE, MSG_CPLUSPLUS_CREATECHILD,
        MSG_CPLUSPLUS_CREATESPECS, MSG_CPLUSPLUS_INITCHILD};
    kit_test_trace_start();
    HWND main = makeMain(&m_objMain);
    ASSERT_NE(HWND_INVALID, main);
    HWND ctrl = makeStatic(main, 1, &m_objA);
    ASSERT_NE(HWND_INVALID, ctrl);
    for (HWND h : {main, ctrl}) {
        SCOPED_TRACE(h == main ? "main window" : "control");
        std::vector<Ev> want;
        for (int m : steps)
            want.push_back(Ev{h, m});
        std::vector<int> watched = steps;
        EXPECT_EQ(want, traced(watched, h));
        KIT_TRACE_ENTRY first{};
        for (int i = 0; kit_test_trace_get(i, &first) && first.hwnd != h; ++i) {
        }
        EXPECT_EQ(MSG_CPLUSPLUS_ATTACH, first.message);
        EXPECT_EQ(static_cast<WPARAM>(h), first.wParam);
    }
    // From the first message on the window answers with its object.
    ASSERT_FALSE(g_seenObjects.empty());
    for (const auto& seen : g_seenObjects)
        EXPECT_EQ(seen.first == main ? static_cast<void*>(&m_objMain) : &m_objA, seen.second);
}

TEST_F(BindingTest, DestroyingAMainWindowDetachesTheControlsInsideItsOwnDestruction)
{
    HWND main = makeMain(&m_objMain);
    HWND a = makeStatic(main, 1, &m_objA);
    HWND b = makeStatic(main, 2, &m_objB);
    kit_test_trace_start();
    ASSERT_TRUE(DestroyMainWindow(main));
    const std::vector<Ev> want = {{main, MSG_CPLUSPLUS_DELETECHILD}, {a, MSG_CPLUSPLUS_DELETECHILD},
                                  {a, MSG_CPLUSPLUS_DETACH},         {b, MSG_CPLUSPLUS_DELETECHILD},
                                  {b, MSG_CPLUSPLUS_DETACH},         {main, MSG_CPLUSPLUS_DETACH}};
    EXPECT_EQ(want, traced(kBinding));
    KIT_TRACE_ENTRY e{};
    for (int i = 0; kit_test_trace_get(i, &e); ++i) {
        if (e.message == MSG_CPLUSPLUS_DELETECHILD) {
            EXPECT_EQ(1u, e.lParam);
        }
    }
}

TEST_F(BindingTest, ARefusedDestroyKeepsTheWindowAndSendsNoBindingMessage)
{
    HWND main = makeMain(&m_objMain);
    HWND a = makeStatic(main, 1, &m_objA);
    g_answers[MSG_DESTROY] = 1;
    kit_test_trace_start();
    EXPECT_FALSE(DestroyWindow(a));
    EXPECT_FALSE(DestroyMainWindow(main));
    EXPECT_TRUE(traced(kBinding).empty());
    EXPECT_TRUE(IsWindow(main));
    EXPECT_TRUE(IsWindow(a));
    g_answers.clear();
    EXPECT_TRUE(DestroyMainWindow(main));
}

TEST_F(BindingTest, AStockClassGetsTheBindingMessagesAndIgnoresThem)
{
    quorspec_cpluspluswnd_proc_ptr = nullptr;  // no framework: the class procedure sees them
    HWND main = makeMain(nullptr);
    kit_test_trace_start();
    HWND ctrl = CreateWindowEx("static", "plain", WS_VISIBLE, 0, 7, 5, 5, 50, 20, main, 0);
    ASSERT_NE(HWND_INVALID, ctrl);
    const std::vector<Ev> want = {{ctrl, MSG_CPLUSPLUS_ATTACH},
                                  {ctrl, MSG_CPLUSPLUS_PREPARE},
                                  {ctrl, MSG_CPLUSPLUS_CREATECHILD},
                                  {ctrl, MSG_CPLUSPLUS_CREATESPECS},
                                  {ctrl, MSG_CPLUSPLUS_INITCHILD}};
    EXPECT_EQ(want, traced(kBinding));
    EXPECT_STREQ("plain", GetWindowCaption(ctrl));
    EXPECT_EQ(nullptr, GetWindowCplusplusPtr(ctrl));
    EXPECT_TRUE(DestroyMainWindow(main));
}

TEST_F(BindingTest, AVisibleControlInAHiddenWindowIsNotPainted)
{
    HWND hidden = makeMain(&m_objMain, 0);
    HWND shown = makeMain(&m_objB);
    kit_test_trace_start();
    HWND inHidden = makeStatic(hidden, 1, &m_objA);
    HWND inShown = makeStatic(shown, 1, &m_objA);
    kit_test_pump();
    EXPECT_TRUE(traced({MSG_NCPAINT, MSG_PAINT}, inHidden).empty());
    EXPECT_FALSE(traced({MSG_NCPAINT}, inShown).empty());
    EXPECT_FALSE(traced({MSG_PAINT}, inShown).empty());
}

TEST_F(BindingTest, ThePointerOfOtherHandlesIsZeroAndTheSetterReturnsTheOldOne)
{
    HWND main = makeMain(&m_objMain);
    HWND a = makeStatic(main, 1, &m_objA);
    for (HWND h : {HWND_DESKTOP, HWND_NULL, HWND_INVALID, static_cast<HWND>(0x7FFF1234)}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(nullptr, GetWindowCplusplusPtr(h));
        EXPECT_EQ(nullptr, SetWindowCplusplusPtr(h, &m_objB));
        EXPECT_EQ(nullptr, GetWindowCplusplusPtr(h));
    }
    EXPECT_EQ(&m_objA, SetWindowCplusplusPtr(a, &m_objB));
    g_seenObjects.clear();
    SendMessage(a, MSG_USER + 100, 0, 0);
    ASSERT_EQ(1u, g_seenObjects.size());
    EXPECT_EQ(&m_objB, g_seenObjects[0].second);
    // A window that is gone answers 0 too.
    ASSERT_TRUE(DestroyMainWindow(main));
    EXPECT_EQ(nullptr, GetWindowCplusplusPtr(a));
    EXPECT_EQ(nullptr, GetWindowCplusplusPtr(main));
}

}  // namespace

// ---- the active application check (GAL_ChangeActiveApp is wrapped at link time) ----

static int g_activeAppChanges = 0;
extern "C" int __real_GAL_ChangeActiveApp(void* surface);
extern "C" int __wrap_GAL_ChangeActiveApp(void* surface)
{
    ++g_activeAppChanges;
    return __real_GAL_ChangeActiveApp(surface);
}

namespace {

TEST_F(BindingTest, APaintMessageAfterAnIndexChangeRunsTheChangeOnce)
{
    HWND main = makeMain(&m_objMain);
    ASSERT_NE(nullptr, quorspec_mg_global);
    kit_test_pump();
    const int paintish = MSG_FIRSTPAINTMSG + 30;  // in the paint range, handled by nobody
    struct Step {
        const char* what;
        int message;
        int setActive;  // -1: leave word 2
        int changes;
        int active;
    };
    g_activeAppChanges = 0;
    gal_appindex_active = -1;
    const Step steps[] = {
        {"first paint message", paintish, -1, 1, 3},          {"same index again", paintish, -1, 1, 3},
        {"another program became active", paintish, 5, 2, 5}, {"and again", paintish, -1, 2, 5},
        {"not a paint message", MSG_USER + 1, 3, 2, 5},       {"the last of the range", MSG_LASTPAINTMSG, -1, 3, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.setActive >= 0)
            qospec_mg_global_set_word(quorspec_mg_global, QOSPEC_MG_WORD_ACTIVE, static_cast<uint32_t>(s.setActive));
        SendMessage(main, s.message, 0, 0);
        EXPECT_EQ(s.changes, g_activeAppChanges);
        EXPECT_EQ(s.active, gal_appindex_active);
    }
    // Without a block nothing is checked.
    unsigned char* block = quorspec_mg_global;
    quorspec_mg_global = nullptr;
    qospec_mg_global_set_word(block, QOSPEC_MG_WORD_ACTIVE, 9);
    SendMessage(main, paintish, 0, 0);
    EXPECT_EQ(3, g_activeAppChanges);
    quorspec_mg_global = block;
}

}  // namespace
