// A set of pixels kept as disjoint rectangles: invalid regions, paint clips.
#pragma once

#include "kit/types.h"

#include <vector>

namespace kit {

class CRegion {
public:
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
};

}  // namespace kit
