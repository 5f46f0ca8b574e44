// The buttons the tools menus make, read from their windows: where the
// layout puts them in the page's client area, their captions, skins and ids.

#include "engine/hw/ModuleGlobals.h"
#include "gui/framework/CSkinButton.h"
#include "module-ui/tools/pdh/tests/support/ToolsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One button as read back from its window, to be compared with the expected SPlace at the same
// index.
struct SMade {
    int id;
    RECT rc;
    bool visible;
    std::string caption;
};

// Creates each menu directly as a child window instead of through the page stack, so the fixture
// owns it and has to destroy it itself.
class ToolsLayout : public toolstest::ToolsFrame {
protected:
    void TearDown() override
    {
        // The menu's window is a child of the frame, so it has to go before the base class takes
        // the frame down.
        Drop();
        ToolsFrame::TearDown();
    }
    // The menu alone in a window of the module frame's page area, 640 x 440.
    CBrennToolsMenu* Make(int menuId)
    {
        // Only one menu exists at a time, so a case can call this in a loop without cleaning up
        // between rounds.
        Drop();
        m_menu = dynamic_cast<CBrennToolsMenu*>(m_frame->allocMainPage(menuId, nullptr));
        // A failed creation also deletes the menu and clears the pointer, so the caller sees null
        // for an unknown id and for a window that could not be made.
        if (m_menu && m_menu->createWindow(0, 0, 640, 440, menuId, m_frame, WS_VISIBLE, 0) != 1)
            Drop();
        return m_menu;
    }
    // Clearing the pointer makes repeated calls harmless: TearDown runs this again after Make may
    // already have done so.
    void Drop()
    {
        if (m_menu)
            m_menu->destroyWindow(0);
        delete m_menu;
        m_menu = nullptr;
    }
    // In the page's client coordinates.
    std::vector<SMade> Made()
    {
        std::vector<SMade> made;
        // Passing null starts the walk at the first child and passing a child gives the next. The
        // buttons come out in control order, which the case compares as well.
        for (CWnd* c = m_menu->getNextChild(nullptr); c; c = m_menu->getNextChild(c)) {
            if (!c->isSkinButton())
                continue;
            RECT r{};
            c->getWindowRect(&r);
            char caption[64] = {};
            c->getCaption(caption, sizeof caption);
            made.push_back({c->getID(), r, c->isWindowVisible(0) != 0, caption});
        }
        return made;
    }
};

// Column and row count from 1, so the case subtracts 1 where it indexes the column positions.
struct SPlace {
    int id;
    const char* caption;
    int column, row;
};

TEST_F(ToolsLayout, ButtonsFillTheirColumnsAndRowsInsideTheClientWithoutOverlap)
{
    g_nTestMode = 3;  // every button shown
    // The buttons are listed in the order the menu creates them, not sorted by id: 41310 comes
    // before 41308. The DS1/3 menu leaves column 1 of row 4 empty.
    const struct {
        int menu;
        bool fiveRows;
        std::vector<SPlace> buttons;
    } menus[] = {
        {41114,
         true,
         {{41301, "E1 Pulse Mask", 1, 1},
          {41302, "E1 APS Timing", 2, 1},
          {41303, "E1 Frame Words", 1, 2},
          {41304, "E3 Pulse Mask", 2, 2},
          {41305, "Round Trip Delay", 1, 3},
          {41306, "E1 Receive Data", 2, 3},
          {41310, "V.54", 1, 4},
          {41308, "Jitter & Wander", 2, 4},
          {41309, "E1 VF Tasks", 1, 5}}},
        {41116,
         true,
         {{41401, "DS1 Pulse Mask", 1, 1},
          {41403, "FEAC Tasks", 2, 1},
          {41402, "DS1 Loop", 1, 2},
          {41404, "DS3 Pulse Mask", 2, 2},
          {41405, "Round Trip Delay", 1, 3},
          {41406, "DS1 RX Data", 2, 3},
          {41408, "DS1/3 Jitter & Wander", 2, 4},
          {41409, "DS1 VF Tasks", 1, 5}}},
        {41308,
         false,
         {{41311, "Jitter", 1, 1},
          {41312, "Wander", 2, 1},
          {41313, "Max Jitter Tolerance", 1, 2},
          {41314, "Jitter Transfer Function", 2, 2}}},
        {41408,
         false,
         {{41411, "Jitter", 1, 1},
          {41412, "Wander", 2, 1},
          {41413, "Max Jitter Tolerance", 1, 2},
          {41414, "Jitter Transfer Function", 2, 2}}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        ASSERT_NE(Make(m.menu), nullptr);
        RECT client{};
        m_menu->getClientRect(&client);
        const int w = client.right - client.left, h = client.bottom - client.top;
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 440);
        // Columns a quarter of the spare width in from each side; rows with
        // equal gaps above and below each.
        const int x[] = {(w - 480) / 4, 3 * ((w - 480) / 4) + 240};
        // Five rows of 80 take 400 of the height and leave ten gaps, so 440 gives g = 4; two rows
        // take 160 and leave four gaps, so g2 = 70. In the width, two buttons of 240 leave 160 of
        // 640, which puts the columns at 40 and 360.
        const int g = (h - 400) / 10, g2 = (h - 160) / 4;
        const std::vector<SMade> made = Made();
        // Has to stop the case on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(made.size(), m.buttons.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const SPlace& p = m.buttons[i];
            SCOPED_TRACE(p.caption);
            // For five rows the tops are 4, 92, 180, 268 and 356, so the last button ends at 436
            // of 440. For two rows they are 70 and 290.
            const int y = m.fiveRows ? (2 * p.row - 1) * g + (p.row - 1) * 80 : (p.row == 1 ? g2 : 3 * g2 + 80);
            EXPECT_EQ(made[i].id, p.id) << "control order";
            EXPECT_EQ(made[i].caption, p.caption);
            EXPECT_TRUE(made[i].visible);
            EXPECT_EQ(made[i].rc.left, x[p.column - 1]);
            EXPECT_EQ(made[i].rc.top, y);
            EXPECT_EQ(made[i].rc.right - made[i].rc.left, 240);
            EXPECT_EQ(made[i].rc.bottom - made[i].rc.top, 80);
            EXPECT_GE(made[i].rc.left, 0);
            EXPECT_GE(made[i].rc.top, 0);
            EXPECT_LE(made[i].rc.right, w);
            EXPECT_LE(made[i].rc.bottom, h);
            // Compares each button only with those before it, which covers every pair once. Right
            // and bottom are exclusive, so buttons that merely touch do not count as overlapping.
            for (size_t j = 0; j < i; ++j) {
                const RECT& a = made[i].rc;
                const RECT& b = made[j].rc;
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
                    << "overlaps " << made[j].caption;
            }
        }
    }
}

}  // namespace
