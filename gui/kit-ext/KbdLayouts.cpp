// The built-in layouts, expanded from the tables of key places once, and
// the table of key characters.
#include "gui/kit-ext/KbdLayouts.h"

#include <vector>

namespace kbd {

namespace {

enum Page {
    TEXT_LETTERS,
    TEXT_SYMBOLS,
    SMALL_LETTERS,
    SMALL_SYMBOLS,
    COMPACT_LETTERS,
    COMPACT_SYMBOLS,
    NUMBER,
    SCIENTIFIC,
    HEX,
    IPV6,
    IPV4,
    NONE,
    PAGE_COUNT = NONE,
};

#define KBD_PAGE_NUMBER (1u << NUMBER)
#define KBD_PAGE_SCIENTIFIC (1u << SCIENTIFIC)
#define KBD_PAGE_HEX (1u << HEX)
#define KBD_PAGE_IPV6 (1u << IPV6)
#define KBD_PAGE_IPV4 (1u << IPV4)
#define KBD_UNPACK(x, y, w, h) x, y, w, h

// Small and compact keys have no skin and use font 3.
constexpr int kPlainKeyFont = 3;

struct SPages {
    std::vector<QOKEYBOARD_KEY> keys[PAGE_COUNT];
    SPages()
    {
#define KBD_PLACE(letter, letterId, symbol, symbolId, font, skin, text, small, compact)                            \
    keys[TEXT_LETTERS].push_back(QOKEYBOARD_KEY{letter, skin, font, letterId, KBD_UNPACK text});                   \
    keys[TEXT_SYMBOLS].push_back(QOKEYBOARD_KEY{symbol, skin, font, symbolId, KBD_UNPACK text});                   \
    keys[SMALL_LETTERS].push_back(QOKEYBOARD_KEY{letter, nullptr, kPlainKeyFont, letterId, KBD_UNPACK small});     \
    keys[SMALL_SYMBOLS].push_back(QOKEYBOARD_KEY{symbol, nullptr, kPlainKeyFont, symbolId, KBD_UNPACK small});     \
    keys[COMPACT_LETTERS].push_back(QOKEYBOARD_KEY{letter, nullptr, kPlainKeyFont, letterId, KBD_UNPACK compact}); \
    keys[COMPACT_SYMBOLS].push_back(QOKEYBOARD_KEY{symbol, nullptr, kPlainKeyFont, symbolId, KBD_UNPACK compact});
#include "gui/kit-ext/KbdTextPlaces.def"
#undef KBD_PLACE
#define KBD_KEY(pages, label, id, font, skin, x, y, w, h) \
    for (int p = NUMBER; p < PAGE_COUNT; ++p)             \
        if ((pages) & (1u << p))                          \
            keys[p].push_back(QOKEYBOARD_KEY{label, skin, font, id, x, y, w, h});
#include "gui/kit-ext/KbdNumericKeys.def"
#undef KBD_KEY
    }
};

struct STemplates {
    enum { TEXT, NUMERIC, COMPACT, SMALL, FAMILY_COUNT };
    QOKEYBOARD_TEMPLATE geometry[FAMILY_COUNT] = {};
#define KBD_FAMILY(...)
#define KBD_TEMPLATE(name, mode, family, first, symbols) QOKEYBOARD_TEMPLATE name = {};
#include "gui/kit-ext/KbdTemplates.def"
#undef KBD_TEMPLATE
#undef KBD_FAMILY

    explicit STemplates(const SPages& pages)
    {
        auto page = [&](Page p, int* count, const QOKEYBOARD_KEY** keys) {
            *count = p == NONE ? 0 : static_cast<int>(pages.keys[p].size());
            *keys = p == NONE ? nullptr : pages.keys[p].data();
        };
#define KBD_FAMILY(family, font, tx, ty, tw, th, ix, iy, iw, ih) \
    geometry[family] = QOKEYBOARD_TEMPLATE{font, tx, ty, tw, th, ix, iy, iw, ih, 0, nullptr, 0, nullptr};
#define KBD_TEMPLATE(name, mode, family, first, symbols) \
    name = geometry[family];                             \
    page(first, &name.keyCount, &name.keys);             \
    page(symbols, &name.symbolCount, &name.symbolKeys);
#include "gui/kit-ext/KbdTemplates.def"
#undef KBD_TEMPLATE
#undef KBD_FAMILY
    }

    const QOKEYBOARD_TEMPLATE* ofMode(int mode) const
    {
        switch (mode) {
#define KBD_FAMILY(...)
#define KBD_TEMPLATE(name, mode, family, first, symbols) \
    case mode:                                           \
        return &name;
#include "gui/kit-ext/KbdTemplates.def"
#undef KBD_TEMPLATE
#undef KBD_FAMILY
        default: return &sk_tmpl_sltext;
        }
    }
};

struct SKeyChar {
    int id;
    const char* text;
};

constexpr SKeyChar kKeyChars[] = {
#define KBD_CHAR(id, text) {id, text},
#include "gui/kit-ext/KbdKeyChars.def"
#undef KBD_CHAR
};

}  // namespace

const QOKEYBOARD_TEMPLATE* builtinTemplate(int mode)
{
    static const SPages pages;
    static const STemplates templates(pages);
    return templates.ofMode(mode);
}

const char* builtinKeyChars(int id)
{
    for (const SKeyChar& k : kKeyChars)
        if (k.id == id)
            return k.text;
    return nullptr;
}

}  // namespace kbd
