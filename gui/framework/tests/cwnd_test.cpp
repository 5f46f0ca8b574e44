// Window objects: construction and the registry, binding and the default
// look, creation and its failures, destruction with the children, and the
// arrow-key focus movement of main windows.
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CWnd.h"

#include <gtest/gtest.h>

using namespace fwtest;

namespace {

CTestMain* makeMain(const char* name = "main")
{
    auto* m = new CTestMain(name);
    EXPECT_EQ(1, m->createWindow(0, 0, 400, 300, 30001, nullptr, WS_VISIBLE, 0));
    return m;
}

TEST(WindowObject, AnObjectWithoutANameSharesTheEmptyName)
{
    CWnd none(nullptr), empty(""), named("abc");
    EXPECT_EQ(g_szEmptyCaption, none.getName());
    EXPECT_EQ(g_szEmptyCaption, empty.getName());
    EXPECT_STREQ("abc", named.getName());
    EXPECT_NE(g_szEmptyCaption, named.getName());
    EXPECT_EQ(HWND_INVALID, none.getHwnd());
    EXPECT_EQ(-1, none.getID());
}

TEST(WindowObject, TheRegistryKnowsExactlyTheLiveObjects)
{
    int before = CWnd::g_iWndNumber;
    auto* a = new CWnd("a");
    auto* b = new CTestCtrl("b");
    EXPECT_EQ(before + 2, CWnd::g_iWndNumber);
    EXPECT_EQ(1, CWnd::isValidCWnd(a));
    EXPECT_EQ(1, CWnd::isValidCWnd(b));
    EXPECT_EQ(0, CWnd::isValidCWnd(nullptr));
    int notAWindow = 0;
    EXPECT_EQ(0, CWnd::isValidCWnd(&notAWindow));
    delete a;
    EXPECT_EQ(0, CWnd::isValidCWnd(a));
    EXPECT_EQ(1, CWnd::isValidCWnd(b));
    delete b;
    EXPECT_EQ(before, CWnd::g_iWndNumber);
}

class WindowObjectTest : public FrameworkTest {};

TEST_F(WindowObjectTest, BindingAppliesTheSchemesMetricsAndColours)
{
    g_stUIScheme.borderWidth = 3;
    g_stUIScheme.captionHeight = 33;
    std::unique_ptr<CTestMain> main(makeMain());
    HWND h = main->getHwnd();
    EXPECT_EQ(3, GetWindowElementMetricsEx(h, MWM_BORDER));
    EXPECT_EQ(4, GetWindowElementMetricsEx(h, MWM_THICKFRAME));
    EXPECT_EQ(1, GetWindowElementMetricsEx(h, MWM_THINFRAME));
    EXPECT_EQ(33, GetWindowElementMetricsEx(h, MWM_CAPTIONY));
    const std::pair<int, gal_pixel> want[] = {
        {BKC_CAPTION_NORMAL, 33808}, {BKC_CAPTION_ACTIVED, 65535},  {BKC_CAPTION_DISABLED, 58894},
        {FGC_CAPTION_NORMAL, 65535}, {FGC_CAPTION_ACTIVED, 0},      {FGC_CAPTION_DISABLED, 65535},
        {BKC_HILIGHT_NORMAL, 25328}, {BKC_CONTROL_DISABLED, 25328}, {FGC_CONTROL_NORMAL, 65535},
        {FGC_HILIGHT_NORMAL, 65535}, {FGC_CONTROL_DISABLED, 65535},
    };
    for (const auto& w : want)
        EXPECT_EQ(w.second, GetWindowElementColorEx(h, w.first)) << "element " << w.first;
    EXPECT_EQ(25328u, GetWindowBkColor(h));
}

TEST_F(WindowObjectTest, AControlTakesItsParentsColours)
{
    std::unique_ptr<CTestMain> main(makeMain());
    SetWindowBkColor(main->getHwnd(), 0x1234);
    SetWindowElementColorEx(main->getHwnd(), FGC_CONTROL_NORMAL, 0x0F0F);
    SetWindowElementColorEx(main->getHwnd(), BKC_HILIGHT_NORMAL, 0x00AA);
    CTestCtrl* child = addChild(main.get(), "child", 1, RECT{10, 10, 60, 40});
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(0x1234u, GetWindowBkColor(child->getHwnd()));
    EXPECT_EQ(0x0F0Fu, GetWindowElementColorEx(child->getHwnd(), FGC_CONTROL_NORMAL));
    EXPECT_EQ(0x00AAu, GetWindowElementColorEx(child->getHwnd(), BKC_HILIGHT_NORMAL));
}

// A look that sets only the normal caption foreground: the other two values
// are what the getter before it left.
class CPartialLook : public CTestMain {
public:
    using CTestMain::CTestMain;
    void getCapFgColors(gal_pixel* normal, gal_pixel*, gal_pixel*) override { *normal = 0x0101; }
};

TEST_F(WindowObjectTest, AGetterThatLeavesAnOutputAlonePassesThePreviousValueOn)
{
    CPartialLook main("partial");
    ASSERT_EQ(1, main.createWindow(0, 0, 100, 100, 1, nullptr, WS_VISIBLE, 0));
    HWND h = main.getHwnd();
    EXPECT_EQ(0x0101u, GetWindowElementColorEx(h, FGC_CAPTION_NORMAL));
    EXPECT_EQ(65535u, GetWindowElementColorEx(h, FGC_CAPTION_ACTIVED));   // active caption background
    EXPECT_EQ(58894u, GetWindowElementColorEx(h, FGC_CAPTION_DISABLED));  // disabled caption background
}

TEST_F(WindowObjectTest, WithoutAKitClassNothingIsCreated)
{
    std::unique_ptr<CTestMain> main(makeMain());
    CTestCtrl none("none", "");
    kit_test_trace_start();
    EXPECT_EQ(0, none.createWindow(0, 0, 10, 10, 5, main.get(), WS_VISIBLE, 0));
    EXPECT_EQ(0, kit_test_trace_count());
    EXPECT_EQ(HWND_INVALID, none.getHwnd());
}

TEST_F(WindowObjectTest, ACreationThatFailsAfterTheAttachEndsWithoutWindow)
{
    std::unique_ptr<CTestMain> main(makeMain());
    CTestMain refused("refused");
    refused.answers = {{MSG_CREATE, 1}};
    EXPECT_EQ(0, refused.createWindow(0, 0, 50, 50, 77, nullptr, WS_VISIBLE, 0));
    EXPECT_EQ(HWND_INVALID, refused.getHwnd());
    EXPECT_EQ(-1, refused.getID());

    // A control whose class refuses MSG_CREATE: a class of the test's own.
    WNDCLASS cls{};
    cls.spClassName = "refusecreate";
    cls.WinProc = [](HWND h, int m, WPARAM w, LPARAM l) -> int {
        return m == MSG_CREATE ? 1 : DefaultControlProc(h, m, w, l);
    };
    ASSERT_EQ(ERR_OK, AddNewControlClass(&cls));
    CTestCtrl ctrl("ctrl", "refusecreate");
    kit_test_trace_start();
    EXPECT_EQ(0, ctrl.createWindow(0, 0, 10, 10, 5, main.get(), WS_VISIBLE, 0));
    EXPECT_EQ(HWND_INVALID, ctrl.getHwnd());
    KIT_TRACE_ENTRY first{};
    ASSERT_TRUE(kit_test_trace_get(0, &first));
    EXPECT_EQ(MSG_CPLUSPLUS_ATTACH, first.message);  // it was bound once
    EXPECT_EQ(-1, ctrl.getID());
}

TEST_F(WindowObjectTest, AControlWithoutParentObjectIsRefusedByTheKit)
{
    CTestCtrl orphan("orphan");
    kit_test_trace_start();
    EXPECT_EQ(0, orphan.createWindow(0, 0, 10, 10, 5, nullptr, WS_VISIBLE, 0));
    EXPECT_EQ(HWND_INVALID, orphan.getHwnd());
    EXPECT_EQ(0, kit_test_trace_count());  // refused before the attach
}

TEST_F(WindowObjectTest, CreatingTwiceDestroysTheFirstWindowAndItsChildren)
{
    CTestMain main("main");
    std::vector<HWND> children;
    main.makeChildren = [&](CWnd* self) {
        children.push_back(addChild(self, "child", 1, RECT{0, 0, 20, 20})->getHwnd());
    };
    ASSERT_EQ(1, main.createWindow(0, 0, 100, 100, 1, nullptr, WS_VISIBLE, 0));
    HWND first = main.getHwnd();
    int objects = CWnd::g_iWndNumber;
    ASSERT_EQ(1, main.createWindow(0, 0, 120, 120, 2, nullptr, WS_VISIBLE, 0));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_NE(first, main.getHwnd());
    EXPECT_EQ(2, main.getID());
    // The first child object went with the first window; the second is new.
    ASSERT_EQ(2u, children.size());
    EXPECT_FALSE(IsWindow(children[0]));
    EXPECT_EQ(objects, CWnd::g_iWndNumber);
    ASSERT_NE(nullptr, main.getNextChild(nullptr));
    EXPECT_EQ(children[1], main.getNextChild(nullptr)->getHwnd());
}

TEST_F(WindowObjectTest, AChildOfAReadOnlyParentStartsReadOnly)
{
    std::unique_ptr<CTestMain> main(makeMain());
    main->readOnly = 1;
    CTestCtrl* ro = addChild(main.get(), "ro", 1, RECT{0, 0, 20, 20});
    main->readOnly = 0;
    CTestCtrl* rw = addChild(main.get(), "rw", 2, RECT{0, 30, 20, 50});
    ASSERT_TRUE(ro && rw);
    EXPECT_EQ(std::vector<std::string>{"ro:setReadOnly 1 1"}, calls());
}

TEST_F(WindowObjectTest, AMainWindowIgnoresItsParentArgument)
{
    std::unique_ptr<CTestMain> frame(makeMain("frame"));
    CTestMain dialog("dialog");
    ASSERT_EQ(1, dialog.createWindow(50, 50, 100, 80, 30074, frame.get(), WS_VISIBLE, 0));
    EXPECT_TRUE(IsMainWindow(dialog.getHwnd()));
    EXPECT_EQ(HWND_DESKTOP, GetParent(dialog.getHwnd()));
    EXPECT_EQ(nullptr, dialog.getParent());
    RECT rc;
    ASSERT_TRUE(GetWindowRect(dialog.getHwnd(), &rc));
    EXPECT_EQ(50, rc.left);
    EXPECT_EQ(150, rc.right);
}

TEST_F(WindowObjectTest, AfterDestroyWindowNeitherKindHasAnId)
{
    std::unique_ptr<CTestMain> main(makeMain());
    CTestCtrl* child = addChild(main.get(), "child", 12, RECT{0, 0, 20, 20});
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(30001, main->getID());
    EXPECT_EQ(12, child->getID());
    child->destroyWindow(0);
    EXPECT_EQ(-1, child->getID());
    EXPECT_EQ(1, CWnd::isValidCWnd(child));  // the object outlives its window
    delete child;
    main->destroyWindow(0);
    EXPECT_EQ(-1, main->getID());
    EXPECT_EQ(HWND_INVALID, main->getHwnd());
}

TEST_F(WindowObjectTest, DeletingAMainWindowObjectDeletesItsChildObjects)
{
    int before = CWnd::g_iWndNumber;
    auto* main = makeMain();
    CTestCtrl* a = addChild(main, "a", 1, RECT{0, 0, 20, 20});
    CTestCtrl* b = addChild(main, "b", 2, RECT{0, 30, 20, 50});
    ASSERT_TRUE(a && b);
    CTestCtrl* inner = addChild(a, "inner", 3, RECT{0, 0, 5, 5});
    ASSERT_NE(nullptr, inner);
    HWND h = main->getHwnd();
    delete main;
    EXPECT_FALSE(IsWindow(h));
    for (CWnd* w : {static_cast<CWnd*>(a), static_cast<CWnd*>(b), static_cast<CWnd*>(inner)})
        EXPECT_EQ(0, CWnd::isValidCWnd(w));
    EXPECT_EQ(before, CWnd::g_iWndNumber);
}

TEST_F(WindowObjectTest, CloseDestroysTheWindowAndKeepsTheObject)
{
    std::unique_ptr<CTestMain> main(makeMain());
    HWND h = main->getHwnd();
    SendMessage(h, MSG_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(HWND_INVALID, main->getHwnd());
    EXPECT_EQ(1, CWnd::isValidCWnd(main.get()));
}

// ---- arrow keys ----

TEST_F(WindowObjectTest, ArrowKeysMoveTheFocusOnlyWithoutModifiersAndLocks)
{
    struct Case {
        const char* what;
        int scancode;
        unsigned flags;
        int locked;
        int focusFound, moveFound;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"left",
         SCANCODE_CURSORBLOCKLEFT,
         0,
         0,
         1,
         1,
         {"main:getFocusRect", "main:moveLeft from", "main:setFocusRect 5", "focus:key 105"}},
        {"right without a focus rectangle",
         SCANCODE_CURSORBLOCKRIGHT,
         0,
         0,
         0,
         1,
         {"main:getFocusRect", "main:moveRight none", "main:setFocusRect 5", "focus:key 106"}},
        {"no target",
         SCANCODE_CURSORBLOCKLEFT,
         0,
         0,
         1,
         0,
         {"main:getFocusRect", "main:moveLeft from", "focus:key 105"}},
        {"shift held", SCANCODE_CURSORBLOCKLEFT, KS_LEFTSHIFT, 0, 1, 1, {"focus:key 105"}},
        {"locked by the focus child", SCANCODE_CURSORBLOCKLEFT, 0, 1, 1, 1, {"focus:key 105"}},
        {"not an arrow", 30, 0, 0, 1, 1, {"focus:key 30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CTestMain> main(makeMain());
        CTestCtrl* focus = addChild(main.get(), "focus", 1, RECT{0, 0, 20, 20});
        ASSERT_NE(nullptr, focus);
        SetFocusChild(focus->getHwnd());
        SetActiveWindow(main->getHwnd());
        focus->keyLocked = c.locked;
        main->focusRectFound = c.focusFound;
        main->moveFound = c.moveFound;
        calls().clear();
        // The key reaches the focus child through the window's own kit procedure.
        SendMessage(main->getHwnd(), MSG_KEYDOWN, static_cast<WPARAM>(c.scancode), c.flags);
        EXPECT_EQ(c.want, calls());
    }
}

}  // namespace
