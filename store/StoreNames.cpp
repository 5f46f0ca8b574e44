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

bool qostore_copy_cut(char* out, unsigned size, const char* text)
{
    if (!out || size == 0)
        return false;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text ? text : "");
    size_t n = ::strnlen(reinterpret_cast<const char*>(in), size);
    const bool cut = n >= size;
    if (cut) {
        // The first byte left out must not continue a character kept.
        n = size - 1;
        while (n > 0 && (in[n] & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(out, in, n);
    out[n] = '\0';
    return !cut;
}

std::string qostore_field(const char* field, size_t size)
{
    return field ? std::string(field, ::strnlen(field, size)) : std::string();
}
