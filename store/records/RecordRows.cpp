#include "store/records/RecordRows.h"

#include <cstring>

uint64_t record_get_le(const uint8_t* at, uint32_t width)
{
    uint64_t v = 0;
    for (uint32_t i = width; i-- > 0;)
        v = v << 8 | at[i];
    return v;
}

void record_put_le(uint8_t* at, uint32_t width, uint64_t value)
{
    for (uint32_t i = 0; i < width; ++i, value >>= 8)
        at[i] = static_cast<uint8_t>(value);
}

std::string record_get_text(const uint8_t* at, uint32_t width)
{
    const void* end = std::memchr(at, 0, width);
    const size_t n = end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - at) : width;
    return std::string(reinterpret_cast<const char*>(at), n);
}

size_t record_text_cut(const char* text, uint32_t width)
{
    if (!text || width == 0)
        return 0;
    size_t n = std::strlen(text);
    if (n < width)
        return n;
    n = width - 1;
    // Back to the first byte of a character the cut would split.
    while (n > 0 && (static_cast<uint8_t>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

void record_put_text(uint8_t* at, uint32_t width, const char* text)
{
    const size_t n = record_text_cut(text, width);
    std::memset(at, 0, width);
    if (n)
        std::memcpy(at, text, n);
}

void record_put_bytes(uint8_t* at, uint32_t width, const uint8_t* bytes)
{
    if (bytes)
        std::memmove(at, bytes, width);
    else
        std::memset(at, 0, width);
}
