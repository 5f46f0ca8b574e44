// The font of a device context and glyph output into it.
#pragma once

#include "platform/kit/src/Dc.h"
#include "platform/kit/src/TextLayout.h"

namespace kit {

// The context's font; the system font for null and for a font that is gone.
CFontUse dcFontUse(const CDcRec& dc);
// The line's box in the background colour when opaque, then its glyphs in the
// text colour, clipped by the context.
void drawTextLine(CDcRec& dc, const CFontUse& font, const CTextLayout& layout, const CTextLine& line);

}  // namespace kit
