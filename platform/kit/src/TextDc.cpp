/*
 * Connects a device context's font with the pixels of laid-out text. Drawing and measuring calls
 * get a usable font from dcFontUse, lay the text out, and pass the lines to drawTextLine, which
 * relies on the positions stored in the layout.
 */
#include "platform/kit/src/TextDc.h"

#include "platform/kit/src/GlyphCache.h"

#include "kit/font.h"

namespace kit {

CFontUse dcFontUse(const CDcRec& dc)
{
    CFontUse u = fontUse(dc.font);
    // The result can still be empty if the system font is unusable too, so callers test it.
    if (!u)
        u = fontUse(GetSystemFont(SYSLOGFONT_DEFAULT));
    return u;
}

void drawTextLine(CDcRec& dc, const CFontUse& font, const CTextLayout& L, const CTextLine& line)
{
    const int h = L.lineHeight;
    if (dc.bkMode == BM_OPAQUE && line.width > 0)
        dcFillRect(dc, RECT{line.x, line.y, line.x + line.width, line.y + h}, dc.bkColor);
    // Kept per thread: a line drawn again needs no new memory.
    thread_local std::vector<uint32_t> cps;
    // Filled in step with cps, so that xs[i] belongs to glyphs[i] after blanks and hidden
    // characters have been left out.
    thread_local std::vector<int> xs;
    thread_local std::vector<const CGlyph*> glyphs;
    cps.clear();
    xs.clear();
    for (int i = line.first; i < line.end; ++i) {
        const CLayoutChar& c = L.chars[i];
        if (c.kind != CCharKind::Glyph)
            continue;
        cps.push_back(c.cp);
        xs.push_back(line.x + c.x);
    }
    glyphs.resize(cps.size());
    font.strike->glyphs(cps.data(), cps.size(), glyphs.data());
    const int baseline = line.y + L.ascent;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const CGlyph& g = *glyphs[i];
        if (g.width <= 0 || g.rows <= 0)
            continue;
        // A glyph's left and top are offsets from the pen position and the baseline; top counts
        // upwards and is therefore subtracted.
        const int gx = xs[i] + g.left, gy = baseline - g.top;
        if (g.mono)
            dcDrawMonoMask(dc, gx, gy, g.width, g.rows, g.bits.data(), g.pitch, dc.textColor);
        else
            dcBlendMask(dc, gx, gy, g.width, g.rows, g.bits.data(), g.pitch, dc.textColor);
    }
}

}  // namespace kit

using namespace kit;

extern "C" PLOGFONT SelectFont(HDC hdc, PLOGFONT log_font)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc || !fontUse(log_font))
        return nullptr;
    // A font that is null or gone is reported as the system font, so the caller gets something it
    // can select again later.
    PLOGFONT old = dc->font && fontUse(dc->font) ? dc->font : GetSystemFont(SYSLOGFONT_DEFAULT);
    dc->font = log_font;
    return old;
}

extern "C" int GetFontHeight(HDC hdc)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return 0;
    CFontUse u = dcFontUse(*dc);
    return u ? u.strike->height() : 0;
}
