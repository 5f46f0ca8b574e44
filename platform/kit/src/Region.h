// A set of pixels kept as disjoint rectangles: invalid regions, paint clips.
#pragma once

#include "kit/types.h"

#include <vector>

namespace kit {

// The storage of a region is kept when it shrinks or is cleared, and a
// subtraction builds into a second list that it keeps too: a window's
// invalid region, repainted over and over, allocates nothing once its lists
// have grown to their largest.
class CRegion {
public:
    CRegion() = default;
    CRegion(const CRegion& other) : m_rects(other.m_rects) {}
    CRegion(CRegion&&) = default;
    // Copies the rectangles only, into the storage already held.
    CRegion& operator=(const CRegion& other)
    {
        m_rects = other.m_rects;
        return *this;
    }
    CRegion& operator=(CRegion&&) = default;

    bool empty() const { return m_rects.empty(); }
    const std::vector<RECT>& rects() const { return m_rects; }
    // Bounding box; all zero when empty.
    RECT bound() const;

    void clear() { m_rects.clear(); }
    void add(const RECT& r);
    void subtract(const RECT& r);
    void subtract(const CRegion& other);
    void intersect(const RECT& r);

private:
    std::vector<RECT> m_rects;
    // Where subtract and intersect build the new list; swapped with m_rects.
    std::vector<RECT> m_work;
};

}  // namespace kit
