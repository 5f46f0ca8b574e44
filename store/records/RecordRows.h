// Records as wire images, written as rows: a record is its N bytes, and every
// field is read and written little-endian at its offset through its
// accessors, so a record goes onto a wire or into a file as it is and no host
// layout leaves the process. A file of rows holds
//   RECORD_BLOCK(Block, size) ... RECORD_END(Block)
//   RECORD_FIELD(Block, field, offset, width, kind)
//   RECORD_ARRAY(Block, field, offset, width, Element)
// with kind one of int32, uint32, int64, uint64, uint16, uint8 (numbers),
// words (signed 32-bit words, width / 4 of them), ipv4, ipv6, mac (bytes in
// network order), bytes (as they are) or text (zero-terminated in its field).
// Accessors: field() and, but for text, set_field(value); a words field gives
// field(i) and set_field(i, value) (0 and nothing outside it); texts are
// read only inside their field and written by set_field(text), cut at
// width - 1 without splitting a UTF-8 character; an array gives field(i), the
// i-th Element in place (null outside the array), and field_count. An element
// record comes before the records that hold it. Each record lists its fields
// (Block::fields()) for checks of the layout and for field-by-field printing.
//
// A header declares the records of its file of rows:
//   #define RECORD_FILE "folder/Rows.def"
//   #include "store/records/RecordStructs.inc"
// and one source defines their field lists the same way with
// "store/records/RecordFields.inc".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum ERecordKind {
    RECORD_INT32,
    RECORD_UINT32,
    RECORD_INT64,
    RECORD_UINT64,
    RECORD_UINT16,
    RECORD_UINT8,
    RECORD_WORDS,
    RECORD_IPV4,
    RECORD_IPV6,
    RECORD_MAC,
    RECORD_TEXT,
    RECORD_BYTES,
    RECORD_ELEMENTS,  // an array of element records
};

struct record_field {
    const char* name;
    uint32_t offset;
    uint32_t width;
    ERecordKind kind;
    // The size of one element of an array, else the width.
    uint32_t element;
};

uint64_t record_get_le(const uint8_t* at, uint32_t width);
void record_put_le(uint8_t* at, uint32_t width, uint64_t value);
// The text of a field: up to its first zero, or the whole field.
std::string record_get_text(const uint8_t* at, uint32_t width);
// The text into the field, cut at width - 1 bytes on a character boundary,
// the rest of the field zero; an empty text for null.
void record_put_text(uint8_t* at, uint32_t width, const char* text);
// The byte count of text that fits a field of width bytes with its zero.
size_t record_text_cut(const char* text, uint32_t width);
// bytes copied into the field, or zeros for null.
void record_put_bytes(uint8_t* at, uint32_t width, const uint8_t* bytes);

#define RECORD_KIND_int32 RECORD_INT32
#define RECORD_KIND_uint32 RECORD_UINT32
#define RECORD_KIND_int64 RECORD_INT64
#define RECORD_KIND_uint64 RECORD_UINT64
#define RECORD_KIND_uint16 RECORD_UINT16
#define RECORD_KIND_uint8 RECORD_UINT8
#define RECORD_KIND_words RECORD_WORDS
#define RECORD_KIND_ipv4 RECORD_IPV4
#define RECORD_KIND_ipv6 RECORD_IPV6
#define RECORD_KIND_mac RECORD_MAC
#define RECORD_KIND_text RECORD_TEXT
#define RECORD_KIND_bytes RECORD_BYTES

#define RECORD_NUMBER(type, field, off, w)                          \
    type field() const                                              \
    {                                                               \
        return static_cast<type>(record_get_le(wire + (off), (w))); \
    }                                                               \
    void set_##field(type v)                                        \
    {                                                               \
        record_put_le(wire + (off), (w), static_cast<uint64_t>(v)); \
    }
#define RECORD_ACCESS_int32(field, off, w) \
    static_assert((w) == 4, #field);       \
    RECORD_NUMBER(int32_t, field, off, w)
#define RECORD_ACCESS_uint32(field, off, w) \
    static_assert((w) == 4, #field);        \
    RECORD_NUMBER(uint32_t, field, off, w)
#define RECORD_ACCESS_int64(field, off, w) \
    static_assert((w) == 8, #field);       \
    RECORD_NUMBER(int64_t, field, off, w)
#define RECORD_ACCESS_uint64(field, off, w) \
    static_assert((w) == 8, #field);        \
    RECORD_NUMBER(uint64_t, field, off, w)
#define RECORD_ACCESS_uint16(field, off, w) \
    static_assert((w) == 2, #field);        \
    RECORD_NUMBER(uint16_t, field, off, w)
#define RECORD_ACCESS_uint8(field, off, w) \
    static_assert((w) == 1, #field);       \
    RECORD_NUMBER(uint8_t, field, off, w)
#define RECORD_ACCESS_words(field, off, w)                                                                     \
    static_assert((w) % 4 == 0, #field);                                                                       \
    static constexpr int field##_count = static_cast<int>((w) / 4);                                            \
    int32_t field(int i) const                                                                                 \
    {                                                                                                          \
        return i >= 0 && i < field##_count ? static_cast<int32_t>(record_get_le(wire + (off) + 4 * i, 4)) : 0; \
    }                                                                                                          \
    void set_##field(int i, int32_t v)                                                                         \
    {                                                                                                          \
        if (i >= 0 && i < field##_count)                                                                       \
            record_put_le(wire + (off) + 4 * i, 4, static_cast<uint32_t>(v));                                  \
    }
#define RECORD_ACCESS_bytes(field, off, w)      \
    const uint8_t* field() const                \
    {                                           \
        return wire + (off);                    \
    }                                           \
    uint8_t* field()                            \
    {                                           \
        return wire + (off);                    \
    }                                           \
    void set_##field(const uint8_t* v)          \
    {                                           \
        record_put_bytes(wire + (off), (w), v); \
    }
#define RECORD_ACCESS_ipv4(field, off, w) \
    static_assert((w) == 4, #field);      \
    RECORD_ACCESS_bytes(field, off, w)
#define RECORD_ACCESS_ipv6(field, off, w) \
    static_assert((w) == 16, #field);     \
    RECORD_ACCESS_bytes(field, off, w)
#define RECORD_ACCESS_mac(field, off, w) \
    static_assert((w) == 6, #field);     \
    RECORD_ACCESS_bytes(field, off, w)
#define RECORD_ACCESS_text(field, off, w)          \
    std::string field() const                      \
    {                                              \
        return record_get_text(wire + (off), (w)); \
    }                                              \
    void set_##field(const char* v)                \
    {                                              \
        record_put_text(wire + (off), (w), v);     \
    }
