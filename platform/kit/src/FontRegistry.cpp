// Device fonts, the built-in system and fixed fonts, and logical fonts.
//
// Lock order: the registry lock, then the strike registry, then ftMutex.
#include "platform/kit/src/FontRegistry.h"

#include "platform/kit/src/Config.h"  // configuration: [systemfont]

#include "platform/kit/src/GlyphCache.h"

#include "platform/kit/src/FontName.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace kit {

namespace {

constexpr int kMaxFontHeight = 512;
const char kFixedFontName[] = "rbf-fixed-rrncnn-8-16-ISO8859-1";

// One selectable face. A cell above 0 marks a fixed-cell font and gives its default width; only
// the built-in fixed font sets it.
struct CDevEntry {
    const DEVFONT* owner = nullptr;  // null: built in
    CFontName name;
    bool bold = false;
    std::shared_ptr<CFace> face;
    CCharset charset = CCharset::Utf8;
    int cell = 0;
};

// Holds the LOGFONT handed to callers along with its strike. The address of lf is the lookup key
// and lf points back to the record, so a record must not move once registered.
struct CLogFontRec {
    LOGFONT lf{};
    std::shared_ptr<CStrike> strike;
    CCharset charset = CCharset::Utf8;
};

// The mutex guards all the other fields. The order of entries matters because matchLocked searches
// from the newest.
struct CFontRegistry {
    std::mutex mu;
    bool started = false;
    CFontSettings settings;
    std::shared_ptr<CFace> systemFace;
    std::shared_ptr<CFace> boldFace;  // system face in bold, may be null
    std::vector<CDevEntry> entries;   // in the order added
    std::map<const LOGFONT*, CLogFontRec*> fonts;
    CLogFontRec* system = nullptr;  // never freed: contexts may hold it
};

CFontRegistry& reg()
{
    // Allocated once and never destroyed, so it is still there while static objects are being torn
    // down.
    static CFontRegistry* r = new CFontRegistry;
    return *r;
}

void copyField(char* dst, size_t size, const std::string& src)
{
    std::snprintf(dst, size, "%s", src.c_str());
}

// rec.strike must be set before the call, since size, ascent and descent are read from it.
void fillLogFont(CLogFontRec& rec, const CFontName& n, const char* charsetName, bool bold)
{
    LOGFONT& lf = rec.lf;
    copyField(lf.type, sizeof lf.type, n.type);
    copyField(lf.family, sizeof lf.family, n.family);
    copyField(lf.charset, sizeof lf.charset, charsetName);
    lf.style = bold ? FS_WEIGHT_BOLD : FS_WEIGHT_REGULAR;
    lf.size = rec.strike->height();
    lf.rotation = 0;
    lf.ascent = rec.strike->ascent();
    lf.descent = rec.strike->descent();
    lf.kit_font = &rec;
}

std::shared_ptr<CFace> openOr(const std::string& path, const std::string& fallback)
{
    if (auto f = CFace::open(path))
        return f;
    // When the path already is the fallback, opening it a second time is skipped.
    if (path != fallback)
        return CFace::open(fallback);
    return nullptr;
}

const char* charsetName(CCharset cs)
{
    return cs == CCharset::Latin1 ? "ISO8859-1" : "UTF-8";
}

// The caller must hold the registry lock.
bool startLocked(CFontRegistry& r, const CFontSettings& s)
{
    const CFontSettings defaults;
    // Only built-in entries, which have no owner, are removed; device fonts added by the program
    // survive a restart.
    r.entries.erase(
        std::remove_if(r.entries.begin(), r.entries.end(), [](const CDevEntry& e) { return e.owner == nullptr; }),
        r.entries.end());
    // Stays false until the end, so after an early return the next ensureStarted tries again with
    // the default settings.
    r.started = false;
    r.settings = s;
    // Heights outside 1 to 512 fall back to the default; 600, for instance, becomes 15.
    if (r.settings.height < 1 || r.settings.height > kMaxFontHeight)
        r.settings.height = defaults.height;
    auto face = openOr(s.face, defaults.face);
    if (!face)
        return false;
    r.systemFace = face;
    // The bold and fixed faces are optional; only a missing system face or strike makes the start
    // fail.
    r.boldFace = openOr(s.boldFace, defaults.boldFace);
    auto fixedFace = openOr(s.fixedFace, defaults.fixedFace);

    CDevEntry sys;
    const int h = r.settings.height;
    // A height of 15 builds "ttf-sans-rrncnn-5-15-UTF-8".
    parseFontName(("ttf-sans-rrncnn-" + std::to_string(h / 3) + "-" + std::to_string(h) + "-UTF-8").c_str(), sys.name);
    sys.face = face;
    auto strike = CStrike::get(face, CStrikeParams{h, 0, false, r.settings.antialias});
    if (!strike)
        return false;
    // The record is created once and then refilled, so pointers from GetSystemFont stay valid
    // across restarts.
    if (!r.system) {
        r.system = new CLogFontRec;
        r.fonts[&r.system->lf] = r.system;
    }
    r.system->strike = strike;
    r.system->charset = CCharset::Utf8;
    fillLogFont(*r.system, sys.name, "UTF-8", false);
    r.entries.push_back(sys);

    if (fixedFace) {
        CDevEntry fixed;
        parseFontName(kFixedFontName, fixed.name);
        fixed.face = fixedFace;
        fixed.charset = CCharset::Latin1;
        fixed.cell = 8;
        r.entries.push_back(fixed);
    }
    r.started = true;
    return true;
}

// Starting can fail, so callers that need a system face must look at started afterwards. The lock
// must be held.
void ensureStarted(CFontRegistry& r)
{
    if (!r.started)
        startLocked(r, CFontSettings{});
}

bool charsetByName(const std::string& name, CCharset& out)
{
    if (sameText(name, "UTF-8")) {
        out = CCharset::Utf8;
        return true;
    }
    if (sameText(name, "ISO8859-1")) {
        out = CCharset::Latin1;
        return true;
    }
    return false;
}

// The device font a name selects: same type, family, charset and height;
// else same type and family (scaled); else null.
const CDevEntry* matchLocked(const CFontRegistry& r, const CFontName& n)
{
    // The search runs backwards, so a later font wins over an earlier one with the same name. The
    // result points into the vector and is valid only while the lock is held and entries do not
    // change. Asking for "ttf-sans" at height 20 when only 15 is registered returns that entry,
    // whose face is then rendered at 20.
    const CDevEntry* scaled = nullptr;
    for (auto it = r.entries.rbegin(); it != r.entries.rend(); ++it) {
        if (!sameText(it->name.type, n.type) || !sameText(it->name.family, n.family))
            continue;
        if (sameText(it->name.charset, n.charset) && it->name.height == n.height)
            return &*it;
        if (!scaled)
            scaled = &*it;
    }
    return scaled;
}

BOOL addDevFont(DEVFONT* dev, bool multibyte)
{
    // The ops pointer is what justifies casting data to QPF_INFO below.
    if (!dev || dev->font_ops != &qpf_font_ops || !dev->data)
        return FALSE;
    CCharset cs;
    if (!charsetOf(dev->charset_ops, cs))
        return FALSE;
    // AddSBDevFont accepts only charsets of one byte a character, AddMBDevFont only those with
    // longer ones.
    if ((dev->charset_ops->bytes_maxlen_char > 1) != multibyte)
        return FALSE;
    auto* info = static_cast<QPF_INFO*>(dev->data);
    auto* faceRef = static_cast<CFaceRef*>(info->face);
    if (!faceRef || !*faceRef)
        return FALSE;
    char name[LEN_DEVFONT_NAME + 1];
    // The length is bounded because the name array may be full and lack a terminator.
    const size_t n = strnlen(dev->name, LEN_DEVFONT_NAME);
    std::memcpy(name, dev->name, n);
    name[n] = 0;
    CDevEntry e;
    e.owner = dev;
    if (!parseFontName(name, e.name))
        return FALSE;
    e.bold = info->bold != 0 || e.name.bold();
    // Copies the reference, so the entry keeps the face open after the font's info is unloaded.
    e.face = *faceRef;
    e.charset = cs;
    CFontRegistry& r = reg();
    std::lock_guard<std::mutex> lk(r.mu);
    ensureStarted(r);
    // The same DEVFONT cannot be added twice; identity is its address, which DelDevFont uses as
    // well.
    for (const CDevEntry& x : r.entries)
        if (x.owner == dev)
            return FALSE;
    r.entries.push_back(std::move(e));
    return TRUE;
}

}  // namespace

bool fontsStart(const CFontSettings& settings)
{
    CFontRegistry& r = reg();
    std::lock_guard<std::mutex> lk(r.mu);
    return startLocked(r, settings);
}

bool fontsStart()
{
    // ---- configuration: [systemfont] over the built-in settings ----
    CFontSettings settings;
    configFontSettings(settings);
    return fontsStart(settings);
    // ---- end configuration ----
}

void fontsStop()
{
    std::vector<CDevEntry> gone;  // faces are released after the lock
    CFontRegistry& r = reg();
    {
        std::lock_guard<std::mutex> lk(r.mu);
        // Only the entries go. Logical fonts stay in the map with their own strikes, and the next
        // use that needs the registry starts it again.
        gone.swap(r.entries);
        r.started = false;
    }
}

CFontUse fontUse(const LOGFONT* font)
{
    CFontUse u;
    if (!font)
        return u;
    CFontRegistry& r = reg();
    std::lock_guard<std::mutex> lk(r.mu);
    // The pointer is only looked up, not read through, so one that was already destroyed gives an
    // empty result. The returned strike reference keeps the strike alive if another thread
    // destroys the font meanwhile.
    auto it = r.fonts.find(font);
    if (it == r.fonts.end())
        return u;
    u.strike = it->second->strike;
    u.charset = it->second->charset;
    return u;
}

}  // namespace kit

using namespace kit;

extern "C" PLOGFONT CreateLogFontByName(const char* font_name)
{
    CFontName n;
    if (!parseFontName(font_name, n) || n.height < 1 || n.height > kMaxFontHeight)
        return nullptr;
    CCharset cs;
    if (!charsetByName(n.charset, cs))
        return nullptr;
    CFontRegistry& r = reg();
    std::lock_guard<std::mutex> lk(r.mu);
    ensureStarted(r);
    if (!r.started)
        return nullptr;
    bool bold = n.bold();
    std::shared_ptr<CFace> face;
    int cell = 0;
    if (const CDevEntry* e = matchLocked(r, n)) {
        face = e->face;
        bold = bold || e->bold;
        // Fixed-cell fonts take the width from the name, or the entry's own when that is 0:
        // "rbf-fixed-rrncnn-0-16-ISO8859-1" gets 8. For other fonts the width is ignored and cell
        // stays 0.
        if (e->cell > 0)
            cell = n.width > 0 ? n.width : e->cell;
    } else {
        // An unknown type or family still yields a font, drawn with the system face or its bold
        // variant.
        face = bold && r.boldFace ? r.boldFace : r.systemFace;
    }
    // Bold is synthesised only when the chosen face is not bold itself, so strokes are not
    // thickened twice.
    const bool embolden = bold && !face->isBold();
    auto strike = CStrike::get(face, CStrikeParams{n.height, cell, embolden, r.settings.antialias});
    if (!strike)
        return nullptr;
    auto* rec = new CLogFontRec;
    rec->strike = std::move(strike);
    rec->charset = cs;
    fillLogFont(*rec, n, charsetName(cs), bold);
    // Registering the address is what makes fontUse accept the pointer. The record lives until
    // DestroyLogFont.
    r.fonts[&rec->lf] = rec;
    return &rec->lf;
}

extern "C" void DestroyLogFont(PLOGFONT log_font)
{
    CLogFontRec* rec = nullptr;
    {
        CFontRegistry& r = reg();
        std::lock_guard<std::mutex> lk(r.mu);
        auto it = r.fonts.find(log_font);
        // Null and unknown pointers are ignored, and the shared system font is never destroyed
        // here.
        if (it == r.fonts.end() || it->second == r.system)
            return;
        rec = it->second;
        r.fonts.erase(it);
    }
    // Once erased from the map the record can no longer be found, so it is deleted without holding
    // the lock.
    delete rec;
}

extern "C" PLOGFONT GetSystemFont(int font_id)
{
    if (font_id != SYSLOGFONT_DEFAULT)
        return nullptr;
    CFontRegistry& r = reg();
    std::lock_guard<std::mutex> lk(r.mu);
    ensureStarted(r);
    return r.started ? &r.system->lf : nullptr;
}

extern "C" void GetFontMetrics(PLOGFONT log_font, FONTMETRICS* m)
{
    if (!m)
        return;
    *m = FONTMETRICS{};
    // The metrics were zeroed first, so a null or unknown font reports zeros.
    CFontUse u = fontUse(log_font);
    if (!u)
        return;
    m->height = u.strike->height();
    m->ascent = u.strike->ascent();
    m->descent = u.strike->descent();
    m->max_width = u.strike->maxWidth();
    m->ave_width = u.strike->aveWidth();
}

extern "C" BOOL AddSBDevFont(DEVFONT* dev_font)
{
    return addDevFont(dev_font, false);
}
extern "C" BOOL AddMBDevFont(DEVFONT* dev_font)
{
    return addDevFont(dev_font, true);
}

extern "C" void DelDevFont(DEVFONT* dev_font)
{
    // Declared before the lock guard and therefore destroyed after it, which is what releases the
    // faces outside the lock.
    std::vector<CDevEntry> gone;  // faces are released after the lock
    CFontRegistry& r = reg();
    std::lock_guard<std::mutex> lk(r.mu);
    for (auto it = r.entries.begin(); it != r.entries.end();) {
        // Built-in entries have a null owner, so without the null test a null argument would
        // remove them.
        if (dev_font && it->owner == dev_font) {
            gone.push_back(std::move(*it));
            it = r.entries.erase(it);
        } else {
            ++it;
        }
    }
}
