#include "store/iptools/IpBlocks.h"

#include <cstring>

uint64_t ip_get_le(const uint8_t* at, uint32_t width)
{
    uint64_t v = 0;
    for (uint32_t i = width; i-- > 0;)
        v = v << 8 | at[i];
    return v;
}

void ip_put_le(uint8_t* at, uint32_t width, uint64_t value)
{
    for (uint32_t i = 0; i < width; ++i, value >>= 8)
        at[i] = static_cast<uint8_t>(value);
}

std::string ip_get_text(const uint8_t* at, uint32_t width)
{
    const void* end = std::memchr(at, 0, width);
    const size_t n = end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - at) : width;
    return std::string(reinterpret_cast<const char*>(at), n);
}

size_t ip_text_cut(const char* text, uint32_t width)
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

void ip_put_text(uint8_t* at, uint32_t width, const char* text)
{
    const size_t n = ip_text_cut(text, width);
    std::memset(at, 0, width);
    if (n)
        std::memcpy(at, text, n);
}

void ip_put_bytes(uint8_t* at, uint32_t width, const uint8_t* bytes)
{
    if (bytes)
        std::memmove(at, bytes, width);
    else
        std::memset(at, 0, width);
}

#define IP_BLOCK(Block, size) const ip_field k##Block##Fields[] = {
#define IP_FIELD(Block, field, off, w, kind) {#field, (off), (w), IP_KIND_##kind},
#define IP_END(Block)                                                \
    }                                                                \
    ;                                                                \
    const ip_field* Block::fields()                                  \
    {                                                                \
        return k##Block##Fields;                                     \
    }                                                                \
    size_t Block::fieldCount()                                       \
    {                                                                \
        return sizeof k##Block##Fields / sizeof k##Block##Fields[0]; \
    }
#include "store/iptools/IpBlocks.def"
#undef IP_BLOCK
#undef IP_FIELD
#undef IP_END
