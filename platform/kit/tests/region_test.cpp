// The kit's pixel regions: what add, subtract and intersect leave, told pixel
// by pixel; copies stand apart from their source, and a region that is
// cleared and built again over and over keeps its disjoint rectangles.
#include "platform/kit/src/Region.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using kit::CRegion;
using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const RECT& r)
{
    Pixels p;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            p.insert({x, y});
    return p;
}

// The region's pixels; every pixel lies in one rectangle only.
Pixels pixelsOf(const CRegion& rgn)
{
    Pixels p;
    size_t count = 0;
    for (const RECT& r : rgn.rects()) {
        const Pixels q = pixelsOf(r);
        count += q.size();
        p.insert(q.begin(), q.end());
    }
    EXPECT_EQ(count, p.size()) << "overlapping rectangles";
    return p;
}

TEST(KitRegion, AddSubtractAndIntersectLeaveTheirPixels)
{
    enum EOp { kAdd, kSubtract, kIntersect };
    const struct {
        const char* name;
        EOp op;
        RECT r;
    } steps[] = {
        {"a block", kAdd, {0, 0, 10, 10}},
        {"an overlapping block", kAdd, {5, 5, 15, 12}},
        {"a hole", kSubtract, {3, 3, 7, 7}},
        {"an empty rectangle adds nothing", kAdd, {4, 4, 4, 9}},
        {"a band across", kSubtract, {0, 8, 20, 9}},
        {"a band again", kAdd, {2, 20, 9, 22}},
        {"cut to a window", kIntersect, {1, 1, 13, 21}},
        {"a row of the window", kAdd, {1, 15, 13, 17}},
    };
    CRegion rgn;
    Pixels expected;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const Pixels p = pixelsOf(s.r);
        Pixels next;
        switch (s.op) {
        case kAdd:
            next = expected;
            next.insert(p.begin(), p.end());
            rgn.add(s.r);
            break;
        case kSubtract:
            for (const auto& px : expected)
                if (!p.count(px))
                    next.insert(px);
            rgn.subtract(s.r);
            break;
        case kIntersect:
            for (const auto& px : expected)
                if (p.count(px))
                    next.insert(px);
            rgn.intersect(s.r);
            break;
        }
        expected = next;
        EXPECT_EQ(pixelsOf(rgn), expected);
        EXPECT_EQ(rgn.empty(), expected.empty());
    }
    const RECT b = rgn.bound();
    // Cut to the window: its own bounds.
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(b.right, 13);
    EXPECT_EQ(b.bottom, 21);
}

TEST(KitRegion, CopiesStandApartAndARegionSubtractedFromItselfIsEmpty)
{
    CRegion a;
    a.add({0, 0, 8, 8});
    a.subtract({2, 2, 4, 4});
    CRegion b(a);
    CRegion c;
    c.add({50, 50, 60, 60});
    c = a;
    a.subtract({0, 0, 8, 1});
    EXPECT_EQ(pixelsOf(b).size(), 64u - 4u);
    EXPECT_EQ(pixelsOf(c), pixelsOf(b));
    EXPECT_EQ(pixelsOf(a).size(), 64u - 4u - 8u);
    CRegion moved(std::move(b));
    EXPECT_EQ(pixelsOf(moved), pixelsOf(c));
    c.subtract(c);
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.bound().right, 0);
}

TEST(KitRegion, ARepaintedWindowsBandsComeAndGoAsTheyWere)
{
    // A client of 800 x 420: all of it invalid, then nine row bands added
    // and a paint's snapshot taken away, pass after pass.
    CRegion invalid;
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        invalid.add({0, 0, 800, 420});
        for (int r = 0; r < 9; ++r)
            invalid.add({0, 45 + 20 * r, 800, 65 + 20 * r});
        EXPECT_EQ(pixelsOf(invalid).size(), 800u * 420u);
        CRegion snapshot = invalid;
        invalid.add({0, 45, 800, 65});
        invalid.subtract(snapshot);
        EXPECT_TRUE(invalid.empty());
        invalid.clear();
    }
}

}  // namespace
