// Arrow keys from the frame-buffer program's keyboard pipe move the focus by
// position: a table of layouts, the focus before, the key and the focus after.
#include "gui/framework/tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace fwtest;

namespace {

// The scan codes are sent as numbers in the "key" command to the screen, so the tests use the same
// codes the program receives.
constexpr int kUp = SCANCODE_CURSORBLOCKUP, kLeft = SCANCODE_CURSORBLOCKLEFT, kRight = SCANCODE_CURSORBLOCKRIGHT,
              kDown = SCANCODE_CURSORBLOCKDOWN;

// A plain main window that counts key releases, so a test knows its key
// has been handled.
class CKeyMain : public CMainWindow {
public:
    CKeyMain() : CMainWindow("dialog") {}
    int onKeyUp(int scancode, unsigned int flags) override
    {
        ++ups;
        return CMainWindow::onKeyUp(scancode, flags);
    }
    int ups = 0;
};

struct Ctl {
    const char* name;
    // Relative to the parent, not to the main window: "near" at 20, 20 in a container at 100, 80
    // lies at 120, 100 of the main window, level with "m".
    RECT rc;
    DWORD style;
    // The parent must come earlier in the layout, because the windows are made in order and looked
    // up by this index.
    int parent;  // index of an earlier row, -1: the main window
};

constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kPlain = WS_VISIBLE;

struct Row {
    const char* what;
    std::vector<Ctl> layout;
    const char* focusBefore;  // null: nothing focused
    int key;
    const char* focusAfter;
};

// Where neighbours compete, the numbers decide. In the two tie rows both candidates end 50 pixels
// above "m" and touch its left or right edge, so only the order of creation is left. In the
// overlap row "a" is 50 to the left but shares 5 pixels of height with "m", while "b" is only 30
// to the left but 31 above; "a" wins.
const Row kRows[] = {
    {"no focus: left goes to the control nearest the right edge",
     {{"a", {10, 10, 60, 40}, kTab, -1}, {"b", {300, 10, 350, 40}, kTab, -1}, {"c", {200, 100, 250, 130}, kTab, -1}},
     nullptr,
     kLeft,
     "b"},
    {"equally close: the earlier child wins",
     {{"m", {150, 100, 200, 130}, kTab, -1}, {"a", {100, 20, 150, 50}, kTab, -1}, {"b", {200, 20, 250, 50}, kTab, -1}},
     "m",
     kUp,
     "a"},
    {"equally close, the other order",
     {{"m", {150, 100, 200, 130}, kTab, -1}, {"b", {200, 20, 250, 50}, kTab, -1}, {"a", {100, 20, 150, 50}, kTab, -1}},
     "m",
     kUp,
     "b"},
    {"a neighbour without tab stop is never chosen",
     {{"m", {200, 100, 250, 130}, kTab, -1},
      {"l", {140, 100, 190, 130}, kPlain, -1},
      {"f", {20, 100, 70, 130}, kTab, -1}},
     "m",
     kLeft,
     "f"},
    {"a container without tab stop hides its controls",
     {{"m", {200, 100, 250, 130}, kTab, -1},
      {"k", {80, 90, 190, 140}, kPlain, -1},
      {"inner", {10, 10, 60, 40}, kTab, 1},
      {"f", {10, 100, 50, 130}, kTab, -1}},
     "m",
     kLeft,
     "f"},
    {"a vertical overlap counts as no vertical distance",
     {{"m", {200, 100, 250, 130}, kTab, -1},
      {"b", {130, 39, 170, 69}, kTab, -1},
      {"a", {100, 125, 150, 155}, kTab, -1}},
     "m",
     kLeft,
     "a"},
    {"right",
     {{"a", {10, 10, 60, 40}, kTab, -1}, {"b", {100, 10, 150, 40}, kTab, -1}, {"c", {10, 100, 60, 130}, kTab, -1}},
     "a",
     kRight,
     "b"},
    {"down",
     {{"a", {10, 10, 60, 40}, kTab, -1}, {"b", {100, 10, 150, 40}, kTab, -1}, {"c", {10, 100, 60, 130}, kTab, -1}},
     "a",
     kDown,
     "c"},
    {"into a container: its nearest control",
     {{"m", {10, 100, 60, 130}, kTab, -1},
      {"k", {100, 80, 300, 200}, kTab, -1},
      {"far", {150, 20, 190, 50}, kTab, 1},
      {"near", {20, 20, 70, 50}, kTab, 1}},
     "m",
     kRight,
     "near"},
    {"nothing in that direction keeps the focus",
     {{"a", {10, 10, 60, 40}, kTab, -1}, {"b", {100, 10, 150, 40}, kTab, -1}},
     "a",
     kLeft,
     "a"},
    {"a disabled control is skipped",
     {{"m", {200, 10, 250, 40}, kTab, -1},
      {"off", {100, 10, 150, 40}, kTab | WS_DISABLED, -1},
      {"c", {10, 10, 60, 40}, kTab, -1}},
     "m",
     kLeft,
     "c"},
};

// The deepest window of the main window's focus chain, by name.
std::string deepestFocus(CWnd* main)
{
    // Stays "(none)" when the main window has no focus child. Otherwise each level overwrites the
    // name, so the innermost one remains, such as "near" and not its container "k".
    std::string name = "(none)";
    for (CWnd* w = main->getFocusChild(); w; w = w->getFocusChild())
        name = w->getName();
    return name;
}

// Every row gets a fresh main window, has its layout built and its starting focus set and checked,
// then sends one key and compares the innermost focus.
TEST(ArrowKeys, MoveTheFocusByPosition)
{
    guitest::CScreenSession screen(4, 400, 300);
    ASSERT_TRUE(screen.ok());
    useFramework();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        calls().clear();
        CKeyMain main;
        ASSERT_EQ(1, main.createWindow(0, 0, 400, 300, 1, nullptr, WS_VISIBLE, 0));
        std::vector<CWnd*> made;
        for (const Ctl& c : row.layout) {
            // A negative index puts the control into the main window; others pick a window made
            // earlier in this loop.
            CWnd* parent = c.parent < 0 ? static_cast<CWnd*>(&main) : made[c.parent];
            RECT rc = c.rc;
            CTestCtrl* w = addChild(parent, c.name, static_cast<int>(made.size()) + 1, rc, c.style);
            ASSERT_NE(nullptr, w);
            made.push_back(w);
        }
        for (size_t i = 0; i < row.layout.size(); ++i)
            if (row.focusBefore && std::string(row.focusBefore) == row.layout[i].name)
                main.setFocusChild(made[i]);
        // Confirms the starting point, so a row cannot pass merely because its focus was never
        // set.
        ASSERT_EQ(row.focusBefore ? row.focusBefore : "(none)", deepestFocus(&main));
        ASSERT_TRUE(screen.control("key " + std::to_string(row.key)));
        // The count starts at 0 with each new main window, so 1 means that this row's key has been
        // released and its press is already behind.
        ASSERT_TRUE(guitest::pumpUntil([&] { return main.ups == 1; }));
        EXPECT_EQ(row.focusAfter, deepestFocus(&main));
    }
    leaveFramework();
}

}  // namespace
