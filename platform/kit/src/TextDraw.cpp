// TextOutLen and DrawTextEx2.
#include "platform/kit/src/TextDc.h"
#include "platform/kit/src/Trace.h"

#include "kit/text.h"

#include <algorithm>

using namespace kit;

// Draws a single line with its top left at (x, y) and returns its advance width, 0 without a
// context or font.
extern "C" int TextOutLen(HDC hdc, int x, int y, const char* text, int len)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return 0;
    CFontUse font = dcFontUse(*dc);
    if (!font)
        return 0;
    CTextLayout& L = threadLayout();
    layoutLine(font, text, textBytes(text, len), x, y, tabWidthFor(*font.strike, dc->tabStop), L);
    if (textWatched())
        traceText(*dc, L, text, RECT{0, 0, dc->width, dc->height});
    // layoutLine makes exactly one line even for an empty text, so lines[0] exists.
    drawTextLine(*dc, font, L, L.lines[0]);
    return L.lines[0].width;
}

extern "C" int TextOut(HDC hdc, int x, int y, const char* text)
{
    return TextOutLen(hdc, x, y, text, -1);
}

extern "C" int DrawTextEx2(HDC hdc, const char* text, int len, RECT* rc, int indent, UINT format,
                           DTFIRSTLINE* first_line)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !rc)
        return 0;
    CFontUse font = dcFontUse(*dc);
    if (!font)
        return 0;
    CTextLayout& L = threadLayout();
    layoutText(font, text, textBytes(text, len), *rc, indent, format, tabWidthFor(*font.strike, dc->tabStop), L);
    // The height of all lines, not cut to the rectangle: three lines of 16 pixels give 48 even if
    // only two fit.
    const int height = static_cast<int>(L.lines.size()) * L.lineHeight;
    // Filled before the early returns below, so it is also set when only measuring and for an
    // empty text, for which layoutText still makes one line.
    if (first_line) {
        const CTextLine& f = L.lines[0];
        *first_line = DTFIRSTLINE{L.lineHeight, f.x, f.y, f.width, L.lineBytes(0)};
    }
    // Comes before the test for an empty text: measuring one yields the height of one line, while
    // drawing it returns 0. The rectangle is overwritten only now because the layout needed its
    // old value.
    if (format & DT_CALCRECT) {
        *rc = L.bounds;
        return height;
    }
    if (L.empty)
        return 0;
    if (textWatched()) {
        // A text is meant for its rectangle across, even where it may spill
        // (what spills is painted over by what stands beside it); down,
        // within the rectangle where it is clipped, else within the area.
        RECT box{std::max(0, rc->left), 0, std::min(dc->width, rc->right), dc->height};
        if (!(format & DT_NOCLIP)) {
            box.top = std::max(box.top, rc->top);
            box.bottom = std::min(box.bottom, rc->bottom);
        }
        traceText(*dc, L, text, box);
    }
    if (format & DT_NOCLIP) {
        for (const CTextLine& line : L.lines)
            drawTextLine(*dc, font, L, line);
    } else {
        // Must outlive the loop: the limit to the rectangle holds for as long as this object
        // exists.
        CDcClipLimit limit(*dc, *rc);
        for (const CTextLine& line : L.lines)
            drawTextLine(*dc, font, L, line);
    }
    return height;
}

extern "C" int DrawText(HDC hdc, const char* text, int len, RECT* rc, UINT format)
{
    return DrawTextEx2(hdc, text, len, rc, 0, format, nullptr);
}
