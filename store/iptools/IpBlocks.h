// The setup and status blocks of IpBlocks.def as wire images: a block is its N bytes,
// and every field is read and written little-endian at its offset through
// its accessors, so a block goes onto a wire or into a file as it is and no
// host layout leaves the process. The rows:
//   IP_BLOCK(Block, size) ... IP_END(Block)
//   IP_FIELD(Block, field, offset, width, kind)
// with kind one of int32, uint32, uint64 (numbers), ipv4, ipv6, mac, bytes
// (bytes as they are, addresses in network order) or text (zero-terminated
// in its field). Accessors: field() and, but for text, set_field(value);
// texts are read only inside their field and written by set_field(text),
// cut at width - 1 without splitting a UTF-8 character. Each block lists
// its fields (Block::fields()) for checks of the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Step states of the status blocks (meas_step_type), a signed 32-bit word;
// 6 is "connected" for an overall state.
using meas_step_type = int32_t;
enum {
    KESTA_STEP_UNKNOWN = 0,
    KESTA_STEP_INVALIDPARAM = 1,
    KESTA_STEP_NOTAVAILABLE = 2,
    KESTA_STEP_INIT = 3,
    KESTA_STEP_INPROGRESS = 4,
    KESTA_STEP_FAIL = 5,
    KESTA_STEP_PASS = 6,
};

enum EIpFieldKind {
    IP_INT32,
    IP_UINT32,
    IP_UINT64,
    IP_IPV4,
    IP_IPV6,
    IP_MAC,
    IP_TEXT,
    IP_BYTES,
};

struct ip_field {
    const char* name;
    uint32_t offset;
    uint32_t width;
    EIpFieldKind kind;
};

uint64_t ip_get_le(const uint8_t* at, uint32_t width);
void ip_put_le(uint8_t* at, uint32_t width, uint64_t value);
// The text of a field: up to its first zero, or the whole field.
std::string ip_get_text(const uint8_t* at, uint32_t width);
// The text into the field, cut at width - 1 bytes on a character boundary,
// the rest of the field zero; an empty text for null.
void ip_put_text(uint8_t* at, uint32_t width, const char* text);
// The byte count of text that fits a field of width bytes with its zero.
size_t ip_text_cut(const char* text, uint32_t width);
// bytes copied into the field, or zeros for null.
void ip_put_bytes(uint8_t* at, uint32_t width, const uint8_t* bytes);

#define IP_KIND_int32 IP_INT32
#define IP_KIND_uint32 IP_UINT32
#define IP_KIND_uint64 IP_UINT64
#define IP_KIND_ipv4 IP_IPV4
#define IP_KIND_ipv6 IP_IPV6
#define IP_KIND_mac IP_MAC
#define IP_KIND_text IP_TEXT
#define IP_KIND_bytes IP_BYTES

#define IP_NUMBER(type, field, off, w)                          \
    type field() const                                          \
    {                                                           \
        return static_cast<type>(ip_get_le(wire + (off), (w))); \
    }                                                           \
    void set_##field(type v)                                    \
    {                                                           \
        ip_put_le(wire + (off), (w), static_cast<uint64_t>(v)); \
    }
#define IP_ACCESS_int32(field, off, w) \
    static_assert((w) == 4, #field);   \
    IP_NUMBER(int32_t, field, off, w)
#define IP_ACCESS_uint32(field, off, w) \
    static_assert((w) == 4, #field);    \
    IP_NUMBER(uint32_t, field, off, w)
#define IP_ACCESS_uint64(field, off, w) \
    static_assert((w) == 8, #field);    \
    IP_NUMBER(uint64_t, field, off, w)
#define IP_ACCESS_bytes(field, off, w)      \
    const uint8_t* field() const            \
    {                                       \
        return wire + (off);                \
    }                                       \
    uint8_t* field()                        \
    {                                       \
        return wire + (off);                \
    }                                       \
    void set_##field(const uint8_t* v)      \
    {                                       \
        ip_put_bytes(wire + (off), (w), v); \
    }
#define IP_ACCESS_ipv4(field, off, w) \
    static_assert((w) == 4, #field);  \
    IP_ACCESS_bytes(field, off, w)
#define IP_ACCESS_ipv6(field, off, w) \
    static_assert((w) == 16, #field); \
    IP_ACCESS_bytes(field, off, w)
#define IP_ACCESS_mac(field, off, w) \
    static_assert((w) == 6, #field); \
    IP_ACCESS_bytes(field, off, w)
#define IP_ACCESS_text(field, off, w)          \
    std::string field() const                  \
    {                                          \
        return ip_get_text(wire + (off), (w)); \
    }                                          \
    void set_##field(const char* v)            \
    {                                          \
        ip_put_text(wire + (off), (w), v);     \
    }

#define IP_BLOCK(Block, size)                        \
    struct Block {                                   \
        static constexpr uint32_t kSize = (size);    \
        uint8_t wire[size] = {};                     \
        uint8_t* data() { return wire; }             \
        const uint8_t* data() const { return wire; } \
        static const ip_field* fields();             \
        static size_t fieldCount();
#define IP_FIELD(Block, field, off, w, kind)                                       \
    static constexpr uint32_t field##_offset = (off), field##_width = (w);         \
    static_assert((off) + (w) <= sizeof(wire), #Block "." #field " in its block"); \
    IP_ACCESS_##kind(field, off, w)
#define IP_END(Block) \
    }                 \
    ;                 \
    static_assert(sizeof(Block) == Block::kSize, #Block " is its wire image");
#include "store/iptools/IpBlocks.def"
#undef IP_BLOCK
#undef IP_FIELD
#undef IP_END
