// The global settings record: defaults and XML form.
#include "store/KestaMxml.h"
#include "store/KestaSettingXml.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreNames.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kTypeKey[] = "kestaglobal-setting";

struct SWord {
    int value;
    const char* text;
};
const SWord kClockSources[] = {
    {KESTA_CLOCK_TCXO, "tcxo"},
    {KESTA_CLOCK_GPS, "gps"},
    {KESTA_CLOCK_ATOMIC, "atomic"},
    {KESTA_CLOCK_ATOMIC_10M, "atomic_10m"},
};
const SWord kCompressions[] = {{7, "high"}, {0, "nocompress"}, {3, "mid"}};

// The value of text in words, fallback for any other text.
template <size_t N>
int wordValue(const SWord (&words)[N], const char* text, int fallback)
{
    for (const SWord& w : words)
        if (text && std::strcmp(text, w.text) == 0)
            return w.value;
    return fallback;
}

// The text of value in words, null for any other value.
template <size_t N>
const char* wordText(const SWord (&words)[N], int value)
{
    for (const SWord& w : words)
        if (w.value == value)
            return w.text;
    return nullptr;
}

int onOff(mxml_node_t* e, const char* attr)
{
    int value = 0;
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, attr), &value);
    return value;
}

// 1 when the attribute reads word, else 0.
int isWord(mxml_node_t* e, const char* attr, const char* word)
{
    const char* text = mxmlElementGetAttr(e, attr);
    return text && std::strcmp(text, word) == 0 ? 1 : 0;
}

void clockAttr(char (&out)[32], int slot)
{
    std::snprintf(out, sizeof out, "%s_%d", "clock_source", slot);
}

}  // namespace

int init_kesta_screensetting(stKesta_screen_setting* screen)
{
    if (!screen)
        return -1;
    *screen = {1, 30, 0, 300, 50, 63};
    return 0;
}

int init_kesta_globalsetting(stKesta_global_setting* record)
{
    if (!record)
        return -1;
    record->unittype = 0;
    record->audible_alarm = 0;
    record->show_password = 1;
    record->fname_prefix[0] = '\0';
    record->profdel_type = 0;
    record->profsave_type = 0;
    record->rsltsave_type = 0;
    const CKestaUnitOptions* unit = g_pKestaUnitOptions;
    record->advanced_save = unit && (unit->isHultBoard() || unit->isHultsBoard()) ? 1 : 0;
    init_kesta_screensetting(&record->screen_setting);
    record->save_screen_enable = 0;
    record->save_screen_compress = 3;
    record->save_screen_maxnum = 50;
    record->lumospec.initdef_appindex = 0;
    record->lumospec.manport_bootconnect = 0;
    for (int32_t& source : record->lumospec.clock_source)
        source = KESTA_CLOCK_ATOMIC;
    return 0;
}

int mxml_load_kestaglobal_lumospec(mxml_node_t* element, stKesta_global_lumospec* part)
{
    if (!element || !part)
        return -1;
    part->initdef_appindex = kestamxml_load_int(element, "initdef_appindex", 0);
    part->manport_bootconnect = onOff(element, "manport_bootconnect");
    for (int slot = 0; slot < KESTA_CLOCK_SLOTS; ++slot) {
        char attr[32];
        clockAttr(attr, slot);
        part->clock_source[slot] = wordValue(kClockSources, mxmlElementGetAttr(element, attr), KESTA_CLOCK_TCXO);
    }
    return 0;
}

int mxml_save_kestaglobal_lumospec(mxml_node_t* element, const stKesta_global_lumospec* part)
{
    if (!element || !part)
        return -1;
    mxmlElementSetAttrf(element, "initdef_appindex", "%d", part->initdef_appindex);
    kestamxml_set_onoff(element, "manport_bootconnect", part->manport_bootconnect);
    for (int slot = 0; slot < KESTA_CLOCK_SLOTS; ++slot) {
        char attr[32];
        clockAttr(attr, slot);
        const char* text = wordText(kClockSources, part->clock_source[slot]);
        mxmlElementSetAttr(element, attr, text ? text : "none");
    }
    return 0;
}

int mxml_load_kestaglobal(mxml_node_t* node, stKesta_global_setting* record)
{
    mxml_node_t* e = record ? kestamxml_find(node, kTypeKey) : nullptr;
    if (!e)
        return -1;
    stKesta_global_setting& r = *record;
    r.unittype = isWord(e, "unittype", "english");
    r.audible_alarm = onOff(e, "audible_alarm");
    r.show_password = onOff(e, "show_password");
    r.fname_prefix[0] = '\0';
    kestamxml_load_text(e, "fname_prefix", r.fname_prefix, sizeof r.fname_prefix);
    r.profdel_type = isWord(e, "profdel_type", "prompt");
    r.profsave_type = isWord(e, "profsave_type", "prompt");
    r.rsltsave_type = isWord(e, "rsltsave_type", "prompt");
    r.advanced_save = onOff(e, "advanced_save");
    r.save_screen_enable = onOff(e, "save_screen_enable");
    r.save_screen_compress = wordValue(kCompressions, mxmlElementGetAttr(e, "save_screen_compress"), 3);
    r.save_screen_maxnum = kestamxml_load_int(e, "save_screen_maxnum", 50);
    stKesta_screen_setting& s = r.screen_setting;
    if (mxml_node_t* screen = kestamxml_find(e, "screen_setting")) {
        s.bl_off_battery_on = onOff(screen, "bl_off_battery_on");
        s.bl_off_battery_time = kestamxml_load_int(screen, "bl_off_battery_time", 30);
        s.bl_off_AC_on = onOff(screen, "bl_off_AC_on");
        s.bl_off_AC_time = kestamxml_load_int(screen, "bl_off_AC_time", 300);
        s.br_level_battery = kestamxml_load_int(screen, "br_level_battery", 50);
        s.br_level_AC = kestamxml_load_int(screen, "br_level_AC", 63);
    } else {
        init_kesta_screensetting(&s);
    }
    return mxml_load_kestaglobal_lumospec(e, &r.lumospec);
}

int mxml_save_kestaglobal(mxml_node_t* data, const stKesta_global_setting* record)
{
    mxml_node_t* e = record ? kestamxml_new_record(data, kTypeKey, kTypeKey) : nullptr;
    if (!e)
        return -1;
    const stKesta_global_setting& r = *record;
    mxmlElementSetAttr(e, "unittype", r.unittype == 1 ? "english" : "metric");
    kestamxml_set_onoff(e, "audible_alarm", r.audible_alarm);
    kestamxml_set_onoff(e, "show_password", r.show_password);
    mxmlElementSetAttr(e, "fname_prefix", QOSTORE_FIELD(r.fname_prefix).c_str());
    mxmlElementSetAttr(e, "profdel_type", r.profdel_type == 1 ? "prompt" : "force");
    mxmlElementSetAttr(e, "profsave_type", r.profsave_type == 1 ? "prompt" : "force");
    mxmlElementSetAttr(e, "rsltsave_type", r.rsltsave_type == 1 ? "prompt" : "manual");
    kestamxml_set_onoff(e, "advanced_save", r.advanced_save);
    kestamxml_set_onoff(e, "save_screen_enable", r.save_screen_enable);
    if (const char* compress = wordText(kCompressions, r.save_screen_compress))
        mxmlElementSetAttr(e, "save_screen_compress", compress);
    mxmlElementSetAttrf(e, "save_screen_maxnum", "%d", r.save_screen_maxnum);
    mxml_node_t* screen = mxmlNewElement(e, "screen_setting");
    if (!screen)
        return -1;
    const stKesta_screen_setting& s = r.screen_setting;
    // The two switches as on/off, which is how they are read back.
    kestamxml_set_onoff(screen, "bl_off_battery_on", s.bl_off_battery_on);
    mxmlElementSetAttrf(screen, "bl_off_battery_time", "%d", s.bl_off_battery_time);
    kestamxml_set_onoff(screen, "bl_off_AC_on", s.bl_off_AC_on);
    mxmlElementSetAttrf(screen, "bl_off_AC_time", "%d", s.bl_off_AC_time);
    mxmlElementSetAttrf(screen, "br_level_battery", "%d", s.br_level_battery);
    mxmlElementSetAttrf(screen, "br_level_AC", "%d", s.br_level_AC);
    return mxml_save_kestaglobal_lumospec(e, &r.lumospec);
}
