// Line layout and measuring of texts, without any device context: the rules
// of DrawTextEx2 (line breaks, word and character wrapping, tabs, alignment,
// the measured rectangle) and of single-line output and measuring.
#pragma once

#include "platform/kit/src/FontRegistry.h"

#include "kit/types.h"

#include <vector>

namespace kit {

enum class CCharKind : uint8_t { Glyph, Blank, Tab, Break, Hidden };

struct CLayoutChar {
    int pos;  // byte offset
    uint32_t cp;
    int advance;  // of the glyph (blank for a tab that is not expanded)
    CCharKind kind;
    int x;  // from the start of its line, set when the line is placed
};

struct CTextLine {
    int first;  // characters [first, end) are drawn
    int end;
    int next;  // first character of the next line
    int x;     // box in DC coordinates
    int y;
    int width;
};

struct CTextLayout {
    std::vector<CLayoutChar> chars;
    std::vector<CTextLine> lines;
    int bytes = 0;
    int lineHeight = 0;
    int ascent = 0;
    RECT bounds{0, 0, 0, 0};  // the as-drawn bounding rectangle
    bool empty = false;       // nothing to draw: empty text or no width
    // Bytes from the start of line i to the start of line i + 1.
    int lineBytes(size_t i) const;
};

// The calling thread's layout, reused by each text call so that steady
// drawing allocates nothing; no text call nests another.
CTextLayout& threadLayout();

// Tab stop in pixels: the context's value, or 8 spaces of the font for 0.
int tabWidthFor(CStrike& strike, int tabStop);

// DrawTextEx2's layout of text[0..bytes) in rc.
void layoutText(const CFontUse& font, const char* text, int bytes, const RECT& rc, int indent, unsigned format,
                int tabWidth, CTextLayout& out);

// One line starting at (x, y), tabs expanded, line breaks not drawn.
void layoutLine(const CFontUse& font, const char* text, int bytes, int x, int y, int tabWidth, CTextLayout& out);

// Whole characters of one line whose cumulative width is at most maxExtent.
struct CFit {
    int chars = 0;
    int bytes = 0;
    int width = 0;
};
CFit fitLine(const CTextLayout& line, int maxExtent, int* posChars, int* dxChars);

}  // namespace kit
