// Where a curve left the pulse template during a fit: the upper or the
// lower mask, on the side of zero its mark lies on or the other. The DS1
// and DS3 fits choose their next change (shrink, grow, raise, lower) from it.
#pragma once

struct SPulseFitSides {
    bool bMaxAbove = false;
    bool bMinAbove = false;
    bool bMaxBelow = false;
    bool bMinBelow = false;

    void Clear() { bMaxAbove = bMinAbove = bMaxBelow = bMinBelow = false; }

    // Notes a point x against the masks' levels at it; true when it lies
    // outside them. Below zero the positive curve's masks change roles.
    bool Check(float x, float max, float min, bool positive)
    {
        const bool over = x > max;
        const bool under = x < min;
        if (x > 0.0f) {
            bMaxAbove = bMaxAbove || over;
            bMinAbove = bMinAbove || under;
        } else if (positive) {
            bMinBelow = bMinBelow || over;
            bMaxBelow = bMaxBelow || under;
        } else {
            bMaxBelow = bMaxBelow || over;
            bMinBelow = bMinBelow || under;
        }
        return over || under;
    }
};
