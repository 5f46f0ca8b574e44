// GetTextExtent and GetTextExtentPoint: one line, measured as TextOutLen draws it.
#include "platform/kit/src/TextDc.h"

#include "kit/text.h"

using namespace kit;

extern "C" int GetTextExtent(HDC hdc, const char* text, int len, SIZE* size)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return 0;
    CFontUse font = dcFontUse(*dc);
    if (!font)
        return 0;
    CTextLayout& L = threadLayout();
    // The origin does not affect the width, so the line is laid out at (0, 0).
    layoutLine(font, text, textBytes(text, len), 0, 0, tabWidthFor(*font.strike, dc->tabStop), L);
    if (size)
        *size = SIZE{L.lines[0].width, L.lineHeight};
    return L.lines[0].width;
}

extern "C" int GetTextExtentPoint(HDC hdc, const char* text, int len, int max_extent, int* fit_chars, int* pos_chars,
                                  int* dx_chars, SIZE* size)
{
    // Cleared before anything can fail, so a caller that ignores the return value sees no
    // characters fitting.
    if (fit_chars)
        *fit_chars = 0;
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return 0;
    CFontUse font = dcFontUse(*dc);
    if (!font)
        return 0;
    CTextLayout& L = threadLayout();
    layoutLine(font, text, textBytes(text, len), 0, 0, tabWidthFor(*font.strike, dc->tabStop), L);
    const CFit fit = fitLine(L, max_extent, pos_chars, dx_chars);
    if (fit_chars)
        *fit_chars = fit.chars;
    if (size)
        *size = SIZE{fit.width, L.lineHeight};
    // Bytes, not characters. With three one-byte characters 10 pixels wide and max_extent 25, two
    // fit: the width is 20 and the result 2. The entries of pos_chars are byte offsets as well.
    return fit.bytes;
}
