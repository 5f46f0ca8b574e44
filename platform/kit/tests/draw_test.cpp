// Primitives on memory contexts, checked pixel by pixel.
#include "platform/kit/tests/support/DrawHelpers.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>
#include <utility>

using namespace kittest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Returns a set, so two drawings compare equal whenever the same pixels carry exactly `ink`,
// whatever order they were drawn in. Pixels of another colour are left out, which lets a test pick
// one layer out of several.
Pixels inked(HDC hdc, gal_pixel ink = kBlack)
{
    Pixels out;
    // The capabilities give the highest coordinate, not the size: a context 31 wide reports 30, so
    // one is added before looping.
    int w = GetGDCapability(hdc, GDCAP_MAXX) + 1, h = GetGDCapability(hdc, GDCAP_MAXY) + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (GetPixel(hdc, x, y) == ink)
                out.insert({x, y});
    return out;
}

TEST(KitDraw, LinesDrawBothEndPointsAndMoveThePen)
{
    MemDc dc(7, 4);
    // Six columns over three rows: y is x * 2 / 5 rounded, which gives 0, 0, 1, 1, 2, 2 for x from
    // 0 to 5.
    LineEx(dc, 0, 0, 5, 2);
    EXPECT_THAT(picture(dc, 0, 0, 7, 4), ElementsAre("##.....", "..##...", "....##.", "......."));

    dc.clear(kWhite);
    MoveTo(dc, 6, 0);
    LineTo(dc, 6, 3);
    // Starts where the previous LineTo ended. The bottom row is inked from 3 to 6 only if that
    // call left the pen at (6, 3).
    LineTo(dc, 3, 3);
    // Equal end points still ink one pixel.
    LineEx(dc, 0, 0, 0, 0);
    EXPECT_THAT(picture(dc, 0, 0, 7, 4), ElementsAre("#.....#", "......#", "......#", "...####"));
    // The line drawn the other way round covers the same pixels.
    dc.clear(kWhite);
    LineEx(dc, 5, 2, 0, 0);
    EXPECT_THAT(picture(dc, 0, 0, 7, 4), ElementsAre("##.....", "..##...", "....##.", "......."));
}

TEST(KitDraw, RectangleIsInclusiveAndFillBoxIsExact)
{
    MemDc dc(6, 5);
    Rectangle(dc, 4, 3, 1, 1);  // corners in any order
    EXPECT_THAT(picture(dc, 0, 0, 6, 5), ElementsAre("......", ".####.", ".#..#.", ".####.", "......"));
    dc.clear(kWhite);
    SetBrushColor(dc, kBlack);
    // Takes a width and a height, not a second corner: 3 by 2 from (1, 1) covers columns 1 to 3
    // and rows 1 to 2.
    FillBox(dc, 1, 1, 3, 2);
    FillBox(dc, 5, 0, 0, 5);  // nothing
    // A negative height draws nothing either, so column 5 has to stay blank.
    FillBox(dc, 5, 0, 1, -1);
    EXPECT_THAT(picture(dc, 0, 0, 6, 5), ElementsAre("......", ".###..", ".###..", "......", "......"));
}

TEST(KitDraw, PenTypesDashesAndWidth)
{
    struct Case {
        int type;
        // Lengths in pixels, alternately drawn and skipped, beginning with drawn.
        std::vector<unsigned char> dashes;
        // How far into the pattern the line starts. With {1, 2} and 1 the drawn pixel is already
        // past, so ink first shows at x = 2, then at 5 and 8.
        int offset;
        const char* ink;   // pen colour
        const char* back;  // background colour (double dash)
    };
    // A solid pen ignores the dash list. On-off dashes leave their gaps untouched, so the red
    // picture stays empty although the background colour is red; double dashes paint the gaps with
    // it.
    const Case cases[] = {
        {PT_SOLID, {1, 2}, 0, "##########", ".........."},
        {PT_ON_OFF_DASH, {1, 2}, 0, "#..#..#..#", ".........."},
        {PT_ON_OFF_DASH, {1, 2}, 1, "..#..#..#.", ".........."},
        {PT_ON_OFF_DASH, {1, 1}, 0, "#.#.#.#.#.", ".........."},
        {PT_ON_OFF_DASH, {3}, 0, "###...###.", ".........."},  // odd list repeats
        {PT_DOUBLE_DASH, {2, 1}, 0, "##.##.##.#", "..#..#..#."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ink);
        // A new context per case keeps the pen settings of one case out of the next.
        MemDc dc(10, 1);
        SetBkColor(dc, kRed);
        SetPenType(dc, c.type);
        SetPenDashes(dc, c.offset, c.dashes.data(), static_cast<int>(c.dashes.size()));
        LineEx(dc, 0, 0, 9, 0);
        EXPECT_THAT(picture(dc, 0, 0, 10, 1), ElementsAre(c.ink));
        EXPECT_THAT(picture(dc, 0, 0, 10, 1, kRed), ElementsAre(c.back));
    }

    MemDc dc(7, 5);
    EXPECT_EQ(1, SetPenWidth(dc, 3));
    // The pen of width 3 spreads the line over rows 1 to 3 but does not lengthen it: the columns
    // are still 1 to 5.
    LineEx(dc, 1, 2, 5, 2);
    // With the wide pen a single point becomes a 3 by 3 square around it, of which only (0, 0) to
    // (1, 1) lies on the context.
    LineEx(dc, 0, 0, 0, 0);
    EXPECT_THAT(picture(dc, 0, 0, 7, 5), ElementsAre("##.....", "######.", ".#####.", ".#####.", "......."));
}

TEST(KitDraw, WideRectangleHasSquareCorners)
{
    MemDc dc(8, 8);
    SetPenWidth(dc, 2);
    // Width 2 adds the pixel to the right of or below the nominal line, so the outline runs from 2
    // to 6 and leaves one hole at (4, 4). The corner at (6, 6) must be filled as well.
    Rectangle(dc, 2, 2, 5, 5);
    EXPECT_THAT(picture(dc, 0, 0, 8, 8), ElementsAre("........", "........", "..#####.", "..#####.", "..##.##.",
                                                     "..#####.", "..#####.", "........"));
}

TEST(KitDraw, DottedLinesTakeEveryOtherPixel)
{
    MemDc dc(7, 7);
    DrawHVDotLine(dc, 0, 0, 7, TRUE);
    // The dots count from the line's own start, not from even coordinates in general: five pixels
    // down from row 2 ink rows 2, 4 and 6.
    DrawHVDotLine(dc, 6, 2, 5, FALSE);
    EXPECT_THAT(picture(dc, 0, 0, 7, 7),
                ElementsAre("#.#.#.#", ".......", "......#", ".......", "......#", ".......", "......#"));
}

TEST(KitDraw, CircleOutlineAndFill)
{
    MemDc dc(7, 7);
    Circle(dc, 3, 3, 2);
    EXPECT_THAT(picture(dc, 0, 0, 7, 7),
                ElementsAre(".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."));
    dc.clear(kWhite);
    SetBrushColor(dc, kBlack);
    // Covers the outline's pixels too, so the filled shape has the same silhouette as Circle with
    // the same radius.
    FillCircle(dc, 3, 3, 2);
    EXPECT_THAT(picture(dc, 0, 0, 7, 7),
                ElementsAre(".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."));
    dc.clear(kWhite);
    // Separate radii, 3 across and 1 down: columns 0 to 6, rows 2 to 4.
    Ellipse(dc, 3, 3, 3, 1);
    EXPECT_THAT(picture(dc, 0, 0, 7, 7),
                ElementsAre(".......", ".......", ".#####.", "#.....#", ".#####.", ".......", "......."));
}

// Quadrant q (0 top-right, 1 top-left, 2 bottom-left, 3 bottom-right) of an
// offset from the centre, axes belonging to both neighbours.
bool inQuadrant(int q, int dx, int dy)
{
    // y grows downwards, so the top quadrants have dy <= 0. An offset of 0 passes on both sides of
    // an axis, and the centre lies in all four quadrants.
    switch (q) {
    case 0: return dx >= 0 && dy <= 0;
    case 1: return dx <= 0 && dy <= 0;
    case 2: return dx <= 0 && dy >= 0;
    default: return dx >= 0 && dy >= 0;
    }
}

TEST(KitDraw, ArcsCoverExactlyTheirQuadrant)
{
    // The circle spans 5 to 25 in a context of 31, so no part of it is clipped.
    const int c = 15, r = 10;
    MemDc full(31, 31);
    Circle(full, c, c, r);
    // The blue fill covers the black outline as well, so `full` supplies only the disc. The
    // outline has to be read from the separate `ring` context.
    SetBrushColor(full, kBlue);
    FillCircle(full, c, c, r);
    Pixels circle, disc = inked(full, kBlue);
    MemDc ring(31, 31);
    Circle(ring, c, c, r);
    circle = inked(ring);
    // With an empty circle the arc comparisons below could succeed without anything being drawn.
    ASSERT_FALSE(circle.empty());

    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        Pixels wantArc, wantPie;
        for (auto p : circle)
            if (inQuadrant(q, p.first - c, p.second - c))
                wantArc.insert(p);
        for (auto p : disc)
            if (inQuadrant(q, p.first - c, p.second - c))
                wantPie.insert(p);

        MemDc arc(31, 31);
        // 5760 is a quarter turn, four of them making the 23040 used below. Angles start at the
        // right and run counterclockwise: q = 1 covers 5760 to 11520, the top-left quarter.
        CircleArc(arc, c, c, r, q * 5760, 5760);
        EXPECT_EQ(wantArc, inked(arc));
        // The same quarter swept the other way.
        MemDc back(31, 31);
        CircleArc(back, c, c, r, (q + 1) * 5760, -5760);
        EXPECT_EQ(wantArc, inked(back));

        MemDc pie(31, 31);
        SetBrushColor(pie, kBlack);
        // Takes the bounding box instead of centre and radius: left and top 5, size 21, because
        // the centre pixel adds one to twice the radius.
        FillArcEx(pie, c - r, c - r, 2 * r + 1, 2 * r + 1, q * 5760, 5760);
        EXPECT_EQ(wantPie, inked(pie));
    }
    MemDc whole(31, 31);
    SetBrushColor(whole, kBlack);
    // A full turn gives the whole disc, wherever it starts.
    FillArcEx(whole, c - r, c - r, 2 * r + 1, 2 * r + 1, 1000, 23040);
    EXPECT_EQ(disc, inked(whole));
}

TEST(KitDraw, PolygonFillsItsOutlineToo)
{
    MemDc dc(7, 5);
    SetBrushColor(dc, kBlack);
    POINT tri[] = {{0, 0}, {6, 0}, {3, 3}};
    EXPECT_TRUE(FillPolygon(dc, tri, 3));
    EXPECT_THAT(picture(dc, 0, 0, 7, 5), ElementsAre("#######", ".#####.", "..###..", "...#...", "......."));
    // Fewer than three points, or no array at all, is reported as failure.
    EXPECT_FALSE(FillPolygon(dc, tri, 2));
    EXPECT_FALSE(FillPolygon(dc, nullptr, 3));
}

TEST(KitDraw, FloodFillStaysInsideFourConnectedArea)
{
    MemDc dc(8, 6);
    Rectangle(dc, 0, 0, 4, 4);
    SetPixel(dc, 6, 1, kBlack);
    SetPixel(dc, 5, 0, kBlack);  // diagonal neighbours only: no path out
    SetBrushColor(dc, kRed);
    EXPECT_TRUE(FloodFill(dc, 2, 2));
    EXPECT_THAT(picture(dc, 0, 0, 8, 6, kRed),
                ElementsAre("........", ".###....", ".###....", ".###....", "........", "........"));
    // Filling the outside reaches round everything but the enclosed box.
    SetBrushColor(dc, kBlue);
    EXPECT_TRUE(FloodFill(dc, 7, 5));
    // Of 48 pixels, 25 belong to the box with its red inside and 2 are the single black ones. The
    // other 21 must all be reached.
    EXPECT_EQ(8 * 6 - 25 - 2, countPixels(dc, kBlue));
    EXPECT_FALSE(FloodFill(dc, 20, 20)) << "outside the context";
}

TEST(KitDraw, ThreeDFrameColours)
{
    MemDc dc(6, 6);
    // The far corner (5, 5) is part of the frame. Two rings of one pixel surround the fill, and
    // the corners (5, 0) and (0, 5) take the colour of the right and bottom sides.
    Draw3DThickFrameEx(dc, 0, 0, 0, 5, 5, DF_3DBOX_PRESSED | DF_3DBOX_FILL, kRed);
    struct Px {
        int x, y;
        gal_pixel want;
    };
    const Px sunken[] = {
        {0, 0, PIXEL_darkgray},   {4, 0, PIXEL_darkgray},   {0, 4, PIXEL_darkgray}, {5, 0, PIXEL_lightwhite},
        {0, 5, PIXEL_lightwhite}, {5, 5, PIXEL_lightwhite}, {1, 1, PIXEL_black},    {3, 1, PIXEL_black},
        {4, 1, PIXEL_lightgray},  {4, 4, PIXEL_lightgray},  {2, 2, kRed},           {3, 3, kRed},
    };
    for (const Px& p : sunken)
        EXPECT_EQ(p.want, GetPixel(dc, p.x, p.y)) << p.x << "," << p.y;
    // Drawn over the first frame on purpose: the red left in the middle shows that the inside is
    // not touched.
    Draw3DThickFrameEx(dc, 0, 0, 0, 5, 5, DF_3DBOX_NORMAL, 0);
    EXPECT_EQ(PIXEL_lightwhite, GetPixel(dc, 0, 0));
    EXPECT_EQ(PIXEL_darkgray, GetPixel(dc, 5, 5));
    EXPECT_EQ(PIXEL_lightgray, GetPixel(dc, 1, 1));
    EXPECT_EQ(PIXEL_black, GetPixel(dc, 4, 4));
    EXPECT_EQ(kRed, GetPixel(dc, 2, 2)) << "not filled without DF_3DBOX_FILL";
}

// Each primitive reaching past one edge of the clip: only the inside changes.
TEST(KitDraw, ClippingAtEveryEdge)
{
    // Right and bottom are exclusive, so columns 2 to 7 and rows 3 to 8 may change.
    const RECT clip{2, 3, 8, 9};  // inside a 10 x 12 context
    struct Edge {
        const char* name;
        int x, y;  // a point just outside that edge, beside the middle of it
    };
    const Edge edges[] = {{"left", 0, 6}, {"right", 9, 6}, {"top", 5, 1}, {"bottom", 5, 11}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        MemDc dc(10, 12);
        SelectClipRect(dc, &clip);
        SetBrushColor(dc, kBlack);
        // The line starts inside and the circle of radius 3 reaches back over the edge, so both
        // leave ink. The box and the small disc lie wholly outside and must add none.
        LineEx(dc, 5, 6, e.x, e.y);
        FillBox(dc, e.x - 1, e.y - 1, 3, 3);
        Circle(dc, e.x, e.y, 3);
        FillCircle(dc, e.x, e.y, 1);
        BOOL inside = TRUE;
        bool any = false;
        for (auto p : inked(dc)) {
            inside = inside && p.first >= clip.left && p.first < clip.right && p.second >= clip.top &&
                     p.second < clip.bottom;
            any = true;
        }
        // Without any ink the check on `inside` would hold trivially.
        EXPECT_TRUE(any);
        EXPECT_TRUE(inside);
    }
    // The context's own edges clip without a clip rectangle, and far-away
    // coordinates cost nothing.
    MemDc dc(10, 12);
    SetBrushColor(dc, kBlack);
    FillBox(dc, -5, -5, 1000, 1000);
    EXPECT_EQ(120, countPixels(dc, kBlack));
    dc.clear(kWhite);
    LineEx(dc, INT_MIN / 2, 4, INT_MAX / 2, 4);
    // The ends are 4000000000 apart, more than a 32-bit int holds. The line must still pass
    // through (0, 0) and (9, 9).
    LineEx(dc, -2000000000, -2000000000, 2000000000, 2000000000);
    Circle(dc, 5, 5, 100000);
    // Here position plus size exceeds INT_MAX; a wrapped sum could put the box back on the
    // context.
    FillBox(dc, INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX);
    Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Draw3DThickFrameEx(dc, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, DF_3DBOX_NORMAL, 0);
    FillArcEx(dc, INT_MAX - 1, INT_MAX - 1, 1000, 1000, 0, 5760);
    // The start is an even number, so the dots fall on even columns. The diagonal crosses this row
    // at (6, 6), which is a dot anyway.
    DrawHVDotLine(dc, INT_MIN / 2, 6, INT_MAX, TRUE);
    EXPECT_THAT(picture(dc, 0, 4, 10, 1), ElementsAre("##########"));
    EXPECT_THAT(picture(dc, 0, 6, 10, 1), ElementsAre("#.#.#.#.#."));
    EXPECT_EQ(kBlack, GetPixel(dc, 9, 9));
    EXPECT_EQ(kBlack, GetPixel(dc, 0, 0));
    EXPECT_EQ(0u, GetPixel(dc, -1, 0));
    EXPECT_EQ(0u, GetPixel(dc, 10, 0));
}

TEST(KitDraw, BitBltCopiesWithRopAndClipsBothSides)
{
    MemDc src(4, 3), dst(6, 5);
    SetPixel(src, 0, 0, kRed);
    SetPixel(src, 3, 2, kBlue);
    dst.clear(kBlack);
    // The whole 4 by 3 source moves by (1, 1), so its last pixel (3, 2) arrives at (4, 3) and
    // column 5 keeps its black.
    BitBlt(src, 0, 0, 0, 0, dst, 1, 1, ROP_SET);  // sizes 0: to the source's edge
    EXPECT_EQ(kRed, GetPixel(dst, 1, 1));
    EXPECT_EQ(kBlue, GetPixel(dst, 4, 3));
    EXPECT_EQ(kWhite, GetPixel(dst, 2, 1));
    EXPECT_EQ(kBlack, GetPixel(dst, 5, 4));
    EXPECT_EQ(kBlack, GetPixel(dst, 0, 0));

    // Source rectangle hanging off the source, destination off the destination.
    dst.clear(kBlack);
    BitBlt(src, -2, -1, 10, 10, dst, 1, 0, ROP_SET);
    EXPECT_EQ(kRed, GetPixel(dst, 1 + 2, 0 + 1)) << "pixel (0, 0) lands 2, 1 further on";
    EXPECT_EQ(kBlack, GetPixel(dst, 1, 0)) << "nothing from outside the source";
    EXPECT_EQ(kWhite, GetPixel(dst, 5, 3)) << "the source's last column, cut by the destination";

    dst.clear(kWhite);
    BitBlt(src, 0, 0, 1, 1, dst, 0, 0, ROP_XOR);
    EXPECT_EQ(kWhite ^ kRed, GetPixel(dst, 0, 0));
    // Works on the result of the XOR above, so the order of these two copies matters.
    BitBlt(src, 0, 0, 1, 1, dst, 0, 0, ROP_AND);
    EXPECT_EQ((kWhite ^ kRed) & kRed, GetPixel(dst, 0, 0));

    // Overlapping copy inside one context.
    MemDc one(6, 1);
    for (int x = 0; x < 6; ++x)
        SetPixel(one, x, 0, static_cast<gal_pixel>(x + 1));
    // Source and destination share columns 2 and 3. A plain left-to-right copy would read pixels
    // it had already overwritten and end in 1 2 1 2 1 2.
    BitBlt(one, 0, 0, 4, 1, one, 2, 0, ROP_SET);
    std::vector<gal_pixel> row;
    for (int x = 0; x < 6; ++x)
        row.push_back(GetPixel(one, x, 0));
    EXPECT_THAT(row, ElementsAreArray({1u, 2u, 1u, 2u, 3u, 4u}));
}

TEST(KitDraw, InvalidContextsAreIgnored)
{
    // Drawing on such a handle must simply return. Queries answer with 0, FALSE or -1.
    const HDC bad = 0x7FFF1234;
    SetPixel(bad, 0, 0, 0);
    LineEx(bad, 0, 0, 5, 5);
    FillBox(bad, 0, 0, 5, 5);
    Circle(bad, 1, 1, 1);
    BitBlt(bad, 0, 0, 0, 0, bad, 0, 0, ROP_SET);
    EXPECT_EQ(0u, GetPixel(bad, 0, 0));
    EXPECT_FALSE(FloodFill(bad, 0, 0));
    EXPECT_EQ(-1, GetGDCapability(bad, GDCAP_MAXX));
}

}  // namespace
