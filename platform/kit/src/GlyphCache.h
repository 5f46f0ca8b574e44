// A strike: one face at one line height, with its metrics and the cache of
// its glyphs (advance and coverage bitmap per code point). Strikes are shared
// by every logical font with the same face, height and rendering, and by all
// threads under the strike's lock.
#pragma once

#include "platform/kit/src/FontFace.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kit {

struct CGlyph {
    int advance = 0;
    int left = 0;  // bitmap x relative to the pen
    int top = 0;   // bitmap rows above the baseline
    int width = 0;
    int rows = 0;
    // Monochrome: 1 bit a pixel, most significant first; antialiased: 0 (none)
    // to 255 (full) a pixel. Rows `pitch` bytes apart.
    bool mono = true;
    int pitch = 0;
    std::vector<uint8_t> bits;
};

struct CStrikeParams {
    int height = 0;         // line height in pixels
    int cell = 0;           // > 0: every character in a cell this wide
    bool embolden = false;  // synthetic bold for a regular face
    bool antialias = false;
    bool operator<(const CStrikeParams& o) const;
};

class CStrike {
public:
    // Null when the height cannot be rendered.
    static std::shared_ptr<CStrike> get(const std::shared_ptr<CFace>& face, const CStrikeParams& params);
    CStrike(const CStrike&) = delete;
    CStrike& operator=(const CStrike&) = delete;
    ~CStrike();

    int height() const { return m_params.height; }
    int ascent() const { return m_ascent; }
    int descent() const { return m_params.height - m_ascent; }
    int aveWidth() const { return m_aveWidth; }
    int maxWidth() const { return m_maxWidth; }
    int pixelSize() const { return m_pixelSize; }
    bool antialias() const { return m_params.antialias; }

    // Advance widths of n code points, taken under one lock.
    void advances(const uint32_t* cps, size_t n, int* out);
    int advance(uint32_t cp);
    // Fills out[i] with the glyph of cps[i]; the glyphs stay valid for the life
    // of the strike.
    void glyphs(const uint32_t* cps, size_t n, const CGlyph** out);

private:
    CStrike(std::shared_ptr<CFace> face, const CStrikeParams& params) : m_face(std::move(face)), m_params(params) {}
    bool setUp();  // caller holds ftMutex
    const CGlyph& glyphLocked(uint32_t cp);
    void render(uint32_t cp, CGlyph& g);
    void missingGlyph(CGlyph& g) const;
    void fitCell(CGlyph& g) const;
    void pack(CGlyph& g) const;

    std::shared_ptr<CFace> m_face;
    CStrikeParams m_params;
    FT_Size m_size = nullptr;
    int m_pixelSize = 0;
    int m_ascent = 0;
    int m_aveWidth = 1;
    int m_maxWidth = 1;

    std::mutex m_mu;
    static constexpr uint32_t kFast = 0x800;  // Latin, Greek, Cyrillic...
    std::vector<int16_t> m_fastAdvance = std::vector<int16_t>(kFast, -1);
    std::unordered_map<uint32_t, CGlyph> m_glyphs;  // node-based: stable addresses
};

}  // namespace kit
