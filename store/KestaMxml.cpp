#include "store/KestaMxml.h"

#include "store/StoreDebug.h"
#include "store/StoreNames.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The value of the first name equal to text, or fallback.
struct SWord {
    const char* text;
    int value;
};

template <size_t N>
int load(const SWord (&words)[N], const char* text, int fallback)
{
    if (text)
        for (const SWord& w : words)
            if (std::strcmp(w.text, text) == 0)
                return w.value;
    return fallback;
}

template <size_t N>
void save(const SWord (&words)[N], int value, const char* fallback, char* out)
{
    const char* text = fallback;
    for (const SWord& w : words)
        if (w.value == value)
            text = w.text;
    std::strcpy(out, text);
}

const SWord kOnOff[] = {{"off", 0}, {"on", 1}};
const SWord kYesNo[] = {{"no", 0}, {"yes", 1}};
const SWord kFlowControl[] = {{"off", 1}, {"tx", 2}, {"rx", 3}, {"both", 4}};
const SWord kMacType[] = {{"manual", 2}};

}  // namespace

int kestamxml_load_onoffsel(const char* text, int* out)
{
    if (out)
        *out = load(kOnOff, text, 0);
    return 0;
}

int kestamxml_save_onoffsel(int value, char* out)
{
    if (out)
        save(kOnOff, value != 0, "off", out);
    return 0;
}

int kestamxml_load_yesnosel(const char* text, int* out)
{
    if (out)
        *out = load(kYesNo, text, 0);
    return 0;
}

int kestamxml_save_yesnosel(int value, char* out)
{
    if (out)
        save(kYesNo, value != 0, "no", out);
    return 0;
}

int kestamxml_load_ethflwctrl(const char* text, int* out)
{
    if (out)
        *out = load(kFlowControl, text, 0);
    return 0;
}

int kestamxml_save_ethflwctrl(int value, char* out)
{
    if (out)
        save(kFlowControl, value, "unknown", out);
    return 0;
}

int kestamxml_load_mactype(const char* text, int* out)
{
    if (out)
        *out = load(kMacType, text, 1);
    return 0;
}

int kestamxml_save_mactype(int value, char* out)
{
    if (out)
        save(kMacType, value, "default", out);
    return 0;
}

int kestamxml_load_macaddr(const char* text, uint8_t* mac)
{
    if (!mac)
        return 0;
    std::memset(mac, 0, 6);
    unsigned b[6];
    if (text && std::sscanf(text, "%02X:%02X:%02X:%02X:%02X:%02X", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) == 6)
        for (int i = 0; i < 6; ++i)
            mac[i] = static_cast<uint8_t>(b[i]);
    return 0;
}

int kestamxml_save_macaddr(const uint8_t* mac, char* out)
{
    if (!out)
        return 0;
    out[0] = '\0';
    if (mac)
        std::snprintf(out, 18, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return 0;
}

int kestamxml_save_time(mxml_node_t* element, const char* attr, const time_t* t)
{
    const int level = g_iStoreObjDbgLevel;
    storelog(level, 1, "start ...");
    int step = 0;
    if (!element)
        step = 1;
    else if (!attr || !*attr)
        step = 2;
    else if (!t)
        step = 3;
    if (step == 0) {
        struct tm tm {};
        localtime_r(t, &tm);
        mxmlElementSetAttrf(element, attr, "%d-%.2d-%.2d:%.2d-%.2d-%.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                            tm.tm_hour, tm.tm_min, tm.tm_sec);
    }
    storelog(level, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int kestamxml_load_time(mxml_node_t* element, const char* attr, time_t* out)
{
    const int level = g_iStoreObjDbgLevel;
    storelog(level, 1, "start ...");
    if (out)
        *out = 0;
    int step = 0;
    const char* text = nullptr;
    struct tm tm {};
    if (!element)
        step = 1;
    else if (!attr || !*attr)
        step = 2;
    else if (!(text = mxmlElementGetAttr(element, attr)))
        step = 11;
    else if (std::sscanf(text, "%d-%d-%d:%d-%d-%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                         &tm.tm_sec) != 6)
        step = 12;
    if (step == 0 && out) {
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        tm.tm_isdst = -1;
        *out = std::mktime(&tm);
    }
    storelog(level, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int kestamxml_load_text(mxml_node_t* element, const char* attr, char* out, unsigned size)
{
    const char* text = element && attr ? mxmlElementGetAttr(element, attr) : nullptr;
    if (!text || !out)
        return 0;
    qostore_copy_cut(out, size, text);
    return 1;
}

int kestamxml_load_int(mxml_node_t* element, const char* attr, int fallback)
{
    const char* text = element && attr ? mxmlElementGetAttr(element, attr) : nullptr;
    if (!text)
        return fallback;
    const long long value = std::strtoll(text, nullptr, 10);
    if (value < INT32_MIN)
        return INT32_MIN;
    if (value > INT32_MAX)
        return INT32_MAX;
    return static_cast<int>(value);
}

mxml_node_t* kestamxml_find(mxml_node_t* node, const char* name)
{
    return node ? mxmlFindElement(node, node, name, nullptr, nullptr, MXML_DESCEND) : nullptr;
}

mxml_node_t* kestamxml_new_record(mxml_node_t* data, const char* typeKey, const char* element)
{
    if (!data)
        return nullptr;
    mxmlElementSetAttr(data, "type", typeKey);
    mxmlElementSetAttr(data, "version", "1.0");
    return element ? mxmlNewElement(data, element) : data;
}

void kestamxml_set_onoff(mxml_node_t* element, const char* attr, int value)
{
    char text[8];
    kestamxml_save_onoffsel(value, text);
    mxmlElementSetAttr(element, attr, text);
}

void kestamxml_set_int(mxml_node_t* element, const char* attr, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    mxmlElementSetAttr(element, attr, text);
}

void kestamxml_set_llong(mxml_node_t* element, const char* attr, long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    mxmlElementSetAttr(element, attr, text);
}
