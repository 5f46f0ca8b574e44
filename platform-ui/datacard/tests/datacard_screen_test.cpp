// The data card page and icon on a frame buffer of their own: the status
// tab's rows with a card and without, and their texts' change on connect,
// by regions of the screenshot; the Signal row drawn with the level of the
// modem's answer; the top-bar icon's images 0, 3 and 2 and
// nothing without a device, each compared with the image pixel by pixel.
#include "platform-ui/datacard/KestaDCardGPS_Status.h"
#include "platform-ui/datacard/KestaDataGPSInfoIcon.h"
#include "platform-ui/datacard/tests/support/DcardShellTest.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CStatic.h"

using namespace dcardtest;

namespace {

// Side of the square icon cell in pixels. The images are stacked in one strip, so image n starts
// at y = n * 60, for example 180 for image 3.
constexpr int kCell = 60;

class DcardScreen : public DcardShellTest {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp(), which prepares the test frame, so that shot() has a
        // screen to dump.
        m_onScreen = true;
        DcardShellTest::SetUp();
    }
    guitest::CShot shot()
    {
        // Runs the pending messages first, so paints still in the queue are in the picture.
        settle();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    // Right and bottom are exclusive, so an empty rectangle gives 0. Callers that expect 0 must
    // know that their region is not empty.
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    // Pixels of the region unlike its top-left one (the background).
    static int ink(const guitest::CShot& s, const RECT& rc) { return s.countOther(rc, s.at(rc.left, rc.top)); }
    static RECT onScreen(CWnd* parent, int id) { return clientOnScreen(parent ? parent->getChild(id) : nullptr); }
};

TEST_F(DcardScreen, TheStatusTabWithACardThenConnectedThenUnplugged)
{
    device(3, 1);
    connect(false);
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    CWnd* tab = page->getSubTab();
    ASSERT_NE(nullptr, tab);
    // The regions are taken once, while the rows exist, and reused for the later shots. After the
    // unplugging there is no control left to ask for them.
    const RECT area = clientOnScreen(tab);
    const RECT heading = onScreen(tab, CKestaDCardGPS_Status::IDC_BROADBAND);
    const RECT connection = onScreen(tab, CKestaDCardGPS_Status::IDC_CONNECTION);
    // An empty region would let the "no difference" check on the heading pass without comparing a
    // pixel.
    ASSERT_LT(heading.left, heading.right);
    ASSERT_LT(connection.left, connection.right);
    // Client areas: the controls' borders are not in them.
    EXPECT_NEAR(area.left + (area.right - area.left) / 2, connection.left, 4) << "values in the right half";
    EXPECT_NEAR(area.right - area.left, heading.right - heading.left, 6) << "the heading spans the row";

    const guitest::CShot notConnected = shot();
    EXPECT_GT(ink(notConnected, heading), 0) << "Broadband";
    EXPECT_GT(ink(notConnected, connection), 0) << "Not Connected";

    connect(true);
    maintain(tab);
    const guitest::CShot connected = shot();
    EXPECT_GT(ink(connected, connection), 0) << "Connected";
    EXPECT_GT(differ(notConnected, connected, connection), 0) << "the text changed";
    // The heading must stay identical, which shows that the difference found above is confined to
    // the connection's value.
    EXPECT_EQ(0, differ(notConnected, connected, heading));

    device(0, 0);
    maintain(tab);
    const guitest::CShot unplugged = shot();
    EXPECT_EQ(0, ink(unplugged, area)) << "an empty tab";
}

// "+CSQ: 20,99" from dcard-modem: rssi 20 is -113 + 2 * 20 dBm (3GPP TS 27.007).
TEST_F(DcardScreen, TheSignalRowShowsTheLevelOfTheModemsAnswer)
{
    signal(20);
    connect(false);
    CKestaDataGPSPage* page = open();
    ASSERT_NE(nullptr, page);
    maintain(page->getSubTab());
    CWnd* tab = page->getSubTab();
    ASSERT_NE(nullptr, tab);
    // Worked out from the rssi rather than written as a literal; for 20 it gives "-73dBm (+CSQ:
    // 20,99)".
    const std::string expected = std::to_string(-113 + 2 * 20) + "dBm (+CSQ: 20,99)";
    ASSERT_EQ(expected, caption(tab, CKestaDCardGPS_Status::IDC_SIGNAL));
    const guitest::CShot s = shot();
    CWnd* value = tab->getChild(CKestaDCardGPS_Status::IDC_SIGNAL);
    const RECT rc = clientOnScreen(value);
    // The background is sampled at the bottom right corner. The text is left-aligned and centred
    // vertically, so it must stay short enough not to reach that pixel.
    const guitest::SRgb bg = s.at(rc.right - 1, rc.bottom - 1);
    EXPECT_GT(ink(s, rc), 10);
    // Compares the row with the same text in the control's own font and colour. The format flags
    // have to match those the control draws with, or identical text would land on other pixels.
    EXPECT_EQ(0, guitest::countDiffText(s, rc, expected.c_str(), GetWindowFont(value->getHwnd()),
                                        GetVCtrlFgColor(value->getHwnd(), 0), RGB2Pixel(HDC_SCREEN, bg.r, bg.g, bg.b),
                                        DT_LEFT | DT_VCENTER | DT_SINGLELINE));
}

TEST_F(DcardScreen, TheIconsStatesOnATestBar)
{
    auto* bar = new CStatic("", nullptr);
    ASSERT_TRUE(bar->createWindow(0, 0, 800, kCell, 30100, m_frame, WS_VISIBLE, 0));
    // Taken before the icon exists, as the reference for the states in which nothing may be drawn.
    const guitest::CShot empty = shot();
    auto* icon = new CKestaDataGPSInfoIcon(nullptr);
    ASSERT_TRUE(icon->createWindow(400, 0, kCell, kCell, 38111, bar, WS_VISIBLE, 0));
    ASSERT_NE(nullptr, icon->icon());
    BITMAP* bmp = *icon->icon();
    ASSERT_NE(nullptr, bmp);
    ASSERT_EQ(5u * kCell, bmp->bmHeight);
    int x = 0, y = 0;
    // The shots are in screen coordinates, so the icon's client origin is converted before it is
    // used for the cell.
    ClientToScreen(icon->getHwnd(), &x, &y);
    const RECT cell{x, y, x + kCell, y + kCell};

    EXPECT_EQ(0, differ(empty, shot(), cell)) << "nothing before the state is known";
    // Run in this order on one icon: "just found" and "dropped" pass the same arguments, 1 and 0,
    // and differ only by the connection between them.
    const struct {
        const char* what;
        int device, connected;
        int row;  // -1: nothing drawn
    } cases[] = {
        {"no device", 0, 0, -1}, {"just found", 1, 0, 0}, {"connected", 1, 1, 3},
        {"dropped", 1, 0, 2},    {"unplugged", 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        icon->setStatus(c.device, c.connected);
        const guitest::CShot s = shot();
        if (c.row < 0) {
            EXPECT_FALSE(icon->isWindowVisible(0));
            EXPECT_EQ(0, differ(empty, s, cell));
            // Row -1 has no image, and -1 * 60 would be an offset outside the strip, so the
            // comparisons below are skipped.
            continue;
        }
        EXPECT_TRUE(icon->isWindowVisible(0));
        EXPECT_EQ(0, guitest::countDiff(s, x, y, *bmp, 0, c.row * kCell, kCell, kCell));
        // The images must also differ from one another, otherwise the exact match above could not
        // tell which one was drawn.
        for (int other : {0, 2, 3})
            if (other != c.row) {
                EXPECT_GT(guitest::countDiff(s, x, y, *bmp, 0, other * kCell, kCell, kCell), 0) << other;
            }
    }
    // The icon is a child of the bar, so it is destroyed and deleted before its parent.
    icon->destroyWindow(0);
    delete icon;
    bar->destroyWindow(0);
    delete bar;
}

}  // namespace
