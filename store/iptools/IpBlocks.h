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
    QO_IP_INT32,
    QO_IP_UINT32,
    QO_IP_UINT64,
    QO_IP_IPV4,
    QO_IP_IPV6,
    QO_IP_MAC,
    QO_IP_TEXT,
    QO_IP_BYTES,
};

struct qo_ip_field {
    const char* name;
    uint32_t offset;
    uint32_t width;
    EIpFieldKind kind;
};

uint64_t qo_ip_get_le(const uint8_t* at, uint32_t width);
void qo_ip_put_le(uint8_t* at, uint32_t width, uint64_t value);
// The text of a field: up to its first zero, or the whole field.
std::string qo_ip_get_text(const uint8_t* at, uint32_t width);
// The text into the field, cut at width - 1 bytes on a character boundary,
// the rest of the field zero; an empty text for null.
void qo_ip_put_text(uint8_t* at, uint32_t width, const char* text);
// The byte count of text that fits a field of width bytes with its zero.
size_t qo_ip_text_cut(const char* text, uint32_t width);
// bytes copied into the field, or zeros for null.
void qo_ip_put_bytes(uint8_t* at, uint32_t width, const uint8_t* bytes);

#define QO_IP_KIND_int32 QO_IP_INT32
#define QO_IP_KIND_uint32 QO_IP_UINT32
#define QO_IP_KIND_uint64 QO_IP_UINT64
#define QO_IP_KIND_ipv4 QO_IP_IPV4
#define QO_IP_KIND_ipv6 QO_IP_IPV6
#define QO_IP_KIND_mac QO_IP_MAC
#define QO_IP_KIND_text QO_IP_TEXT
#define QO_IP_KIND_bytes QO_IP_BYTES

#define QO_IP_NUMBER(type, field, off, w)                          \
    type field() const                                             \
    {                                                              \
        return static_cast<type>(qo_ip_get_le(wire + (off), (w))); \
    }                                                              \
    void set_##field(type v)                                       \
    {                                                              \
        qo_ip_put_le(wire + (off), (w), static_cast<uint64_t>(v)); \
    }
#define QO_IP_ACCESS_int32(field, off, w) \
    static_assert((w) == 4, #field);      \
    QO_IP_NUMBER(int32_t, field, off, w)
#define QO_IP_ACCESS_uint32(field, off, w) \
    static_assert((w) == 4, #field);       \
    QO_IP_NUMBER(uint32_t, field, off, w)
#define QO_IP_ACCESS_uint64(field, off, w) \
    static_assert((w) == 8, #field);       \
    QO_IP_NUMBER(uint64_t, field, off, w)
#define QO_IP_ACCESS_bytes(field, off, w)      \
    const uint8_t* field() const               \
    {                                          \
        return wire + (off);                   \
    }                                          \
    uint8_t* field()                           \
    {                                          \
        return wire + (off);                   \
    }                                          \
    void set_##field(const uint8_t* v)         \
    {                                          \
        qo_ip_put_bytes(wire + (off), (w), v); \
    }
#define QO_IP_ACCESS_ipv4(field, off, w) \
    static_assert((w) == 4, #field);     \
    QO_IP_ACCESS_bytes(field, off, w)
#define QO_IP_ACCESS_ipv6(field, off, w) \
    static_assert((w) == 16, #field);    \
    QO_IP_ACCESS_bytes(field, off, w)
#define QO_IP_ACCESS_mac(field, off, w) \
    static_assert((w) == 6, #field);    \
    QO_IP_ACCESS_bytes(field, off, w)
#define QO_IP_ACCESS_text(field, off, w)          \
    std::string field() const                     \
    {                                             \
        return qo_ip_get_text(wire + (off), (w)); \
    }                                             \
    void set_##field(const char* v)               \
    {                                             \
        qo_ip_put_text(wire + (off), (w), v);     \
    }

#define IP_BLOCK(Block, size)                        \
    struct Block {                                   \
        static constexpr uint32_t kSize = (size);    \
        uint8_t wire[size] = {};                     \
        uint8_t* data() { return wire; }             \
        const uint8_t* data() const { return wire; } \
        static const qo_ip_field* fields();          \
        static size_t fieldCount();
#define IP_FIELD(Block, field, off, w, kind)                                       \
    static constexpr uint32_t field##_offset = (off), field##_width = (w);         \
    static_assert((off) + (w) <= sizeof(wire), #Block "." #field " in its block"); \
    QO_IP_ACCESS_##kind(field, off, w)
#define IP_END(Block) \
    }                 \
    ;                 \
    static_assert(sizeof(Block) == Block::kSize, #Block " is its wire image");
#include "store/iptools/IpBlocks.def"
#undef IP_BLOCK
#undef IP_FIELD
#undef IP_END
