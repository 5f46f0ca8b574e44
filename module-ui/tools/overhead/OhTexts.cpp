#include "module-ui/tools/overhead/OhTexts.h"

#include <cstdio>
#include <cstring>

namespace {

#define SOH_ROW(Table, Row, ...) SOH_ROW_##Table(__VA_ARGS__)
#define SOH_ROW_stm0Title(...)
#define SOH_ROW_stm1Title(...)
#define SOH_ROW_soh1Title(...)
#define SOH_ROW_sohOtherTitle(...)
#define SOH_ROW_soh3Title(...)

#undef SOH_ROW_stm0Title
#define SOH_ROW_stm0Title(...) __VA_ARGS__,
const char* const stm0Title[81] = {
#include "module-ui/tools/overhead/OhByteNames.def"
};
#undef SOH_ROW_stm0Title
#define SOH_ROW_stm0Title(...)

#undef SOH_ROW_stm1Title
#define SOH_ROW_stm1Title(...) __VA_ARGS__,
const char* const stm1Title[81] = {
#include "module-ui/tools/overhead/OhByteNames.def"
};
#undef SOH_ROW_stm1Title
#define SOH_ROW_stm1Title(...)

#undef SOH_ROW_soh1Title
#define SOH_ROW_soh1Title(...) __VA_ARGS__,
const char* const soh1Title[81] = {
#include "module-ui/tools/overhead/OhByteNames.def"
};
#undef SOH_ROW_soh1Title
#define SOH_ROW_soh1Title(...)

#undef SOH_ROW_sohOtherTitle
#define SOH_ROW_sohOtherTitle(...) __VA_ARGS__,
const char* const sohOtherTitle[81] = {
#include "module-ui/tools/overhead/OhByteNames.def"
};
#undef SOH_ROW_sohOtherTitle
#define SOH_ROW_sohOtherTitle(...)

#undef SOH_ROW_soh3Title
#define SOH_ROW_soh3Title(...) __VA_ARGS__,
const char* const soh3Title[81] = {
#include "module-ui/tools/overhead/OhByteNames.def"
};
#undef SOH_ROW_soh3Title
#undef SOH_ROW

const char* const pohTitleSdh[overhead::kPohNames] = {
#define POH_NAME(Index, Sdh, Sonet) Sdh,
#include "module-ui/tools/overhead/OhPohNames.def"
#undef POH_NAME
};

const char* const pohTitleSonet[overhead::kPohNames] = {
#define POH_NAME(Index, Sdh, Sonet) Sonet,
#include "module-ui/tools/overhead/OhPohNames.def"
#undef POH_NAME
};

struct SBoxPage {
    const char* name;
    int page;
};

const SBoxPage boxPages[] = {
#define BOX_PAGE(Name, Page) {Name, Page},
#include "module-ui/tools/overhead/OhBoxPages.def"
#undef BOX_PAGE
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace overhead {

const char* const* sohTitles(int channels, bool stm0, int channel)
{
    if (channel == 0) {
        if (stm0)
            return stm0Title;
        return channels > 1 ? soh1Title : stm1Title;
    }
    return channel == 2 ? soh3Title : sohOtherTitle;
}

const char* pohTitle(bool sonet, int index)
{
    if (index < 0 || index >= kPohNames)
        return "--";
    return sonet ? pohTitleSonet[index] : pohTitleSdh[index];
}

int boxPage(const char* name)
{
    for (const SBoxPage& b : boxPages)
        if (name && std::strcmp(name, b.name) == 0)
            return b.page;
    return kPlainBoxPage;
}

}  // namespace overhead

char toHexNibble(uint8_t nibble)
{
    const uint8_t n = nibble & 15;
    return static_cast<char>(n < 10 ? '0' + n : 'A' + n - 10);
}

void toHex(uint8_t value, char* out, size_t size)
{
    const char digits[] = {toHexNibble(value >> 4), toHexNibble(value & 15), '\0'};
    std::snprintf(out, size, "%s", digits);
}

uint32_t str2Hex(const char* text)
{
    if (!text)
        return 0;
    uint32_t value = 0;
    for (size_t i = 0; i < 8 && text[i]; ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0)
            return 0;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    return value;
}

bool containsRect(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
