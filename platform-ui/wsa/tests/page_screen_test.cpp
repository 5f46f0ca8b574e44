// The analyser page on a frame buffer of its own: after a tap on "Planar" the
// page frame holds one black view with its white frame and dashed grid, the side panel its
// dark grey with the inspector's box, and the tool box only its three view
// buttons, by regions of the screenshot.
#include "platform-ui/wsa/KestaWSAEngine.h"
#include "platform-ui/wsa/tests/support/WsaPageTest.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/CToolBox.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace wsatest;

namespace {

class WsaPageScreen : public WsaPageTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_mode = "silent";
        WsaPageTest::SetUp();
    }
    // A rectangle of window w's client area on the screen.
    static RECT onScreen(CWnd* w, const RECT& rc)
    {
        int x = 0, y = 0;
        ClientToScreen(w->getHwnd(), &x, &y);
        return RECT{x + rc.left, y + rc.top, x + rc.right, y + rc.bottom};
    }
    // A child's whole area on the screen.
    static RECT childOnScreen(CWnd* parent, int id)
    {
        CWnd* w = parent->getChild(id);
        RECT rc{};
        if (!w)
            return rc;
        w->getClientRect(&rc);
        return onScreen(w, RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top});
    }
    static int area(const RECT& rc) { return (rc.right - rc.left) * (rc.bottom - rc.top); }
};

TEST_F(WsaPageScreen, PlanarAloneAfterATapOnItsTool)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    pump();
    const RECT planar = childOnScreen(box, 30507);
    ASSERT_GT(area(planar), 0);
    ASSERT_TRUE(m_screen->input("tap " + std::to_string((planar.left + planar.right) / 2) + " " +
                                    std::to_string((planar.top + planar.bottom) / 2),
                                MSG_LBUTTONUP));
    settle();
    ASSERT_TRUE(p->planar() && !p->topographic());

    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const guitest::SRgb black = guitest::rgbOf(PIXEL_black), white = guitest::rgbOf(PIXEL_lightwhite),
                        grey = guitest::rgbOf(PIXEL_darkgray);
    EXPECT_GT(shot.countOther(RECT{0, 0, 800, 460}, black), 0) << "something on the screen";
    // The main view 50, 24 to the 2.4 GHz band's 473, 324.
    // Black between the dashed grid lines (every 47 px across, 30 px down).
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{52, 26, 96, 53}), black)) << "the view's inside";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{99, 296, 143, 323}), black)) << "the view's inside";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{52, 24, 472, 25}), white)) << "its top edge";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{50, 30, 51, 320}), white)) << "its left edge";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{52, 130, 96, 140}), black)) << "no second view";
    // The side panel 508, 24 to 656, 324: grey above the hint, the box's black frame.
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{509, 25, 655, 40}), grey)) << "the panel above the hint";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{520, 124, 640, 125}), black)) << "the inspector box's top";

    // The hidden tools show the tool box's own background; the shown ones do not.
    const RECT below = childOnScreen(box, 30504);
    ASSERT_GT(area(below), 0);
    const guitest::SRgb background = shot.at((below.left + below.right) / 2, below.bottom + 20);
    for (int id : {30505, 30502, 30503, 30504})
        EXPECT_EQ(0, shot.countOther(childOnScreen(box, id), background)) << id << " hidden";
    for (int id : {30501, 30507, 30506})
        EXPECT_GT(shot.countOther(childOnScreen(box, id), background), area(childOnScreen(box, id)) / 2)
            << id << " shown";
}

// One fixed store: 72 seconds of one sweep each, a triangle of levels that
// moves by a bin a second, with a little spread.
void fillStore(CKestaWSA* p)
{
    wsa::CRecordReader none;
    const int words = 423 * (s_band == 1 ? 2 : 1);
    for (int s = 1; s <= 72; ++s) {
        p->store().receive(none, -1, nullptr);
        wsa::SRecord rec{};
        rec.type = wsa::TYPE_SAMPLES;
        rec.count = words;
        for (int w = 0; w < words; ++w)
            rec.v[w] = -(40 + std::abs((w + s) % 120 - 60) + (w * 13 + s * 7) % 6);
        p->store().sampleStep(rec);
    }
}

// Each view alone and the combined view in both bands, from the same store,
// against the screenshots under tests/data (the view area of the page: the
// grids, their labels and the legend strips). WSA_WRITE_REFERENCES=1 writes
// the screenshots instead.
TEST_F(WsaPageScreen, EachViewMatchesItsReference)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    const bool write = std::getenv("WSA_WRITE_REFERENCES") != nullptr;
    struct View {
        const char* name;
        int command;
    } views[] = {{"combined", 30501}, {"planar", 30507}, {"topographic", 30506}, {"spectral", 30505}};
    for (int band : {0, 1}) {
        if (band == 1) {
            p->onCommand(CKestaWSA::IDC_BAND5, 0, nullptr);
            p->closePopupDialog(CKestaWSA::IDD_INFO, 0);  // "Configuring"
        }
        settle();
        fillStore(p);
        for (const View& v : views) {
            const std::string name = std::string("wsa-") + (band ? "5g-" : "2g4-") + v.name + ".png";
            SCOPED_TRACE(name);
            p->onCommand(v.command, 0, nullptr);
            settle();
            const std::string ref = std::string(WSA_TEST_DATA) + "/" + name;
            if (write) {
                pump();
                ASSERT_TRUE(m_screen->control("dump " + ref));
                ASSERT_TRUE(guitest::pumpUntil([&] { return guitest::exists(ref); }));
                continue;
            }
            guitest::CShot shot, expected;
            ASSERT_TRUE(m_screen->dump(&shot));
            ASSERT_TRUE(guitest::readPng(ref, &expected));
            ASSERT_EQ(expected.width, shot.width);
            const RECT area = onScreen(p, RECT{0, 0, 506, 400});
            int differ = 0;
            for (int y = area.top; y < std::min<int>(area.bottom, static_cast<int>(shot.height)); ++y)
                for (int x = area.left; x < area.right; ++x)
                    differ += shot.at(x, y) == expected.at(x, y) ? 0 : 1;
            EXPECT_EQ(0, differ);
            // The legend strips: the topographic one above its view, the
            // spectral one down to the view's bottom. Above a single view the
            // trace toggles' row covers the strip's weaker half.
            const RECT& rc = p->viewRect(p->topographic() && p->planar() ? 2 : 0);
            const int x0 = rc.left + (rc.right - rc.left - 240) / 2;
            const RECT strip = onScreen(p, RECT{x0 + 1, rc.top - 8, x0 + 2, rc.top - 7});
            if (p->topographic() || p->spectral()) {
                EXPECT_EQ(guitest::rgbOf(p->views().colour(239)), shot.at(strip.left + 239, strip.top)) << "entry 239";
            }
            if (p->topographic() && p->planar()) {
                EXPECT_EQ(guitest::rgbOf(p->views().colour(0)), shot.at(strip.left, strip.top)) << "entry 0";
            }
            if (p->spectral()) {
                const RECT down = onScreen(p, RECT{x0 + 240, rc.bottom - 100, 0, 0});
                EXPECT_EQ(guitest::rgbOf(p->views().colour(239)), shot.at(down.left, down.top)) << "down the view";
            }
        }
    }
}

}  // namespace
