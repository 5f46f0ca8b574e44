// The menu entry wrapper: items through the framework's records, the active
// item and the LED panel that shows exactly while the LED menu is active,
// and on the frame-buffer program's screen the LEDs' places and flashing.
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/framework/tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace fwtest;
using guitest::CShot;

namespace {

constexpr int kLeds = CMainFrame::IDC_UILIB_MENTRY_LEDS;  // 30201
constexpr int kToolsEntry = 30202;
constexpr DWORD kThinFrame = 0x100000;

// The LED menu with two text-only rows and a second top menu.
void fillMenu(CMenuEntry* menu)
{
    const _QUORCTRL_MENUENTRYITEM leds{kLeds, 0x07, "LEFT_Leds_ntb.png", "LEDs"};
    const _QUORCTRL_MENUENTRYITEM tools{kToolsEntry, 0x07, "LEFT_Tools_ntb.png", "Tools"};
    const _QUORCTRL_MENUENTRYITEM signal{40201, 0x02, nullptr, "Signal"};
    const _QUORCTRL_MENUENTRYITEM frame{40202, 0x02, nullptr, "Frame"};
    ASSERT_EQ(0, menu->addTopMenu(0, &leds));
    ASSERT_EQ(0, menu->addTopMenu(1, &tools));
    ASSERT_EQ(0, menu->addSubMenu(0, 0, &signal));
    ASSERT_EQ(0, menu->addSubMenu(0, 1, &frame));
}

class MenuEntryWrapper : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        std::snprintf(CMenuEntry::MENTRYVLED_BIGICON, sizeof CMenuEntry::MENTRYVLED_BIGICON, "MISC_LEDB_4states.png");
        std::snprintf(CMenuEntry::MENTRYVLED_SMLICON, sizeof CMenuEntry::MENTRYVLED_SMLICON, "MISC_LEDL_4states.png");
        ASSERT_EQ(1, m_main.createWindow(0, 0, 400, 300, 1, nullptr, WS_VISIBLE, 0));
        m_menu = new CMenuEntry("menu entry", 1, &m_ignored);
        ASSERT_EQ(1, m_menu->createWindow(0, 0, 140, 300, CMainFrame::IDC_UILIB_MENUENTRY, &m_main,
                                          WS_VISIBLE | kThinFrame, 0));
    }
    void TearDown() override
    {
        delete m_menu;
        m_main.destroyWindow(0);
        CMenuEntry::MENTRYVLED_BIGICON[0] = CMenuEntry::MENTRYVLED_SMLICON[0] = '\0';
        FrameworkTest::TearDown();
    }
    int active()
    {
        int id = -7;
        if (m_menu->getActiveMenu(&id) == 0)
            return id;
        EXPECT_EQ(-1, id) << "-1 stored when nothing is active";
        return -1;
    }
    bool ledVisible(int id) { return m_menu->getChild(id) && m_menu->getChild(id)->isWindowVisible(0); }

    _QUORCTRL_MENUENTRYITEM m_ignored{99, 0x02, nullptr, "ignored"};
    CTestMain m_main;
    CMenuEntry* m_menu = nullptr;
};

TEST_F(MenuEntryWrapper, ItemsGoThroughTheFrameworksRecords)
{
    int id = -7;
    EXPECT_EQ(-1, m_menu->getMenuData(99, nullptr)) << "the constructor's table is ignored";
    EXPECT_EQ(1, m_menu->isMenuEntry());
    EXPECT_TRUE(m_menu->getWindowStyle() & WS_TABSTOP);
    fillMenu(m_menu);
    _QUORCTRL_MENUENTRYITEM item{0, 0, "x", "x"};
    ASSERT_EQ(0, m_menu->getMenuData(kLeds, &item));
    EXPECT_EQ(kLeds, item.id);
    EXPECT_EQ(0x07u, item.mask);
    EXPECT_EQ(nullptr, item.image) << "the name is not kept";
    EXPECT_STREQ("LEDs", item.text);
    const QUORITEM& kit = reinterpret_cast<const VMENUENTRYDATA*>(GetWindowAdditionalData2(m_menu->getHwnd()))->tops[0];
    EXPECT_NE(0u, kit.value) << "the icon was loaded";
    EXPECT_EQ(item.text, kit.text) << "the control's copy";

    const _QUORCTRL_MENUENTRYITEM renamed{kToolsEntry, 0x02, nullptr, "Tools 2"};
    EXPECT_EQ(0, m_menu->setMenuData(kToolsEntry, &renamed));
    ASSERT_EQ(0, m_menu->getMenuData(kToolsEntry, &item));
    EXPECT_STREQ("Tools 2", item.text);
    EXPECT_EQ(-1, m_menu->setMenuData(kToolsEntry, nullptr));
    EXPECT_EQ(-1, m_menu->addTopMenu(-1, &renamed));
    EXPECT_EQ(-1, m_menu->addTopMenu(0, nullptr));
    EXPECT_EQ(-1, m_menu->addSubMenu(-1, 0, &renamed));
    EXPECT_EQ(-1, m_menu->addTopMenu(2, &renamed)) << "the id is used";
    EXPECT_EQ(-1, m_menu->getSelectMenu(&id));
    EXPECT_EQ(-1, id);

    CMenuEntry bare("bare", 0, nullptr);
    EXPECT_EQ(-1, bare.addTopMenu(0, &renamed)) << "no window";
    EXPECT_EQ(-1, bare.getActiveMenu(&id));
    EXPECT_EQ(-1, bare.setActiveMenu(kLeds, 0));
}

TEST_F(MenuEntryWrapper, TheLEDPanelFollowsTheLEDMenu)
{
    fillMenu(m_menu);
    ASSERT_EQ(0, m_menu->addLED1(40201, 0));
    ASSERT_EQ(0, m_menu->addLED1(40202, 1));
    ASSERT_EQ(0, m_menu->addLED1(40203, 2));
    int count = -1;
    EXPECT_EQ(2, m_menu->findLED(40203, &count)) << "the third added";
    EXPECT_EQ(3, count);
    EXPECT_EQ(-1, m_menu->findLED(0, nullptr));
    EXPECT_FALSE(ledVisible(40201)) << "created hidden";

    ASSERT_EQ(0, m_menu->setActiveMenu(kLeds, 0));
    EXPECT_EQ(kLeds, active());
    EXPECT_EQ(1, m_menu->isLEDShown());
    EXPECT_TRUE(ledVisible(40201) && ledVisible(40203));

    EXPECT_EQ(0, m_menu->setActiveMenu(-1, 0)) << "-1 with the LED menu active changes nothing";
    EXPECT_EQ(kLeds, active());
    EXPECT_TRUE(ledVisible(40202));

    ASSERT_EQ(0, m_menu->setActiveMenu(kToolsEntry, 0));
    EXPECT_FALSE(ledVisible(40201) || ledVisible(40202) || ledVisible(40203));
    EXPECT_EQ(0, m_menu->isLEDShown());
    ASSERT_EQ(0, m_menu->setActiveMenu(-1, 0));
    EXPECT_EQ(-1, active()) << "-1 with another item active clears it";
    int selected = -7;
    EXPECT_EQ(-1, m_menu->getSelectMenu(&selected));

    ASSERT_EQ(0, m_menu->setActiveMenu(kLeds, 0));
    EXPECT_EQ(0, m_menu->setLED(40202, 3));
    EXPECT_EQ(3, static_cast<CVLEDControl*>(m_menu->getChild(40202))->getLEDState());
    EXPECT_EQ(-1, m_menu->setLED(40299, 3));
    m_menu->markWindowVisible(0);
    EXPECT_FALSE(ledVisible(40201)) << "marked invisible: LEDs off";
    m_menu->markWindowVisible(1);
}

TEST_F(MenuEntryWrapper, RefusedLEDsMakeNoWindow)
{
    ASSERT_EQ(0, m_menu->addLED1(40201, 0));
    const struct {
        const char* what;
        int result;
    } cases[] = {
        {"big, id used", m_menu->addLED1(40201, 1)},
        {"small, id used", m_menu->addLED2(40201, 0, 1)},
        {"small, column 2", m_menu->addLED2(40211, 2, 0)},
        {"small, column -1", m_menu->addLED2(40212, -1, 0)},
        {"negative row", m_menu->addLED1(40213, -1)},
        {"id 0", m_menu->addLED1(0, 0)},
        {"no size", m_menu->addLEDCtrl(1, 40214, 0, 0, 0, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(-1, c.result);
    }
    int children = 0;
    for (CWnd* c = m_menu->getNextChild(nullptr); c; c = m_menu->getNextChild(c))
        ++children;
    EXPECT_EQ(1, children);
    EXPECT_EQ(nullptr, m_menu->getChild(40211));
}

TEST_F(MenuEntryWrapper, HidingHidesTheLEDsFirstAndShowingShowsThemAfter)
{
    fillMenu(m_menu);
    ASSERT_EQ(0, m_menu->addLED1(40201, 0));
    ASSERT_EQ(0, m_menu->setActiveMenu(kLeds, 0));
    const HWND led = m_menu->getChild(40201)->getHwnd(), menu = m_menu->getHwnd();
    kit_test_trace_start();
    ASSERT_EQ(1, m_menu->showWindow(0, 0));
    EXPECT_EQ((std::vector<guitest::Ev>{{led, MSG_SHOWWINDOW}, {menu, MSG_SHOWWINDOW}}),
              guitest::traced({MSG_SHOWWINDOW}));
    EXPECT_FALSE(ledVisible(40201));
    kit_test_trace_start();
    ASSERT_EQ(1, m_menu->showWindow(SW_SHOWNORMAL, 0));
    EXPECT_EQ((std::vector<guitest::Ev>{{menu, MSG_SHOWWINDOW}, {led, MSG_SHOWWINDOW}}),
              guitest::traced({MSG_SHOWWINDOW}));
    EXPECT_TRUE(ledVisible(40201));
    EXPECT_TRUE(m_menu->isWindowVisible(0));
}

TEST_F(MenuEntryWrapper, LosingTheFocusDropsTheSelection)
{
    fillMenu(m_menu);
    RECT inTools{5, 53, 10, 58};  // the second row, nothing active
    ASSERT_EQ(1, SendMessage(m_menu->getHwnd(), MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&inTools)));
    int id = -7;
    ASSERT_EQ(0, m_menu->getSelectMenu(&id));
    EXPECT_EQ(kToolsEntry, id);
    SetNullFocus(m_main.getHwnd());
    EXPECT_EQ(-1, m_menu->getSelectMenu(&id));
    EXPECT_EQ(-1, id);
}

// On the screen: the menu at (0, 0), 140 x 240 with a thin frame, so its
// client area starts at (1, 1).
class MenuEntryOnScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        std::snprintf(CMenuEntry::MENTRYVLED_BIGICON, sizeof CMenuEntry::MENTRYVLED_BIGICON, "MISC_LEDB_4states.png");
        std::snprintf(CMenuEntry::MENTRYVLED_SMLICON, sizeof CMenuEntry::MENTRYVLED_SMLICON, "MISC_LEDL_4states.png");
        for (auto* s : {&m_big, &m_small}) {
            const char* name = s == &m_big ? "MISC_LEDB_4states.png" : "MISC_LEDL_4states.png";
            ASSERT_EQ(0, LoadBitmapFromFile(HDC_SCREEN, s, (std::string(kResFolder) + "/bitmaps/" + name).c_str()));
        }
        m_menu = new CMenuEntry("menu entry", 0, nullptr);
        ASSERT_EQ(1, m_menu->createWindow(0, 0, 140, 240, CMainFrame::IDC_UILIB_MENUENTRY, m_main,
                                          WS_VISIBLE | kThinFrame, 0));
        fillMenu(m_menu);
    }
    void TearDown() override
    {
        delete m_menu;
        UnloadBitmap(&m_big);
        UnloadBitmap(&m_small);
        CMenuEntry::MENTRYVLED_BIGICON[0] = CMenuEntry::MENTRYVLED_SMLICON[0] = '\0';
        ScreenTest::TearDown();
    }
    // The flash steps of these counters, each after the queue is empty.
    void flash(int from, int to)
    {
        for (int c = from; c <= to; ++c) {
            kit_test_pump();
            CVLEDControl::onRealTimer(nullptr, c);
        }
    }

    BITMAP m_big{}, m_small{};
    CMenuEntry* m_menu = nullptr;
};

TEST_F(MenuEntryOnScreen, BigLEDsSitOnTheRowsAndFlashWhileTheLEDMenuIsActive)
{
    for (int row = 0; row < 3; ++row)
        ASSERT_EQ(0, m_menu->addLED1(40201 + row, row));
    ASSERT_EQ(0, m_menu->setActiveMenu(kLeds, 0));
    ASSERT_EQ(0, m_menu->setLED(40201, 2));  // icon 1
    ASSERT_EQ(0, m_menu->setLED(40202, 4));  // flashing: icons 2 and 1
    ASSERT_EQ(0, m_menu->setLED(40203, 3));  // icon 2
    flash(9, 9);
    CShot s = shot();
    const int x = 1 + 11, y = 1 + 60;
    EXPECT_EQ(0, guitest::countDiff(s, x, y, m_big, 28, 0, 28, 28)) << "row 0";
    EXPECT_EQ(0, guitest::countDiff(s, x, y + 48, m_big, 28, 0, 28, 28)) << "row 1, flash phase off";
    EXPECT_EQ(0, guitest::countDiff(s, x, y + 96, m_big, 56, 0, 28, 28)) << "row 2";
    flash(10, 10);
    s = shot();
    EXPECT_EQ(0, guitest::countDiff(s, x, y + 48, m_big, 56, 0, 28, 28)) << "row 1, flash phase on";

    ASSERT_EQ(0, m_menu->setActiveMenu(kToolsEntry, 0));
    s = shot();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        for (int icon = 0; icon < 4; ++icon)
            EXPECT_NE(0, guitest::countDiff(s, x, y + 48 * row, m_big, 28 * icon, 0, 28, 28)) << "gone";
    }
}

TEST_F(MenuEntryOnScreen, SmallLEDsStandInTwoColumns)
{
    ASSERT_EQ(0, m_menu->addLED2(40201, 0, 0));
    ASSERT_EQ(0, m_menu->addLED2(40211, 1, 0));
    ASSERT_EQ(0, m_menu->addLED2(40212, 1, 1));
    ASSERT_EQ(0, m_menu->setActiveMenu(kLeds, 0));
    ASSERT_EQ(0, m_menu->setLED(40211, 3));
    ASSERT_EQ(0, m_menu->setLED(40212, 2));
    flash(9, 9);  // the running timer draws the new states
    CShot s = shot();
    const int x = 1 + 4, y = 1 + 64;
    EXPECT_EQ(0, guitest::countDiff(s, x, y, m_small, 0, 0, 20, 20)) << "column 0, icon 0";
    EXPECT_EQ(0, guitest::countDiff(s, x + 20, y, m_small, 40, 0, 20, 20)) << "column 1, icon 2";
    EXPECT_EQ(0, guitest::countDiff(s, x + 20, y + 48, m_small, 20, 0, 20, 20)) << "column 1, row 1, icon 1";
}

}  // namespace
