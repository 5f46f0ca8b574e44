// Rectangle arithmetic on the kit's RECT (right and bottom exclusive).
#pragma once

#include "kit/types.h"

#include <algorithm>

namespace kit {

inline RECT makeRect(int l, int t, int r, int b)
{
    return RECT{l, t, r, b};
}
inline bool rectEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}
inline int rectWidth(const RECT& r)
{
    return r.right - r.left;
}
inline int rectHeight(const RECT& r)
{
    return r.bottom - r.top;
}

inline RECT rectIntersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (rectEmpty(r))
        return RECT{0, 0, 0, 0};
    return r;
}

inline bool rectContains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline RECT rectOffset(const RECT& r, int dx, int dy)
{
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline RECT rectUnion(const RECT& a, const RECT& b)
{
    if (rectEmpty(a))
        return b;
    if (rectEmpty(b))
        return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// A rectangle whose right and bottom never lie before left and top.
inline RECT rectNormalized(const RECT& r)
{
    return RECT{r.left, r.top, std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

}  // namespace kit
