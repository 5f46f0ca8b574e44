// Clipping: the calls on the current clip, and the narrowing used while text
// is drawn inside its rectangle.
#include "platform/kit/src/Dc.h"

#include "platform/kit/src/Rect.h"
#include "platform/kit/src/Region.h"

#include <climits>

namespace kit {

namespace {

// A DC rectangle moved onto the surface, limited to what int coordinates hold.
RECT toSurface(const CDcRec& dc, const RECT& r)
{
    // Adds in 64 bits, then limits to half the int range, so that even the widest result, from
    // INT_MIN / 2 to INT_MAX / 2, has a width that fits an int.
    auto clampAdd = [](int v, int org) {
        long long s = static_cast<long long>(v) + org;
        if (s < INT_MIN / 2)
            return INT_MIN / 2;
        if (s > INT_MAX / 2)
            return INT_MAX / 2;
        return static_cast<int>(s);
    };
    return RECT{clampAdd(r.left, dc.orgX), clampAdd(r.top, dc.orgY), clampAdd(r.right, dc.orgX),
                clampAdd(r.bottom, dc.orgY)};
}

// Keeps the parts of rects inside r, in place (no storage taken).
void intersectInPlace(std::vector<RECT>& rects, const RECT& r)
{
    size_t kept = 0;
    // Each rectangle yields at most one result, so the write index does not overtake the read
    // position and no unread entry is overwritten.
    for (const RECT& a : rects) {
        RECT in = rectIntersect(a, r);
        if (!rectEmpty(in))
            rects[kept++] = in;
    }
    rects.resize(kept);
}

}  // namespace

void dcUpdateClipBound(CDcRec& dc)
{
    // An empty clip keeps this zero rectangle, which contains no point. The first rectangle
    // replaces it instead of being merged, or the bound would stretch to the surface origin.
    RECT b{0, 0, 0, 0};
    bool first = true;
    for (const RECT& r : dc.clip) {
        if (first) {
            b = r;
            first = false;
            continue;
        }
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    dc.clipBound = b;
}

void dcResetClip(CDcRec& dc)
{
    dc.clip = dc.base;
    dcUpdateClipBound(dc);
}

CDcClipLimit::CDcClipLimit(CDcRec& dc, const RECT& rc) : m_dc(dc), m_savedBound(dc.clipBound)
{
    if (m_dc.clipSaved.size() <= m_dc.clipDepth)
        m_dc.clipSaved.resize(m_dc.clipDepth + 1);
    // Copied, not moved, because the next line narrows the clip that is still in place. Assigning
    // into an existing slot can reuse its storage.
    m_dc.clipSaved[m_dc.clipDepth++] = m_dc.clip;
    intersectInPlace(m_dc.clip, toSurface(m_dc, rc));
    dcUpdateClipBound(m_dc);
}

// Limits on one context must end in reverse order of their making, as each takes the top slot. The
// swap leaves the narrowed list's storage in that slot; clip changes made during the object's life
// are lost.
CDcClipLimit::~CDcClipLimit()
{
    m_dc.clip.swap(m_dc.clipSaved[--m_dc.clipDepth]);
    m_dc.clipBound = m_savedBound;
}

}  // namespace kit

using namespace kit;

extern "C" void SelectClipRect(HDC hdc, const RECT* prc)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return;
    // Starting from base makes this replace the current clip, not narrow it; a null rectangle thus
    // lifts the clip.
    dc->clip = dc->base;
    if (prc)
        intersectInPlace(dc->clip, toSurface(*dc, *prc));
    dcUpdateClipBound(*dc);
}

extern "C" void IncludeClipRect(HDC hdc, const RECT* prc)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !prc)
        return;
    // The added area may overlap the current clip, so both go through a region to keep the list
    // disjoint.
    CRegion rgn;
    for (const RECT& r : dc->clip)
        rgn.add(r);
    std::vector<RECT> added = dc->base;
    intersectInPlace(added, toSurface(*dc, *prc));
    for (const RECT& r : added)
        rgn.add(r);
    dc->clip = rgn.rects();
    dcUpdateClipBound(*dc);
}

extern "C" void ClipRectIntersect(HDC hdc, const RECT* prc)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !prc)
        return;
    intersectInPlace(dc->clip, toSurface(*dc, *prc));
    dcUpdateClipBound(*dc);
}

extern "C" void GetBoundsRect(HDC hdc, RECT* pRect)
{
    if (!pRect)
        return;
    CDcRec* dc = dcGet(hdc);
    // Without this case the zero bound of an empty clip would be shifted by the origin.
    if (!dc || dc->clip.empty()) {
        *pRect = RECT{0, 0, 0, 0};
        return;
    }
    *pRect = rectOffset(dc->clipBound, -dc->orgX, -dc->orgY);
}
