// Strikes and their glyph cache. Lock order: the strike registry or a strike's
// own lock, then ftMutex.
#include "platform/kit/src/GlyphCache.h"

#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace kit {

namespace {

// Shares strikes among callers that ask for the same face and parameters, and builds each glyph on
// first use. CStrike::get finds or creates a strike; the registry holds weak pointers, so a strike
// ends with its last user. A lookup that misses the cache goes through glyphLocked, which renders
// with FreeType, fits the glyph to a fixed cell if there is one, and packs it last. FreeType work
// runs under ftMutex, because strikes of one face share its FT_Face and active size.
struct CStrikeRegistry {
    std::mutex mu;
    std::map<std::pair<const CFace*, CStrikeParams>, std::weak_ptr<CStrike>> strikes;
};

CStrikeRegistry& registry()
{
    // Never deleted, so the mutex and map stay usable while the process exits.
    static CStrikeRegistry* r = new CStrikeRegistry;
    return *r;
}

// Design units scaled to pixels, rounded to nearest.
int scaleRound(long units, int px, int upem)
{
    if (units <= 0 || upem <= 0)
        return 0;
    // Adding upem to the doubled product rounds to nearest: 1900 units at 20 pixels and 2048 units
    // per em are 18.55, giving 19.
    return static_cast<int>((units * px * 2 + upem) / (2L * upem));
}

}  // namespace

bool CStrikeParams::operator<(const CStrikeParams& o) const
{
    // Each field must take part, or strikes that render differently would share one registry
    // entry.
    return std::tie(height, cell, embolden, antialias) < std::tie(o.height, o.cell, o.embolden, o.antialias);
}

std::shared_ptr<CStrike> CStrike::get(const std::shared_ptr<CFace>& face, const CStrikeParams& params)
{
    if (!face || params.height < 1)
        return nullptr;
    CStrikeRegistry& r = registry();
    // Held through setUp, so two threads asking for the same new strike cannot both create it.
    std::lock_guard<std::mutex> lk(r.mu);
    auto key = std::make_pair(face.get(), params);
    auto it = r.strikes.find(key);
    if (it != r.strikes.end()) {
        // An expired entry yields null here and is replaced below. The key's raw face pointer
        // cannot be reused while a strike lives, since the strike owns a share of the face.
        if (auto alive = it->second.lock())
            return alive;
    }
    std::shared_ptr<CStrike> s(new CStrike(face, params));
    bool ok;
    {
        std::lock_guard<std::mutex> ft(ftMutex());
        ok = s->setUp();
    }
    // The destructor locks ftMutex itself, so dropping the failed strike inside the block above
    // would lock it twice.
    if (!ok)
        return nullptr;  // released outside ftMutex
    r.strikes[key] = s;
    return s;
}

CStrike::~CStrike()
{
    // The size is freed while m_face still keeps the FT_Face alive; members are released only
    // after this body and its lock end.
    std::lock_guard<std::mutex> ft(ftMutex());
    if (m_size)
        FT_Done_Size(m_size);
}

bool CStrike::setUp()
{
    FT_Face f = m_face->ft();
    const int h = m_params.height;
    const int upem = f->units_per_EM;
    const long asc = f->ascender;
    const long desc = -static_cast<long>(f->descender);
    // The largest pixel size whose rounded ascender and descender fit the line.
    int px = h;
    // With ascender 1900, descender 500, 2048 units per em and a 20 pixel line, size 18 needs 17 +
    // 4 and fails, while 17 needs 16 + 4 and fits. Size 1 is taken even if it does not fit.
    for (; px > 1; --px)
        if (scaleRound(asc, px, upem) + scaleRound(desc, px, upem) <= h)
            break;
    m_pixelSize = px;
    // Capped at the line height so that descent() cannot go negative.
    m_ascent = std::min(h, scaleRound(asc, px, upem));

    if (FT_New_Size(f, &m_size) != 0) {
        m_size = nullptr;
        return false;
    }
    // FT_Set_Pixel_Sizes changes the face's active size, so without activating m_size first it
    // would resize another strike.
    if (FT_Activate_Size(m_size) != 0 || FT_Set_Pixel_Sizes(f, 0, px) != 0)
        return false;

    if (m_params.cell > 0) {
        m_aveWidth = m_maxWidth = m_params.cell;
        return true;
    }
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0)
        m_aveWidth = std::max(1, scaleRound(os2->xAvgCharWidth, px, upem));
    else
        m_aveWidth = std::max(1, px / 2);
    m_maxWidth = std::max(m_aveWidth, scaleRound(f->max_advance_width, px, upem));
    return true;
}

// Glyphs are built with one byte a pixel (pitch = width) and packed at the end.
void CStrike::missingGlyph(CGlyph& g) const
{
    // An empty rectangle of the average width, standing on the baseline.
    g = CGlyph{};
    g.advance = m_aveWidth;
    // An average width of 8 and an ascent of 16 give a box of 7 by 15, leaving a free column
    // before the next glyph.
    g.width = std::max(2, m_aveWidth - 1);
    g.rows = std::max(2, m_ascent - 1);
    g.left = 0;
    g.top = g.rows;
    g.pitch = g.width;
    g.bits.assign(static_cast<size_t>(g.width) * g.rows, 0);
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x)
            if (y == 0 || y == g.rows - 1 || x == 0 || x == g.width - 1)
                g.bits[static_cast<size_t>(y) * g.width + x] = 255;
}

void CStrike::render(uint32_t cp, CGlyph& g)
{
    std::lock_guard<std::mutex> ft(ftMutex());
    FT_Face f = m_face->ft();
    const FT_UInt index = FT_Get_Char_Index(f, cp);
    const FT_Int32 target = m_params.antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    // Another strike of this face may have left its own size active, so it is set again for each
    // glyph. Characters the font lacks and failed loads get the box, which is cached like a normal
    // glyph.
    if (index == 0 || FT_Activate_Size(m_size) != 0 || FT_Load_Glyph(f, index, target) != 0) {
        missingGlyph(g);
        return;
    }
    FT_GlyphSlot slot = f->glyph;
    if (m_params.embolden)
        FT_GlyphSlot_Embolden(slot);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, m_params.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) {
        missingGlyph(g);
        return;
    }
    const FT_Bitmap& bm = slot->bitmap;
    // The advance is in 1/64 pixel; adding 32 rounds it, so 600 (9.375 pixels) becomes 9.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.pitch = g.width;
    g.bits.assign(static_cast<size_t>(g.width) * g.rows, 0);
    for (int y = 0; y < g.rows; ++y) {
        // FreeType's rows are bm.pitch bytes apart, which need not equal the width.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            uint8_t c = 0;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                c = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                c = row[x];
            g.bits[static_cast<size_t>(y) * g.width + x] = c;
        }
    }
}

// Must run before pack, as it reads one byte a pixel. In a cell of 8, a glyph with advance 12,
// left 0 and width 12 is shifted by -2; columns 2 to 9 are kept and left becomes 0.
void CStrike::fitCell(CGlyph& g) const
{
    // Centre the glyph in its cell and cut what sticks out.
    const int cell = m_params.cell;
    const int shift = (cell - g.advance) / 2;
    const int from = std::max(0, -(g.left + shift));
    const int to = std::min(g.width, cell - (g.left + shift));
    CGlyph c;
    c.advance = cell;
    c.left = g.left + shift + from;
    c.top = g.top;
    c.rows = g.rows;
    c.width = std::max(0, to - from);
    c.pitch = c.width;
    c.bits.resize(static_cast<size_t>(c.width) * c.rows);
    for (int y = 0; y < c.rows; ++y)
        for (int x = 0; x < c.width; ++x)
            c.bits[static_cast<size_t>(y) * c.width + x] = g.bits[static_cast<size_t>(y) * g.pitch + from + x];
    g = std::move(c);
}

void CStrike::pack(CGlyph& g) const
{
    g.mono = !m_params.antialias;
    if (!g.mono)
        return;
    // Rows are padded to whole bytes: 10 pixels take 2 bytes, and pixel 9 is bit 0x40 of the
    // second.
    const int pitch = (g.width + 7) / 8;
    std::vector<uint8_t> bits(static_cast<size_t>(pitch) * g.rows, 0);
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.bits[static_cast<size_t>(y) * g.pitch + x] >= 128)
                bits[static_cast<size_t>(y) * pitch + (x >> 3)] |= static_cast<uint8_t>(0x80 >> (x & 7));
    g.pitch = pitch;
    g.bits = std::move(bits);
}

// The caller holds m_mu, so no other thread can see the entry while it is being filled in.
const CGlyph& CStrike::glyphLocked(uint32_t cp)
{
    auto it = m_glyphs.find(cp);
    if (it != m_glyphs.end())
        return it->second;
    CGlyph& g = m_glyphs[cp];
    render(cp, g);
    if (m_params.cell > 0)
        fitCell(g);
    pack(g);
    if (cp < kFast)
        m_fastAdvance[cp] = static_cast<int16_t>(std::clamp(g.advance, 0, 0x7FFF));
    return g;
}

void CStrike::advances(const uint32_t* cps, size_t n, int* out)
{
    std::lock_guard<std::mutex> lk(m_mu);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t cp = cps[i];
        if (cp < kFast && m_fastAdvance[cp] >= 0)
            out[i] = m_fastAdvance[cp];
        else
            out[i] = glyphLocked(cp).advance;
    }
}

int CStrike::advance(uint32_t cp)
{
    int a = 0;
    advances(&cp, 1, &a);
    return a;
}

void CStrike::glyphs(const uint32_t* cps, size_t n, const CGlyph** out)
{
    // The pointers can be used after the lock is released, since a finished glyph is neither
    // changed nor erased.
    std::lock_guard<std::mutex> lk(m_mu);
    for (size_t i = 0; i < n; ++i)
        out[i] = &glyphLocked(cps[i]);
}

}  // namespace kit
