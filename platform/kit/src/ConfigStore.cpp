// The process's configuration: loading, the reading API, and the defaults it
// sets at start (element colours and metrics, desktop colour, system font).
#include "platform/kit/src/BitmapStock.h"
#include "platform/kit/src/Config.h"
#include "platform/kit/src/DrawDefaults.h"
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/FontRegistry.h"

#include "kit/ext_api.h"
#include "kit/init.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace kit {

namespace {

// Used when no file is found: the values the build's file holds, with the
// installed image folder.
const char kBuiltInDefaults[] = "[system]\n"
                                "gal_engine=dummy\n"
                                "ial_engine=dummy\n"
                                "defaultmode=800x460-16bpp\n"
                                "[qvfb]\n"
                                "display=0\n"
                                "[bitmapinfo]\n"
                                "bitmappath=/usr/local/share/res/kit\n"
                                "checkbox_states=checkbox_states.png\n"
                                "radiobox_states=radiobox_states.png\n"
                                "menuentry_top=menuentry_top.png\n"
                                "hspinbox_26x20=hspinbox_26x20.png\n"
                                "hspinbox_32x25=hspinbox_32x25.png\n"
                                "hspinbox_39x30=hspinbox_39x30.png\n"
                                "skinbutton_240x80=skinbutton_240x80.png\n"
                                "skinbutton_280x80=skinbutton_280x80.png\n";

// The mutex guards the other three fields, and the functions below take it for each access.
struct Store {
    std::mutex mu;
    bool loaded = false;
    std::string file;
    CConfig config;
};

// Allocated once and not destroyed, so a thread that still reads the configuration while the
// process exits finds a valid mutex.
Store& store()
{
    static Store* s = new Store;
    return *s;
}

// Adapts configGet to the yes-or-no form the stock bitmaps are given; why a lookup failed is
// dropped.
bool stockLookup(const char* section, const char* key, std::string& value)
{
    return configGet(section, key, value) == ETC_RESULT_OK;
}

struct SNamedItem {
    const char* key;
    int item;
};

// Keys read from [windowelementcolors], each with the element it sets. A key absent from the file
// leaves that element at its built-in default.
const SNamedItem kColorKeys[] = {
    {"bkc_caption_normal", BKC_CAPTION_NORMAL},
    {"fgc_caption_normal", FGC_CAPTION_NORMAL},
    {"bkc_caption_actived", BKC_CAPTION_ACTIVED},
    {"fgc_caption_actived", FGC_CAPTION_ACTIVED},
    {"bkc_caption_disabled", BKC_CAPTION_DISABLED},
    {"fgc_caption_disabled", FGC_CAPTION_DISABLED},
    {"wec_frame_normal", WEC_FRAME_NORMAL},
    {"wec_frame_actived", WEC_FRAME_ACTIVED},
    {"wec_frame_disabled", WEC_FRAME_DISABLED},
    {"wec_3dbox_light", WEC_3DBOX_LIGHT},
    {"wec_3dbox_dark", WEC_3DBOX_DARK},
    {"bkc_control_def", BKC_CONTROL_DEF},
    {"fgc_control_normal", FGC_CONTROL_NORMAL},
    {"fgc_control_disabled", FGC_CONTROL_DISABLED},
    {"bkc_hilight_normal", BKC_HILIGHT_NORMAL},
    {"bkc_hilight_lostfocus", BKC_HILIGHT_LOSTFOCUS},
    {"fgc_hilight_normal", FGC_HILIGHT_NORMAL},
    {"fgc_hilight_disabled", FGC_HILIGHT_DISABLED},
    {"bkc_control_disabled", BKC_CONTROL_DISABLED},
};

// Keys read from [windowelementmetrics], handled the same way, except that negative values are
// ignored.
const SNamedItem kMetricKeys[] = {
    {"minwidth", MWM_MINWIDTH},     {"minheight", MWM_MINHEIGHT}, {"border", MWM_BORDER},
    {"thickframe", MWM_THICKFRAME}, {"thinframe", MWM_THINFRAME}, {"captiony", MWM_CAPTIONY},
};

}  // namespace

// Takes the sign and the 0x prefix off by hand, converts the magnitude as unsigned, then checks
// the int range. "-0x10" sets neg and base 16, reads "10" as 16 and yields -16. A leading zero
// alone does not mean octal: "010" is 10. On failure value is not written.
bool parseConfigInt(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    const char* s = text.c_str();
    bool neg = false;
    if (*s == '-' || *s == '+')
        neg = *s++ == '-';
    int base = 10;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s += 2;
    }
    // strtoull would itself skip blanks and accept another sign, so the next character must be a
    // digit; this rejects "--5" and "- 5". A hex letter in base 10 gets past here but fails the
    // end check below.
    if (!*s || !std::isxdigit(static_cast<unsigned char>(*s)))
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s, &end, base);
    if (errno != 0 || *end != '\0')
        return false;
    // The negative side reaches one further: 2147483648 is accepted with a minus sign and refused
    // without one.
    if (neg ? v > static_cast<unsigned long long>(INT_MAX) + 1 : v > static_cast<unsigned long long>(INT_MAX))
        return false;
    // Negated as long long, because the magnitude of INT_MIN does not fit an int.
    value = neg ? static_cast<int>(-static_cast<long long>(v)) : static_cast<int>(v);
    return true;
}

// Exactly eight characters are accepted, so a short form such as 0xFFF fails. 0x123456 splits into
// red 0x12, green 0x34 and blue 0x56, which rgb565 then packs into a pixel.
bool parseConfigColor(const std::string& text, gal_pixel& pixel)
{
    if (text.size() != 8 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return false;
    for (size_t i = 2; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    unsigned long rgb = std::strtoul(text.c_str() + 2, nullptr, 16);
    pixel = rgb565((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    return true;
}

// Finds, reads and parses into a local object first, and touches the shared store only after
// success. A file that fails therefore leaves the store as it was, and other threads do not wait
// on the lock during file access.
bool configLoad()
{
    const KITX_SETTINGS* s = kitx_settings();
    std::string path = lookForEtcFile(s ? s->runroot : nullptr);
    CConfig c;
    if (path.empty()) {
        std::fprintf(stderr, "KIT: no configuration file found, using built-in defaults.\n");
        // The result and the error text are not needed, since the text is a constant of this file.
        c.parse(kBuiltInDefaults, nullptr);
    } else {
        std::string error;
        if (!readConfigFile(path, c, &error)) {
            std::fprintf(stderr, "KIT: configuration file %s: %s\n", path.c_str(), error.c_str());
            return false;
        }
    }
    {
        // The three fields change under one lock, so a reader cannot see the new values with the
        // old path. The block ends before the lookup is installed: stockLookup takes the same
        // mutex, which is not recursive.
        Store& st = store();
        std::lock_guard<std::mutex> lk(st.mu);
        st.config = std::move(c);
        st.file = path;
        st.loaded = true;
    }
    // Installed once: installing again would drop bitmaps that controls still draw.
    static std::once_flag stockOnce;
    std::call_once(stockOnce, [] { setStockBitmapLookup(stockLookup); });
    return true;
}

// The stock bitmap lookup stays installed; until the next load it simply finds nothing.
void configRelease()
{
    Store& st = store();
    std::lock_guard<std::mutex> lk(st.mu);
    st.loaded = false;
    st.file.clear();
    st.config = CConfig();
}

bool configLoaded()
{
    Store& st = store();
    std::lock_guard<std::mutex> lk(st.mu);
    return st.loaded;
}

std::string configFile()
{
    Store& st = store();
    std::lock_guard<std::mutex> lk(st.mu);
    return st.file;
}

// The loaded check comes first, so with no configuration even null arguments answer
// ETC_RESULT_NONE. The null checks must precede the lookup, as building a std::string from a null
// pointer is undefined.
int configGet(const char* section, const char* key, std::string& value)
{
    Store& st = store();
    std::lock_guard<std::mutex> lk(st.mu);
    if (!st.loaded)
        return ETC_RESULT_NONE;
    if (!section)
        return ETC_RESULT_NOSECTION;
    if (!key)
        return ETC_RESULT_NOKEY;
    return st.config.get(section, key, value);
}

// False covers a missing key as well as text that is no int; value then keeps what the caller had
// in it.
bool configInt(const char* section, const char* key, int& value)
{
    std::string text;
    return configGet(section, key, text) == ETC_RESULT_OK && parseConfigInt(text, value);
}

bool configColor(const char* section, const char* key, gal_pixel& pixel)
{
    std::string text;
    return configGet(section, key, text) == ETC_RESULT_OK && parseConfigColor(text, pixel);
}

// Resets to the built-in values before applying the file's, so a key that is no longer in the
// configuration does not leave its earlier value behind. px and v start unset and are used only
// after a read has succeeded.
void applyConfigDefaults()
{
    resetElementDefaults();
    gal_pixel px;
    int v;
    for (const SNamedItem& c : kColorKeys)
        if (configColor("windowelementcolors", c.key, px))
            setDefaultElementColor(c.item, px);
    for (const SNamedItem& m : kMetricKeys)
        if (configInt("windowelementmetrics", m.key, v) && v >= 0)
            setDefaultElementMetric(m.item, v);
    // Unlike the elements, the desktop colour is set either way: pixel 0 when the key is missing
    // or malformed.
    setDesktopColor(configColor("desktop", "bkcolor", px) ? px : 0);
}

// Overwrites only what the configuration supplies; an empty face name or an unreadable number
// keeps the setting passed in.
void configFontSettings(CFontSettings& settings)
{
    std::string text;
    int v;
    if (configGet("systemfont", "face", text) == ETC_RESULT_OK && !text.empty())
        settings.face = text;
    if (configGet("systemfont", "fixed_face", text) == ETC_RESULT_OK && !text.empty())
        settings.fixedFace = text;
    if (configInt("systemfont", "height", v))
        settings.height = v;
    if (configInt("systemfont", "antialias", v))
        settings.antialias = v != 0;
}

}  // namespace kit

using namespace kit;

extern "C" {

// Copies at most iLen - 1 bytes and ends them with NUL: "dummy" with iLen 4 becomes "dum".
// Truncation is not reported, and a null pValue or an iLen of 0 just tests that the key exists.
int GetMgEtcValue(const char* pSection, const char* pKey, char* pValue, int iLen)
{
    std::string v;
    int r = configGet(pSection, pKey, v);
    if (r != ETC_RESULT_OK)
        return r;
    if (pValue && iLen > 0) {
        size_t n = std::min(v.size(), static_cast<size_t>(iLen - 1));
        std::memcpy(pValue, v.data(), n);
        pValue[n] = '\0';
    }
    return ETC_OK;
}

// Text that is present but no int gives ETC_INTCONV, distinct from the lookup's own codes. *pValue
// is written only on success.
int GetMgEtcIntValue(const char* pSection, const char* pKey, int* pValue)
{
    std::string v;
    int r = configGet(pSection, pKey, v);
    if (r != ETC_RESULT_OK)
        return r;
    int n = 0;
    if (!parseConfigInt(v, n))
        return ETC_INTCONV;
    if (pValue)
        *pValue = n;
    return ETC_OK;
}

BOOL InitMisc(void)
{
    return configLoad() ? TRUE : FALSE;
}

// Does the same as TerminateMisc; calling both is harmless, because releasing an empty store
// changes nothing.
void TerminateMgEtc(void)
{
    configRelease();
}

void TerminateMisc(void)
{
    configRelease();
}

}  // extern "C"
