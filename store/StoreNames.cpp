#include "store/StoreNames.h"

#include <cstring>

bool qostore_name_ok(const char* name)
{
    if (!name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    size_t len = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p, ++len)
        if (*p == '/' || *p < 0x20 || *p == 0x7F)
            return false;
    static constexpr char kTmp[] = ".tmp";
    constexpr size_t kTmpLen = sizeof kTmp - 1;
    return !(len >= kTmpLen && std::memcmp(name + len - kTmpLen, kTmp, kTmpLen) == 0);
}

bool qostore_fits(const char* text, unsigned size)
{
    return text && size > 0 && ::strnlen(text, size) < size;
}

bool qostore_copy(char* out, unsigned size, const char* text)
{
    if (!out || size == 0)
        return false;
    if (!text || !qostore_fits(text, size)) {
        out[0] = '\0';
        return false;
    }
    std::strcpy(out, text);
    return true;
}
