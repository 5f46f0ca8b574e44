// TextOutLen and DrawTextEx2.
#include "platform/kit/src/TextDc.h"

#include "kit/text.h"

using namespace kit;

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
    const int height = static_cast<int>(L.lines.size()) * L.lineHeight;
    if (first_line) {
        const CTextLine& f = L.lines[0];
        *first_line = DTFIRSTLINE{L.lineHeight, f.x, f.y, f.width, L.lineBytes(0)};
    }
    if (format & DT_CALCRECT) {
        *rc = L.bounds;
        return height;
    }
    if (L.empty)
        return 0;
    if (format & DT_NOCLIP) {
        for (const CTextLine& line : L.lines)
            drawTextLine(*dc, font, L, line);
    } else {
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
