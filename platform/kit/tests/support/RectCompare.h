// Rectangles in expectations: compared field by field and printed as
// (left, top, right, bottom). In the namespace of RECT, where gtest looks.
#pragma once

#include "kit/kit.h"

#include <ostream>

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const RECT& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace kittest {

// For EXPECT_TRUE, where the test prints the rectangles itself.
inline bool same(const RECT& a, const RECT& b)
{
    return a == b;
}

}  // namespace kittest
