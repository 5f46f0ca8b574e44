// A white memory DC for font and text tests, with pixel queries.
#pragma once

#include "kit/kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kittest {

class TextCanvas {
public:
    TextCanvas(int w, int h) : m_w(w), m_h(h)
    {
        // A failure leaves m_dc at 0, which the constructor doesn't report; tests check dc()
        // before drawing.
        m_dc = CreateMemDC(w, h, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
        clear();
    }
    ~TextCanvas()
    {
        if (m_dc)
            DeleteMemDC(m_dc);
    }
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    HDC dc() const { return m_dc; }
    int width() const { return m_w; }
    int height() const { return m_h; }

    // Resets the pixels, the colours and the background mode. Font, tab stop and clip stay as the
    // test set them.
    void clear()
    {
        SetBrushColor(m_dc, PIXEL_lightwhite);
        FillBox(m_dc, 0, 0, m_w, m_h);
        SetTextColor(m_dc, PIXEL_black);
        SetBkColor(m_dc, PIXEL_lightwhite);
        SetBkMode(m_dc, BM_TRANSPARENT);
    }

    // Row by row: pixel (x, y) is at y * width + x, so (5, 2) on a 320 wide canvas is entry 645.
    std::vector<gal_pixel> snapshot() const
    {
        std::vector<gal_pixel> px(static_cast<size_t>(m_w) * m_h);
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                px[static_cast<size_t>(y) * m_w + x] = GetPixel(m_dc, x, y);
        return px;
    }

    // Bounding box of the pixels that are not `background` ({0,0,0,0} when none).
    RECT inkBounds(gal_pixel background) const
    {
        // Starts inside out, so the first ink pixel sets all four edges. Right and bottom are
        // exclusive: one pixel at (3, 4) gives {3, 4, 4, 5}.
        RECT b{m_w, m_h, 0, 0};
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                if (GetPixel(m_dc, x, y) != background) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x + 1);
                    b.bottom = std::max(b.bottom, y + 1);
                }
        // Any hit makes right at least 1, so 0 means that no pixel differed.
        if (b.right == 0)
            return RECT{0, 0, 0, 0};
        return b;
    }

    int count(gal_pixel pixel) const
    {
        int n = 0;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                n += GetPixel(m_dc, x, y) == pixel;
        return n;
    }

private:
    int m_w, m_h;
    HDC m_dc = 0;
};

// Shared edges count as inside. The {0,0,0,0} of an empty canvas is not inside a rectangle that
// starts further right or down, so drawing nothing doesn't pass there.
inline bool rectInside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline std::string rectText(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

}  // namespace kittest
