// The setup page on the frame-buffer program: its four tabs tapped in turn,
// each showing its sheet (the Signal headings, the General tab's rows, the
// placeholder's title band), the Signal tab's arrows, a box that cannot
// open drawn as an empty frame, every shown title within its label column,
// the two refusal boxes of Auto-config, and the structure diagram's boxes
// and lines with a tap on a box, by screenshot regions.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/setup/CGuiSpacer.h"
#include "module-ui/setup/CSignalSetup.h"
#include "module-ui/setup/CStructureBoxSetup.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CGuiParameterBox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// A box that cannot open shows only its title, in grey, and no summary; the
// same box shows both, in black, once the signal contains SDH.
TEST_F(SetupScreen, AStructureBoxWithoutSdhShowsOnlyItsTitleInGrey)
{
    enum { RX_HIER = 3, RX_STRUCT = 11 };
    ASSERT_TRUE(m_engine->Generic().Transaction({{ppParamRxLine, PDH}, {ppParamTxLine, PDH}}))
        << m_engine->Generic().Refusal();
    ASSERT_NE(Open(), nullptr);
    auto* signal = dynamic_cast<CSignalSetup*>(Page()->getSignalSetup());
    ASSERT_NE(signal, nullptr);
    // Inside a box's outline, on the screen.
    auto inside = [&](int slot) {
        CWnd* box = signal->getSeparate(slot);
        RECT rc{0, 0, 0, 0};
        box->getClientRect(&rc);
        int left = rc.left + 1, top = rc.top + 1, right = rc.right - 2, bottom = rc.bottom - 2;
        ClientToScreen(box->getHwnd(), &left, &top);
        ClientToScreen(box->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    };
    // The pixels inside a box's outline that are not its fill.
    auto ink = [&](const CShot& shot, int slot) { return shot.countOther(inside(slot), rgbOf(PIXEL_lightwhite)); };
    CShot shot = Shot();
    const int closed = ink(shot, RX_STRUCT);
    EXPECT_GT(closed, 20) << "its title";
    const RECT closedBox = inside(RX_STRUCT);
    int black = 0;
    for (int y = closedBox.top; y < closedBox.bottom; ++y)
        for (int x = closedBox.left; x < closedBox.right; ++x)
            black += shot.at(x, y) == rgbOf(PIXEL_black) ? 1 : 0;
    EXPECT_EQ(0, black) << "grey, not the black of an open box";
    EXPECT_GT(ink(shot, RX_HIER), 20) << "an open box shows its title and summary";
    ASSERT_TRUE(m_engine->Generic().Transaction({{ppParamRxLine, SDH}, {ppParamTxLine, SDH}}))
        << m_engine->Generic().Refusal();
    signal->updateData();
    shot = Shot();
    EXPECT_GT(ink(shot, RX_STRUCT), closed) << "with SDH the box is drawn in full";
}

// The receiver's diagram over the test's own objects in the second port's
// slots (no rules: every other choice is allowed), VC-12 in an AU-4 with
// TUG-3, TUG-2 and TU-12 lit: every box at its place in its state's colour
// and outlined, each straight line across in the colour of the lower state
// of its ends; a tap on the allowed VC4 box makes it the mapping, and the
// refresh that follows turns it and its line yellow.
TEST_F(SetupScreen, TheStructureDiagramsBoxesAndLinesAreOnTheScreen)
{
    enum { AU4 = 1, VC4 = 4, VC12 = 2 };
    enum { VC4_BOX = 5 };
    constexpr int N = CGuiParameterBox::NOT_ALLOWED, A = CGuiParameterBox::ALLOWED, C = CGuiParameterBox::CURRENT;
    signaltest::CSlotObjects objects;
    objects.Bool(ppParamSonetMode, false);
    objects.Enum(ppParamRxSdhAuType, 2, AU4);
    CEnumParameter* vc = objects.Enum(ppParamRxSdhVcType, 7, VC12);
    const std::pair<CBoolParameter**, bool> labels[] = {{ppParamRxSdhContains, true}, {ppParamRxSdhTu3Lp, true},
                                                        {ppParamRxSdhTu3, false},     {ppParamRxSdhContainsLom, true},
                                                        {ppParamRxSdhTu12, true},     {ppParamRxSdhTu11, false}};
    for (const auto& l : labels)
        objects.Bool(l.first, l.second);
    CStructureBoxSetup page(signaltest::kPort, true);
    ASSERT_EQ(1, page.createWindow(0, 0, 500, 340, 41545, m_frame, WS_VISIBLE, 0));
    auto onScreen = [&page](POINT p) {
        int x = p.x, y = p.y;
        ClientToScreen(page.getHwnd(), &x, &y);
        return POINT{x, y};
    };
    auto colour = [](int state) { return rgbOf(CGuiParameterBox::stateColour(state)); };
    // The boxes' states in table order; the straight lines across by index.
    using SLines = std::vector<std::pair<int, int>>;
    auto check = [&](const CShot& shot, const std::vector<int>& states, const SLines& lines) {
        for (int i = 0; i < CStructureDiagramPage::BOXES; ++i) {
            CGuiParameterBox* box = page.getBox(i);
            ASSERT_NE(nullptr, box);
            SCOPED_TRACE(box->getTitle());
            RECT rc{0, 0, 0, 0};
            box->getWindowRect(&rc);
            const POINT tl = onScreen(POINT{rc.left, rc.top}), br = onScreen(POINT{rc.right, rc.bottom});
            EXPECT_EQ(75, br.x - tl.x);
            EXPECT_EQ(30, br.y - tl.y);
            const guitest::SRgb fill = colour(states[static_cast<size_t>(i)]);
            EXPECT_EQ(fill, shot.at(tl.x + 3, tl.y + 3));
            EXPECT_EQ(fill, shot.at(br.x - 4, br.y - 4));
            EXPECT_EQ(rgbOf(PIXEL_black), shot.at(tl.x, tl.y + 2)) << "the outline";
            EXPECT_GT(shot.countOther(RECT{tl.x + 3, tl.y + 3, br.x - 3, br.y - 3}, fill), 10) << "the title";
        }
        for (const auto& l : lines) {
            CGuiParameterBoxConnector* line = page.getLine(l.first);
            ASSERT_NE(nullptr, line);
            SCOPED_TRACE(std::string(line->getFirst()->getTitle()) + ">" + line->getSecond()->getTitle());
            const POINT a = CGuiParameterBoxConnector::edgePoint(line->getFirst(), line->getFirstEdge());
            const POINT b = CGuiParameterBoxConnector::edgePoint(line->getSecond(), line->getSecondEdge());
            ASSERT_EQ(a.y, b.y);
            const POINT mid = onScreen(POINT{(a.x + b.x) / 2, a.y});
            EXPECT_EQ(colour(l.second), shot.at(mid.x, mid.y));
        }
    };
    // Yellow, light and dark grey lines: TUG-2 to TU-12 and TU-12 to VC12 on
    // the mapping's path, AU-4-x to VC4 and AU-3 to VC3 allowed, TUG-3 to
    // the unlit TU-3 and TU-11 to VC11 not.
    check(Shot(), {C, C, A, A, A, A, C, N, A, C, C, C, N, A}, {{4, A}, {6, N}, {8, A}, {11, C}, {12, C}, {14, N}});

    RECT vc4{0, 0, 0, 0};
    page.getBox(VC4_BOX)->getWindowRect(&vc4);
    const POINT centre = onScreen(POINT{(vc4.left + vc4.right) / 2, vc4.top + 5});
    ASSERT_TRUE(Tap(centre.x, centre.y));
    EXPECT_EQ(VC4, vc->Read(0));
    page.onCommand(0, UICODE_CHANGED, nullptr);
    check(Shot(), {C, C, A, A, A, C, C, N, A, C, C, A, N, A}, {{4, C}, {6, N}, {8, A}, {11, C}, {12, A}, {14, N}});
    page.destroyWindow(0);
    kit_test_pump();
}

// The SONET tree on the screen: the ten boxes at their places in their
// states' colours, nothing where the SDH-only boxes stand, and the VT
// lines dark while no VT path is lit (STS-3c the mapping).
TEST_F(SetupScreen, TheSonetDiagramShowsItsTenBoxesAtTheirPlaces)
{
    enum { VC4 = 4 };
    constexpr int N = CGuiParameterBox::NOT_ALLOWED, A = CGuiParameterBox::ALLOWED, C = CGuiParameterBox::CURRENT;
    constexpr int ABSENT = -1;
    signaltest::CSlotObjects objects;
    objects.Bool(ppParamSonetMode, true);
    objects.Enum(ppParamRxSdhVcType, 7, VC4);
    for (const auto& l : {std::make_pair(ppParamRxSdhContains, true), std::make_pair(ppParamRxSdhContainsLom, false),
                          std::make_pair(ppParamRxSdhTu12, false), std::make_pair(ppParamRxSdhTu11, false)})
        objects.Bool(l.first, l.second);
    CStructureBoxSetup page(signaltest::kPort, true);
    ASSERT_EQ(1, page.createWindow(0, 0, 500, 340, 41545, m_frame, WS_VISIBLE, 0));
    auto onScreen = [&page](int x, int y) {
        ClientToScreen(page.getHwnd(), &x, &y);
        return POINT{x, y};
    };
    const CShot shot = Shot();
    // The places of the box table, in its order.
    const POINT places[] = {{70, 170},  {155, 130}, {155, 210}, {410, 50},  {410, 90},  {410, 130}, {240, 170},
                            {325, 170}, {410, 210}, {240, 250}, {325, 250}, {410, 250}, {325, 290}, {410, 290}};
    const int states[] = {C, ABSENT, ABSENT, A, A, C, ABSENT, ABSENT, A, N, N, A, N, A};
    for (int i = 0; i < CStructureDiagramPage::BOXES; ++i) {
        SCOPED_TRACE(i);
        const POINT tl = onScreen(places[i].x, places[i].y);
        if (states[i] == ABSENT) {
            // Lines may cross the place; no outline or title is there.
            const RECT place{tl.x, tl.y, tl.x + 75, tl.y + 30};
            EXPECT_EQ(nullptr, page.getBox(i));
            EXPECT_EQ(75 * 30, shot.countOther(place, rgbOf(PIXEL_black))) << "no box here";
            continue;
        }
        const guitest::SRgb fill = rgbOf(CGuiParameterBox::stateColour(states[i]));
        EXPECT_EQ(fill, shot.at(tl.x + 3, tl.y + 3));
        EXPECT_EQ(fill, shot.at(tl.x + 71, tl.y + 26));
        EXPECT_EQ(rgbOf(PIXEL_black), shot.at(tl.x, tl.y + 2)) << "the outline";
    }
    // VT-GRP to VT-2, VT-2 to VT-2 and VT-1.5 to VT1.5, at their midpoints.
    for (const POINT& mid : {POINT{320, 265}, POINT{405, 265}, POINT{405, 305}}) {
        const POINT at = onScreen(mid.x, mid.y);
        EXPECT_EQ(rgbOf(CGuiParameterBox::stateColour(N)), shot.at(at.x, at.y)) << mid.x << "," << mid.y;
    }
    page.destroyWindow(0);
    kit_test_pump();
}

// A widget's title and the width it takes in its window's font, and the
// box the title is drawn in: the label column, two pixels in from each side.
struct SLabel {
    std::string title;
    int width;
    int box;
};

void ShownLabels(HWND parent, std::vector<SLabel>* out)
{
    for (HWND c = GetNextChild(parent, 0); c != 0 && c != HWND_INVALID; c = GetNextChild(parent, c)) {
        auto* o = dynamic_cast<CGuiObject*>(CWnd::fromHwnd(c));
        if (o && o->getTitle() && *o->getTitle() && IsWindowVisible(c)) {
            HDC dc = GetClientDC(c);
            SIZE size{0, 0};
            GetTextExtent(dc, o->getTitle(), -1, &size);
            ReleaseDC(dc);
            out->push_back({o->getTitle(), static_cast<int>(size.cx), o->getLabelWidth() - 4});
        }
        ShownLabels(c, out);
    }
}

// Every titled row and box of the Signal, Measurements and General tabs:
// its title fits its label column in the font its window draws with.
TEST_F(SetupScreen, EveryShownTitleFitsItsLabelColumn)
{
    ASSERT_NE(Open(), nullptr);
    for (int tab : {201, 202, 203}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(TapTab(tab));
        ASSERT_EQ(tab, CurrentTab());
        std::vector<SLabel> labels;
        ShownLabels(Page()->getHwnd(), &labels);
        EXPECT_GE(labels.size(), 2u) << "titled rows on the sheet";
        for (const SLabel& l : labels) {
            SCOPED_TRACE(l.title);
            EXPECT_LE(l.width, l.box);
        }
    }
}

}  // namespace
