// The setup page on the frame-buffer program: its four tabs tapped in turn,
// each showing its sheet (the Signal headings, the General tab's rows, the
// placeholder's title band), the Signal tab's arrows, a box that cannot
// open drawn as an empty frame, and the two refusal boxes of Auto-config,
// by screenshot regions.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDialog.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/setup/CGuiSpacer.h"
#include "module-ui/setup/CSignalSetup.h"
#include "module-ui/setup/tests/support/SetupTest.h"

#include <gtest/gtest.h>

namespace {

using blocktest::SWrite;
using guitest::CShot;
using guitest::inkBox;
using guitest::rgbOf;
using namespace blocktest::values;

bool empty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// Pixels of the rectangle that differ between two shots.
int changed(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

class SetupScreen : public setuptest::SetupScreen {
protected:
    // The page's client area on the screen.
    RECT SheetArea()
    {
        RECT rc{0, 0, 0, 0};
        Page()->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(Page()->getHwnd(), &left, &top);
        ClientToScreen(Page()->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }
    bool TapTab(int tabId)
    {
        int x = 0, y = 0;
        return TabCentre(tabId, &x, &y) && Tap(x, y);
    }
};

TEST_F(SetupScreen, TheFourTabsEachShowTheirSheet)
{
    ASSERT_NE(Open(), nullptr);
    const RECT area = SheetArea();
    ASSERT_FALSE(empty(area));
    CShot before = Shot();
    // Every tab shows its caption.
    for (int tab : {201, 202, 203, 204}) {
        SCOPED_TRACE(tab);
        int x = 0, y = 0;
        ASSERT_TRUE(TabCentre(tab, &x, &y));
        const RECT caption{x - 30, y - 8, x + 30, y + 8};
        EXPECT_GT(before.countOther(caption, before.at(x - 30, y - 8)), 10) << "no caption";
    }
    // The Signal sheet's TX heading: a dark blue band at the top of the left
    // column (a placeholder's title band lies there too; a grid's rows do not).
    const RECT band{area.left + 12, area.top + 12, (area.left + area.right) / 2 - 12, area.top + 14};
    EXPECT_EQ(0, before.countOther(band, rgbOf(PIXEL_darkblue)));

    // Rows of titles a grid sheet shows at least (the Measurements tab in
    // the Manual mode without the performance blocks: "Mode" and the
    // "Analysis" heading); 0 for the Signal sheet and a placeholder.
    const struct {
        int tab;
        int rows;
    } steps[] = {{203, 6}, {202, 1}, {204, 0}, {201, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tab);
        ASSERT_TRUE(TapTab(s.tab));
        ASSERT_EQ(s.tab, CurrentTab());
        const CShot now = Shot();
        EXPECT_GT(changed(before, now, area), 100) << "the sheet changed";
        if (s.rows > 0) {
            // The rows' titles in light white down the label column, no band.
            const RECT titles{area.left, area.top, (area.left + area.right) / 2, area.top + s.rows * 27};
            const RECT ink = inkBox(now, titles, rgbOf(PIXEL_lightwhite));
            EXPECT_FALSE(empty(ink));
            if (s.rows > 1) {
                EXPECT_GT(ink.bottom - ink.top, (s.rows - 2) * 27) << "the rows of titles";
            }
            EXPECT_GT(now.countOther(band, rgbOf(PIXEL_darkblue)), 0);
        } else if (s.tab == 204) {
            // Auto-config's own band, 30 pixels over the whole width, and
            // this build's "not available" line under it in black.
            const RECT top{area.left, area.top + 1, area.right, area.top + 3};
            EXPECT_EQ(0, now.countOther(top, rgbOf(PIXEL_darkblue)));
            const RECT line{area.left, area.top + 30, area.right, area.top + 60};
            EXPECT_GT(line.right - line.left, 0);
            EXPECT_GT((line.right - line.left) * 30 - now.countOther(line, rgbOf(PIXEL_black)), 50) << "a text";
        } else {
            EXPECT_EQ(0, now.countOther(band, rgbOf(PIXEL_darkblue)));
        }
        before = now;
    }
}

TEST_F(SetupScreen, AutoConfigShowsARefusalBoxOnOtnAndOn140M)
{
    const struct {
        const char* name;
        std::vector<SWrite> writes;
        const char* text;
    } cases[] = {
        {"OTN", {{ppParamRxLine, OTN}}, "Auto-config is not available in OTN mode"},
        {"140M", {{ppParamRxLine, PDH}, {ppParamRxPdhHiRate, HI_140M}}, "Auto-config is not available with 140M line"},
    };
    ASSERT_NE(Open(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_engine->Generic().Transaction(c.writes)) << m_engine->Generic().Refusal();
        const CShot before = Shot();
        ASSERT_TRUE(TapTab(204));
        CDialog* box = Popup(CBrennSetupPage::INFO_DIALOG_ID);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(c.text, InfoText());
        EXPECT_EQ(201, CurrentTab());
        RECT place{0, 0, 0, 0};
        box->getWindowRect(&place);
        ASSERT_FALSE(empty(place));
        const CShot shown = Shot();
        const int area = (place.right - place.left) * (place.bottom - place.top);
        EXPECT_GT(changed(before, shown, place), area / 4) << "the box is on the screen";
        ClosePopups();
        EXPECT_EQ(nullptr, Popup(CBrennSetupPage::INFO_DIALOG_ID));
    }
}

// The arrow between the hierarchy and interface boxes: light white rows,
// 20 pixels of shaft and a head 36 pixels wide at its base, the receiver's
// pointing down (shaft first) and the transmitter's up (apex first).
TEST_F(SetupScreen, TheSignalTabsArrowsPointAlongTheSignal)
{
    ASSERT_NE(Open(), nullptr);
    auto* signal = dynamic_cast<CSignalSetup*>(Page()->getSignalSetup());
    ASSERT_NE(signal, nullptr);
    const CShot shot = Shot();
    auto widths = [&](int slot) {
        std::vector<int> rows;
        CWnd* arrow = signal->getSeparate(slot);
        RECT rc{0, 0, 0, 0};
        arrow->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(arrow->getHwnd(), &left, &top);
        ClientToScreen(arrow->getHwnd(), &right, &bottom);
        for (int y = top; y < bottom; ++y) {
            const RECT row{left, y, right, y + 1};
            rows.push_back((right - left) - shot.countOther(row, rgbOf(PIXEL_lightwhite)));
        }
        return rows;
    };
    const std::vector<int> down = widths(5), up = widths(4);
    ASSERT_EQ(CGuiSpacer::HEIGHT, static_cast<int>(down.size()));
    ASSERT_EQ(CGuiSpacer::HEIGHT, static_cast<int>(up.size()));
    for (int y = 0; y < 4; ++y) {
        SCOPED_TRACE(y);
        EXPECT_NEAR(21, down[static_cast<size_t>(y)], 1) << "the shaft";
    }
    EXPECT_NEAR(37, down[4], 1) << "the head's base";
    EXPECT_LE(down.back(), 6) << "the apex below";
    EXPECT_LE(up.front(), 2) << "the apex above";
    EXPECT_NEAR(37, up[9], 1) << "the head's base";
    EXPECT_NEAR(21, up[10], 1) << "the shaft";
}

// A box that cannot open is its frame alone: no title, no summary inside
// the outline; the same box shows both once the signal contains SDH.
TEST_F(SetupScreen, AStructureBoxWithoutSdhIsAnEmptyFrame)
{
    enum { RX_HIER = 3, RX_STRUCT = 11 };
    ASSERT_TRUE(m_engine->Generic().Transaction({{ppParamRxLine, PDH}, {ppParamTxLine, PDH}}))
        << m_engine->Generic().Refusal();
    ASSERT_NE(Open(), nullptr);
    auto* signal = dynamic_cast<CSignalSetup*>(Page()->getSignalSetup());
    ASSERT_NE(signal, nullptr);
    // The pixels inside a box's outline that are not its fill.
    auto ink = [&](const CShot& shot, int slot) {
        CWnd* box = signal->getSeparate(slot);
        RECT rc{0, 0, 0, 0};
        box->getClientRect(&rc);
        int left = rc.left + 1, top = rc.top + 1, right = rc.right - 2, bottom = rc.bottom - 2;
        ClientToScreen(box->getHwnd(), &left, &top);
        ClientToScreen(box->getHwnd(), &right, &bottom);
        return shot.countOther(RECT{left, top, right, bottom}, rgbOf(PIXEL_lightwhite));
    };
    CShot shot = Shot();
    EXPECT_EQ(0, ink(shot, RX_STRUCT)) << "an empty frame";
    EXPECT_GT(ink(shot, RX_HIER), 20) << "an open box shows its title and summary";
    ASSERT_TRUE(m_engine->Generic().Transaction({{ppParamRxLine, SDH}, {ppParamTxLine, SDH}}))
        << m_engine->Generic().Refusal();
    signal->updateData();
    shot = Shot();
    EXPECT_GT(ink(shot, RX_STRUCT), 20) << "with SDH the box is drawn in full";
}

}  // namespace
