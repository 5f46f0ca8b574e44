// The top-bar Bluetooth icon on a frame buffer of its own, on a test bar:
// nothing drawn before the first maintain and without a ready adapter,
// then the image's rows 3, 1 and 2 by paired and connected, each cell
// compared with the image pixel by pixel.
#include "platform-ui/bluetooth/KestaBTHDevInfoIcon.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CStatic.h"

using namespace bthtest;

namespace {

constexpr int kCell = 60;

class BthIconScreen : public BthShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        BthShellTest::SetUp();
    }
    guitest::CShot shot()
    {
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
};

TEST_F(BthIconScreen, TheFourStatesDrawnOnATestBar)
{
    auto* bar = new CStatic("", nullptr);
    ASSERT_TRUE(bar->createWindow(0, 0, 800, kCell, 30100, m_frame, WS_VISIBLE, 0));
    const guitest::CShot empty = shot();
    auto* icon = new CKestaBTHDevInfoIcon(nullptr);
    ASSERT_TRUE(icon->createWindow(400, 0, kCell, kCell, 30138, bar, WS_VISIBLE, 0));
    ASSERT_NE(nullptr, icon->icon());
    BITMAP* bmp = *icon->icon();
    ASSERT_NE(nullptr, bmp);
    ASSERT_EQ(4u * kCell, bmp->bmHeight);
    int x = 0, y = 0;
    ClientToScreen(icon->getHwnd(), &x, &y);
    const RECT cell{x, y, x + kCell, y + kCell};

    EXPECT_EQ(0, differ(empty, shot(), cell)) << "nothing before the first maintain";
    struct SCase {
        const char* what;
        int ready, paired, connected;
        int row;  // -1: nothing drawn
    } cases[] = {
        {"adapter not ready", 0, 1, 1, -1}, {"not paired", 1, 0, 1, 3},    {"paired", 1, 1, 0, 1},
        {"connected", 1, 1, 1, 2},          {"adapter gone", 0, 0, 0, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        icon->setStatus(c.ready, c.paired, c.connected);
        const guitest::CShot s = shot();
        if (c.row < 0) {
            EXPECT_FALSE(icon->isWindowVisible(0));
            EXPECT_EQ(0, differ(empty, s, cell));
            continue;
        }
        EXPECT_TRUE(icon->isWindowVisible(0));
        EXPECT_EQ(0, guitest::countDiff(s, x, y, *bmp, 0, c.row * kCell, kCell, kCell));
        for (int other = 1; other < 4; ++other) {
            if (other != c.row) {
                EXPECT_GT(guitest::countDiff(s, x, y, *bmp, 0, other * kCell, kCell, kCell), 0) << other;
            }
        }
    }
    icon->destroyWindow(0);
    delete icon;
    bar->destroyWindow(0);
    delete bar;
}

}  // namespace
