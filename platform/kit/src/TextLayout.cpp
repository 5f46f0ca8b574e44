// DrawTextEx2's layout rules:
// - without DT_SINGLELINE "\n" ends a line and "\r" is dropped; with it both
//   are neither drawn nor break. The text after the last "\n" is a line only
//   when it is not empty;
// - DT_WORDBREAK breaks at the last blank run that keeps the line within the
//   width (less the indent on the first line); a longer word overflows unless
//   DT_CHARBREAK, which breaks between any two characters where needed. When
//   wrapping, the blanks at a break and at the end of a line are not drawn;
// - DT_EXPANDTABS moves a tab to the next multiple of the tab stop from the
//   line's start; otherwise a tab is a blank;
// - lines are aligned one by one, the block of lines as a whole; a block taller
//   than the rectangle starts at its top.
#include "platform/kit/src/TextLayout.h"

#include "platform/kit/src/GlyphCache.h"

#include "kit/text.h"

#include <algorithm>

namespace kit {

namespace {

bool isBlank(const CLayoutChar& c)
{
    return c.kind == CCharKind::Blank || c.kind == CCharKind::Tab;
}

struct CWidths {
    int tab;  // > 0: expanded tabs
    int width(const CLayoutChar& c, int x) const
    {
        switch (c.kind) {
        case CCharKind::Break:
        case CCharKind::Hidden: return 0;
        case CCharKind::Tab: return tab > 0 ? (x / tab + 1) * tab - x : c.advance;
        default: return c.advance;
        }
    }
};

void buildChars(const CFontUse& font, const char* text, int bytes, bool single, CTextLayout& out)
{
    out.chars.clear();
    out.lines.clear();
    out.bytes = bytes;
    out.lineHeight = font.strike->height();
    out.ascent = font.strike->ascent();
    // Kept per thread so that a text drawn again needs no new memory.
    thread_local std::vector<CChar> cs;
    thread_local std::vector<uint32_t> cps;
    thread_local std::vector<int> adv;
    decodeText(font.charset, text, bytes, cs);
    cps.resize(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) {
        const uint32_t cp = cs[i].cp;
        // Tabs and line breaks are measured as blanks and never rendered.
        cps[i] = (cp == '\t' || cp == '\n' || cp == '\r') ? ' ' : cp;
    }
    adv.resize(cs.size());
    font.strike->advances(cps.data(), cps.size(), adv.data());
    out.chars.resize(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) {
        CLayoutChar& c = out.chars[i];
        c.pos = cs[i].pos;
        c.cp = cs[i].cp;
        c.advance = adv[i];
        c.x = 0;
        switch (c.cp) {
        case ' ': c.kind = CCharKind::Blank; break;
        case '\t': c.kind = CCharKind::Tab; break;
        case '\n': c.kind = single ? CCharKind::Hidden : CCharKind::Break; break;
        case '\r': c.kind = CCharKind::Hidden; break;
        default: c.kind = CCharKind::Glyph;
        }
    }
}

// Sets the characters' x and returns the line's width.
int placeChars(CTextLayout& L, const CTextLine& line, const CWidths& w)
{
    int x = 0;
    for (int i = line.first; i < line.end; ++i) {
        L.chars[i].x = x;
        x += w.width(L.chars[i], x);
    }
    return x;
}

class CWrapper {
public:
    CWrapper(CTextLayout& L, const CWidths& w, int width, int indent, bool words, bool chars)
        : m_L(L), m_w(w), m_width(width), m_indent(indent), m_words(words), m_chars(chars)
    {
    }

    void paragraph(int p, int e, int after)
    {
        if (p == e) {
            emit(p, e, after);
            return;
        }
        int start = p;
        while (start < e)
            start = oneLine(start, e, after);
    }

private:
    void emit(int first, int end, int next) { m_L.lines.push_back(CTextLine{first, end, next, 0, 0, 0}); }

    int trimmed(int from, int end) const
    {
        while (end > from && isBlank(m_L.chars[end - 1]))
            --end;
        return end;
    }

    // Lays out one line from `start`; returns where the next one starts.
    int oneLine(int start, int e, int after)
    {
        const int avail = m_width - (m_L.lines.empty() ? m_indent : 0);
        int x = 0, candEnd = -1, candNext = -1;
        for (int i = start; i < e;) {
            const CLayoutChar& c = m_L.chars[i];
            if (isBlank(c)) {
                const int run = i;
                while (i < e && isBlank(m_L.chars[i])) {
                    x += m_w.width(m_L.chars[i], x);
                    ++i;
                }
                if (run > start && m_words) {
                    candEnd = run;
                    candNext = i;
                }
                continue;
            }
            const int cw = m_w.width(c, x);
            if (cw > 0 && x + cw > avail && i > start) {
                if (m_words && candEnd >= 0) {
                    emit(start, candEnd, candNext);
                    return candNext;
                }
                if (m_chars) {
                    emit(start, trimmed(start, i), i);
                    return i;
                }
            }
            x += cw;
            ++i;
        }
        emit(start, trimmed(start, e), after);
        return e;
    }

    CTextLayout& m_L;
    const CWidths& m_w;
    int m_width, m_indent;
    bool m_words, m_chars;
};

void placeLines(CTextLayout& L, const RECT& rc, int indent, unsigned format, const CWidths& w)
{
    const int h = L.lineHeight;
    const int blockH = static_cast<int>(L.lines.size()) * h;
    const int H = rc.bottom - rc.top;
    int top = rc.top;
    if (blockH <= H) {
        if (format & DT_VCENTER)
            top += (H - blockH) / 2;
        else if (format & DT_BOTTOM)
            top = rc.bottom - blockH;
    }
    bool any = false;
    RECT b{0, top, 0, top + blockH};
    for (size_t k = 0; k < L.lines.size(); ++k) {
        CTextLine& line = L.lines[k];
        line.width = placeChars(L, line, w);
        const int left = rc.left + (k == 0 ? indent : 0);
        if (format & DT_CENTER)
            line.x = left + (rc.right - left - line.width) / 2;
        else if (format & DT_RIGHT)
            line.x = rc.right - line.width;
        else
            line.x = left;
        line.y = top + static_cast<int>(k) * h;
        if (line.width > 0) {
            b.left = any ? std::min(b.left, line.x) : line.x;
            b.right = any ? std::max(b.right, line.x + line.width) : line.x + line.width;
            any = true;
        }
    }
    if (!any && !L.lines.empty())
        b.left = b.right = L.lines[0].x;
    L.bounds = b;
}

}  // namespace

CTextLayout& threadLayout()
{
    thread_local CTextLayout layout;
    return layout;
}

int CTextLayout::lineBytes(size_t i) const
{
    if (i >= lines.size())
        return 0;
    const int from = lines[i].first < static_cast<int>(chars.size()) ? chars[lines[i].first].pos : bytes;
    const int to = lines[i].next < static_cast<int>(chars.size()) ? chars[lines[i].next].pos : bytes;
    return to - from;
}

int tabWidthFor(CStrike& strike, int tabStop)
{
    if (tabStop > 0)
        return tabStop;
    return std::max(1, 8 * strike.advance(' '));
}

void layoutText(const CFontUse& font, const char* text, int bytes, const RECT& rc, int indent, unsigned format,
                int tabWidth, CTextLayout& out)
{
    const bool single = (format & DT_SINGLELINE) != 0;
    buildChars(font, text, bytes, single, out);
    const CWidths w{(format & DT_EXPANDTABS) ? tabWidth : 0};
    const int n = static_cast<int>(out.chars.size());
    out.empty = n == 0 || rc.right <= rc.left;
    if (out.empty) {
        // One empty line at the aligned place: what DT_CALCRECT reports.
        out.chars.clear();
        out.lines.assign(1, CTextLine{0, 0, 0, 0, 0, 0});
        placeLines(out, rc, indent, format, w);
        return;
    }
    if (single) {
        out.lines.push_back(CTextLine{0, n, n, 0, 0, 0});
    } else {
        const bool wrap = (format & (DT_WORDBREAK | DT_CHARBREAK)) != 0;
        CWrapper wrapper(out, w, rc.right - rc.left, indent, (format & DT_WORDBREAK) != 0,
                         (format & DT_CHARBREAK) != 0);
        for (int p = 0; p < n;) {
            int e = p;
            while (e < n && out.chars[e].kind != CCharKind::Break)
                ++e;
            const int after = e < n ? e + 1 : n;
            if (wrap)
                wrapper.paragraph(p, e, after);
            else
                out.lines.push_back(CTextLine{p, e, after, 0, 0, 0});
            p = after;
        }
    }
    placeLines(out, rc, indent, format, w);
}

void layoutLine(const CFontUse& font, const char* text, int bytes, int x, int y, int tabWidth, CTextLayout& out)
{
    buildChars(font, text, bytes, true, out);
    const int n = static_cast<int>(out.chars.size());
    out.empty = n == 0;
    out.lines.assign(1, CTextLine{0, n, n, x, y, 0});
    out.lines[0].width = placeChars(out, out.lines[0], CWidths{tabWidth});
    out.bounds = RECT{x, y, x + out.lines[0].width, y + out.lineHeight};
}

CFit fitLine(const CTextLayout& L, int maxExtent, int* posChars, int* dxChars)
{
    CFit f;
    if (L.lines.empty())
        return f;
    const CTextLine& line = L.lines[0];
    for (int i = line.first; i < line.end; ++i) {
        const int right = i + 1 < line.end ? L.chars[i + 1].x : line.width;
        if (right > maxExtent)
            break;
        if (posChars)
            posChars[f.chars] = L.chars[i].pos;
        if (dxChars)
            dxChars[f.chars] = L.chars[i].x;
        ++f.chars;
        f.width = right;
    }
    f.bytes = f.chars < static_cast<int>(L.chars.size()) ? L.chars[f.chars].pos : L.bytes;
    return f;
}

}  // namespace kit
