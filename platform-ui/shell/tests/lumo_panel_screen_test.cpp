// The chassis panel on a frame buffer of its own, with the generated panel
// images: outlines with their cut corners and notches, the arrow frames,
// port-set numbers and application numbers, the null board, a repaint of
// only the arrow and number, and a tap on a port set.
#include "platform-ui/shell/tests/support/ChassisTest.h"

#include "client/KestaClientOBJ_LumoPanel.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "platform-ui/shell/panel/LumoPanelBoardControl.h"
#include "platform-ui/shell/panel/LumoPanelConfigPage.h"
#include "platform-ui/shell/panel/LumoPanelPortSetControl.h"

using namespace shelltest;

namespace {

class CAssignPanelPage : public CLumoPanelConfigPage {
public:
    CAssignPanelPage() : CLumoPanelConfigPage("panel", 1) {}
    int onCommand_assign(int slot, int portset) override
    {
        assigned.push_back({slot, portset});
        return 0;
    }
    std::vector<std::pair<int, int>> assigned;
};

// Takes the colour through the 16-bit pixel format and back, so that it carries the same rounding
// as a colour read from a shot; the plain 111, 124, 140 could differ from it.
guitest::SRgb rgb(int r, int g, int b)
{
    return guitest::rgbOf(static_cast<uint16_t>(CDC::RGB2Pixel(r, g, b, 255)));
}

class LumoPanelScreen : public ChassisTest {
protected:
    void SetUp() override
    {
        // The base set-up depends on this flag, so it has to be set first.
        m_onScreen = true;
        ChassisTest::SetUp();
    }
    std::vector<std::string> chassis() const override
    {
        // Slots 0 to 2 hold a 2.5G, a 10G and a 1GE board; slots 3 to 5 stay empty. Application 3
        // holds port set 1 of slots 0 and 1, and the page's own application 1 holds nothing. Query
        // 10084 stays unanswered.
        return {"board 0 4 SNUJ000000000000",
                "board 1 3 SNUK000000000001",
                "board 2 5 SNUL000000000002",
                "portset 0 1 3",
                "portset 1 1 3",
                "drop 10084"};
    }
    CAssignPanelPage* open()
    {
        m_frame->pages = [](int id, void*) -> CMainPage* { return id == 31013 ? new CAssignPanelPage() : nullptr; };
        m_frame->gotoPage(31013, nullptr, 0, 0, 0, 0);
        settle();
        return dynamic_cast<CAssignPanelPage*>(m_frame->getMainPage(31013));
    }
    CLumoPanelPortSetControl* portSet(CMainPage* page, int slot, int index)
    {
        CWnd* board = page->getChild(200 + slot);
        // Null when the slot has no child window, or when the child found there is missing or not
        // a port set.
        return board ? dynamic_cast<CLumoPanelPortSetControl*>(board->getChild(200 + index)) : nullptr;
    }
    const guitest::SRgb kOutline = rgb(111, 124, 140);
};

// The points on the two port sets mirror each other. Since right lies just outside the rectangle,
// right - 2 and left + 1 are both the second pixel from the side, and right - 3 and left + 2 both
// the third.
TEST_F(LumoPanelScreen, DrawsOutlinesCutAtTheArrowsCorner)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // 10G1: right arrow; 10G2: left arrow.
    const RECT a = clientOnScreen(portSet(page, 1, 0));
    EXPECT_EQ(kOutline, shot.at(a.left + 20, a.top)) << "top edge";
    EXPECT_EQ(kOutline, shot.at(a.left + 20, a.top + 1));
    EXPECT_EQ(kOutline, shot.at(a.left, a.top + 30)) << "left edge";
    EXPECT_EQ(kOutline, shot.at(a.right - 1, a.top + 30)) << "right edge";
    EXPECT_EQ(kOutline, shot.at(a.left + 20, a.bottom - 3)) << "bottom edge";
    EXPECT_FALSE(shot.at(a.right - 2, a.top) == kOutline) << "the cut corner";
    EXPECT_FALSE(shot.at(a.right - 2, a.top + 5) == kOutline);
    EXPECT_EQ(kOutline, shot.at(a.right - 3, a.top + 11)) << "on the diagonal";
    const RECT b = clientOnScreen(portSet(page, 1, 1));
    EXPECT_FALSE(shot.at(b.left + 1, b.top) == kOutline) << "cut on the left";
    EXPECT_EQ(kOutline, shot.at(b.right - 2, b.top)) << "square on the right";
    EXPECT_EQ(kOutline, shot.at(b.left + 2, b.top + 11));
}

// The two left-hand notches are pinned from both sides: the inner side is met 46 pixels in, the
// outline goes on at 60, and at 44, within the notch, the edge must be missing.
TEST_F(LumoPanelScreen, LeavesTheNotchesOutOfTheLShapedOutlines)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // 2.5G1 (bottom left notch) where the 2.5G2 port set does not cover it.
    const RECT s1 = clientOnScreen(portSet(page, 0, 0));
    EXPECT_EQ(kOutline, shot.at(s1.left + 46, s1.top + 50)) << "the notch's inner side";
    EXPECT_EQ(kOutline, shot.at(s1.left + 60, s1.bottom - 3)) << "the bottom right of the notch";
    EXPECT_FALSE(shot.at(s1.left + 44, s1.bottom - 3) == kOutline) << "no bottom edge in the notch";
    // 1GE1 (top left notch) and 1GE2 (bottom right notch).
    const RECT g1 = clientOnScreen(portSet(page, 2, 0));
    EXPECT_FALSE(shot.at(g1.left + 44, g1.top) == kOutline) << "no top edge in the 1GE1 notch";
    EXPECT_EQ(kOutline, shot.at(g1.left + 46, g1.top + 10));
    EXPECT_EQ(kOutline, shot.at(g1.left + 60, g1.top));
    const RECT g2 = clientOnScreen(portSet(page, 2, 1));
    EXPECT_EQ(kOutline, shot.at(g2.right - 48, g2.bottom - 10)) << "the 1GE2 notch's inner side";
    EXPECT_EQ(kOutline, shot.at(g2.left + 20, g2.bottom - 3));
}

TEST_F(LumoPanelScreen, DrawsArrowFramesAndNumbers)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    CBitMap* arrow = CBitMap::LoadBitMap("LUMO_PANEL_ARROW.png", nullptr, -1, -1);
    ASSERT_NE(nullptr, arrow);
    BITMAP* bmp = *arrow;
    ASSERT_NE(nullptr, bmp);
    const int side = static_cast<int>(bmp->bmWidth);
    ASSERT_EQ(4 * side, static_cast<int>(bmp->bmHeight)) << "four square frames stacked";
    // A free port set shows frame 0 if its index is 0 and frame 2 if it is 1. Being held by an
    // application changes the frame: port set 1 of slots 0 and 1, held by application 3, shows
    // frame 3.
    const struct {
        int slot, index, frame, app;
    } cases[] = {{1, 0, 0, 0}, {1, 1, 3, 3}, {0, 0, 0, 0}, {0, 1, 3, 3}, {2, 0, 0, 0}, {2, 1, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + "/" + std::to_string(c.index));
        CLumoPanelPortSetControl* set = portSet(page, c.slot, c.index);
        ASSERT_NE(nullptr, set);
        const RECT s = clientOnScreen(set);
        RECT icon{}, number{}, index{};
        ASSERT_EQ(0, set->getPaintRect_ArrowIcon(&icon));
        // The ports' own windows may lie over the arrow (their places come
        // from the port set's table): only the uncovered pixels count.
        std::vector<RECT> ports;
        for (int i = 0; i < 8; ++i)
            if (CWnd* port = set->getChild(200 + i))
                ports.push_back(clientOnScreen(port));
        int differ = 0, compared = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int sx = s.left + icon.left + x, sy = s.top + icon.top + y;
                bool covered = false;
                for (const RECT& p : ports)
                    covered = covered || (sx >= p.left && sx < p.right && sy >= p.top && sy < p.bottom);
                if (covered)
                    continue;
                ++compared;
                // Compared one pixel at a time because covered ones are left out. The frames are
                // stacked, so pixel x, y of frame 3 is in row 3 * side + y of the bitmap.
                differ += guitest::countDiff(shot, sx, sy, *bmp, x, c.frame * side + y, 1, 1);
            }
        // Without this the check below would also pass if the ports covered the whole arrow and no
        // pixel was compared.
        EXPECT_GT(compared, side * side / 2);
        EXPECT_EQ(0, differ) << "frame " << c.frame;
        set->getPaintRect_AppNumber(&number);
        const RECT red = guitest::inkBox(
            shot, RECT{s.left + number.left, s.top + number.top, s.left + number.right, s.top + number.bottom},
            rgb(255, 0, 0));
        // The box of a colour that does not occur is empty, left equal to right. So this checks
        // both ways: a held port set shows its number, and a free one shows no red.
        EXPECT_EQ(c.app > 0, red.right > red.left) << "the red application number";
        set->getPaintRect_PortSetIndex(&index);
        const RECT orange = guitest::inkBox(
            shot, RECT{s.left + index.left, s.top + index.top, s.left + index.right, s.top + index.bottom},
            rgb(242, 150, 0));
        EXPECT_GT(orange.right, orange.left) << "the port-set number";
    }
    CBitMap::UnloadBitMap(arrow);
}

TEST_F(LumoPanelScreen, LeavesTheTopRightNotchOutOf2g52)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // 2.5G2 lies under 2.5G1 where they interlock; its right edge below the
    // notch and the notch's lower line stay in view.
    const RECT s2 = clientOnScreen(portSet(page, 0, 1));
    const RECT s1 = clientOnScreen(portSet(page, 0, 0));
    ASSERT_GT(s2.right, s1.left) << "the two overlap";
    // This point and the next lie within 30 pixels of the left side, clear of the part that port
    // set 0 covers.
    EXPECT_EQ(kOutline, shot.at(s2.left + 20, s2.top)) << "the top edge left of the notch";
    EXPECT_EQ(kOutline, shot.at(s2.left + 30, s2.bottom - 3));
}

TEST_F(LumoPanelScreen, DrawsPortsAsTheFirstFrameOfTheirBitmaps)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    CWnd* port = portSet(page, 1, 0)->getChild(200);
    ASSERT_NE(nullptr, port);
    CBitMap* image = CBitMap::LoadBitMap("LUMO_PANEL_PORT_10g.png", nullptr, -1, -1);
    BITMAP* bmp = image ? static_cast<BITMAP*>(*image) : nullptr;
    ASSERT_NE(nullptr, bmp);
    // Four frames are stacked, so one is a quarter of the height. The first is expected centred in
    // the port's window: a frame 20 wide in a window 30 wide starts 5 pixels in.
    const int fw = static_cast<int>(bmp->bmWidth), fh = static_cast<int>(bmp->bmHeight) / 4;
    const RECT r = clientOnScreen(port);
    EXPECT_EQ(0, guitest::countDiff(shot, r.left + (r.right - r.left - fw) / 2, r.top + (r.bottom - r.top - fh) / 2,
                                    *bmp, 0, 0, fw, fh));
    CBitMap::UnloadBitMap(image);
}

TEST_F(LumoPanelScreen, APortSetWithoutClientDrawsNothingAndTakesNoTap)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    CWnd* empty = page->getChild(204);
    ASSERT_NE(nullptr, empty);
    // The client is null and the parent is the board window of an empty slot, so no port set of
    // the chassis stands behind this control. Its id, 250, stays clear of the 200 + index
    // numbering.
    auto* set = new CLumoPanelPortSetControl_10g1("10G1", nullptr);
    ASSERT_TRUE(set->createWindow(10, 10, 83, 59, 250, empty, WS_VISIBLE, 0));
    settle();
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const RECT r = clientOnScreen(set);
    const RECT ink = guitest::inkBox(shot, r, kOutline);
    EXPECT_EQ(ink.left, ink.right) << "no outline";
    EXPECT_EQ(0, set->isPainted());
    set->onLeftButtonDown(0, 20, 20);
    EXPECT_TRUE(page->assigned.empty());
}

TEST_F(LumoPanelScreen, DrawsEmptySlotsAsDarkBoxes)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    for (int slot : {3, 4, 5}) {
        SCOPED_TRACE(slot);
        const RECT r = clientOnScreen(page->getChild(200 + slot));
        // Counts the pixels that differ from the given colour, so 0 means that the whole client
        // area is plain, with no outline or text.
        EXPECT_EQ(0, shot.countOther(r, rgb(39, 37, 43)));
    }
}

TEST_F(LumoPanelScreen, RepaintsOnlyTheArrowAndNumberOnAChange)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    CLumoPanelPortSetControl* set = portSet(page, 1, 0);
    guitest::CShot before, same, after;
    ASSERT_TRUE(m_screen->dump(&before));
    // Port set 0 of slot 1 is held by no application, so 0 is the value it already has and the
    // picture must stay the same to the pixel.
    set->setAppIndex(0);
    settle();
    ASSERT_TRUE(m_screen->dump(&same));
    EXPECT_EQ(before.rgb, same.rgb);
    set->setAppIndex(4);
    settle();
    ASSERT_TRUE(m_screen->dump(&after));
    RECT icon{}, number{};
    set->getPaintRect_ArrowIcon(&icon);
    set->getPaintRect_AppNumber(&number);
    const RECT s = clientOnScreen(set);
    // The area takes its sides from the arrow and its bottom from the number, so the number has to
    // lie below the arrow and within its width; a changed pixel beyond that counts as outside.
    const RECT area{s.left + icon.left, s.top + icon.top, s.left + icon.right, s.top + number.bottom};
    int outside = 0, inside = 0;
    for (int y = 0; y < static_cast<int>(after.height); ++y)
        for (int x = 0; x < static_cast<int>(after.width); ++x) {
            if (after.at(x, y) == before.at(x, y))
                continue;
            const bool in = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            (in ? inside : outside) += 1;
        }
    // Rules out a pass in which nothing was redrawn at all, since then no pixel would lie outside
    // either.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(0, outside);
}

TEST_F(LumoPanelScreen, ReportsATapOnAPortSet)
{
    CAssignPanelPage* page = open();
    ASSERT_NE(nullptr, page);
    const RECT s = clientOnScreen(portSet(page, 1, 1));
    // The tap enters at the screen in screen coordinates, so it has to find its way through the
    // windows to the port set, which a direct call of onLeftButtonDown() would not show.
    ASSERT_TRUE(
        m_screen->input("tap " + std::to_string(s.left + 40) + " " + std::to_string(s.top + 40), MSG_LBUTTONDOWN));
    settle();
    ASSERT_EQ(1u, page->assigned.size());
    EXPECT_EQ(std::make_pair(1, 1), page->assigned[0]);
}

}  // namespace
