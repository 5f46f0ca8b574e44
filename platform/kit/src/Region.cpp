/*
 * Keeps a region as a list of rectangles that do not overlap. Adding first cuts the new rectangle
 * out of the existing ones, then appends it whole. Subtracting and intersecting build their result
 * in m_work and swap it in, so both vectors keep their storage for the next call.
 */
#include "platform/kit/src/Region.h"

#include "platform/kit/src/Rect.h"

namespace kit {

namespace {

// Appends the parts of a that lie outside cut.
void appendDifference(const RECT& a, const RECT& cut, std::vector<RECT>& out)
{
    RECT in = rectIntersect(a, cut);
    if (rectEmpty(in)) {
        out.push_back(a);
        return;
    }
    // Full-width strips above and below, then the sides between them. Cutting (2,2,5,5) from
    // (0,0,10,10) leaves (0,0,10,2), (0,5,10,10), (0,2,2,5) and (5,2,10,5).
    if (a.top < in.top)
        out.push_back(RECT{a.left, a.top, a.right, in.top});
    if (in.bottom < a.bottom)
        out.push_back(RECT{a.left, in.bottom, a.right, a.bottom});
    if (a.left < in.left)
        out.push_back(RECT{a.left, in.top, in.left, in.bottom});
    if (in.right < a.right)
        out.push_back(RECT{in.right, in.top, a.right, in.bottom});
}

}  // namespace

RECT CRegion::bound() const
{
    if (m_rects.empty())
        return RECT{0, 0, 0, 0};
    RECT b = m_rects.front();
    for (const RECT& r : m_rects) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

void CRegion::add(const RECT& r)
{
    if (rectEmpty(r))
        return;
    subtract(r);
    m_rects.push_back(r);
}

void CRegion::subtract(const RECT& r)
{
    if (rectEmpty(r) || m_rects.empty())
        return;
    m_work.clear();
    for (const RECT& a : m_rects)
        appendDifference(a, r, m_work);
    m_rects.swap(m_work);
}

void CRegion::subtract(const CRegion& other)
{
    // The loop below would walk the very list that subtract swaps out on each step.
    if (&other == this) {
        clear();
        return;
    }
    for (const RECT& r : other.m_rects)
        subtract(r);
}

void CRegion::intersect(const RECT& r)
{
    m_work.clear();
    for (const RECT& a : m_rects) {
        RECT in = rectIntersect(a, r);
        if (!rectEmpty(in))
            m_work.push_back(in);
    }
    m_rects.swap(m_work);
}

}  // namespace kit
