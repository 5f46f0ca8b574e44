// The records of the features (FeatureBlocks.def) as wire images: a record is
// its N bytes, and every field is read and written little-endian at its
// offset through its accessors (the helpers of the IP blocks), so a record
// is copied from a report or onto a command as it is. The rows:
//   FEATURE_BLOCK(Record, size) ... FEATURE_END(Record)
//   FEATURE_FIELD(Record, field, offset, width, kind)
//   FEATURE_ARRAY(Record, field, offset, width, Element)
// with kind one of int32, uint32, int64, uint16, uint8 (numbers), ipv4,
// ipv6, mac (bytes in network order), bytes or text (zero-terminated in its
// field). Accessors: field() and set_field(value); an array gives field(i),
// the i-th Element in place (null outside the array), and field_count.
// Each record lists its fields (Record::fields()) for checks of the layout.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstddef>
#include <cstdint>

enum EFeatureFieldKind {
    QOSTORE_FEATURE_INT32,
    QOSTORE_FEATURE_UINT32,
    QOSTORE_FEATURE_INT64,
    QOSTORE_FEATURE_UINT16,
    QOSTORE_FEATURE_UINT8,
    QOSTORE_FEATURE_IPV4,
    QOSTORE_FEATURE_IPV6,
    QOSTORE_FEATURE_MAC,
    QOSTORE_FEATURE_TEXT,
    QOSTORE_FEATURE_BYTES,
    QOSTORE_FEATURE_ARRAY,
};

struct qostore_feature_field {
    const char* name;
    uint32_t offset;
    uint32_t width;
    EFeatureFieldKind kind;
    // The size of one element of an array, else the width.
    uint32_t element;
};

#define QOSTORE_FEATURE_KIND_int32 QOSTORE_FEATURE_INT32
#define QOSTORE_FEATURE_KIND_uint32 QOSTORE_FEATURE_UINT32
#define QOSTORE_FEATURE_KIND_int64 QOSTORE_FEATURE_INT64
#define QOSTORE_FEATURE_KIND_uint16 QOSTORE_FEATURE_UINT16
#define QOSTORE_FEATURE_KIND_uint8 QOSTORE_FEATURE_UINT8
#define QOSTORE_FEATURE_KIND_ipv4 QOSTORE_FEATURE_IPV4
#define QOSTORE_FEATURE_KIND_ipv6 QOSTORE_FEATURE_IPV6
#define QOSTORE_FEATURE_KIND_mac QOSTORE_FEATURE_MAC
#define QOSTORE_FEATURE_KIND_text QOSTORE_FEATURE_TEXT
#define QOSTORE_FEATURE_KIND_bytes QOSTORE_FEATURE_BYTES

#define QOSTORE_FEATURE_ACCESS_int32(field, off, w) IP_ACCESS_int32(field, off, w)
#define QOSTORE_FEATURE_ACCESS_uint32(field, off, w) IP_ACCESS_uint32(field, off, w)
#define QOSTORE_FEATURE_ACCESS_int64(field, off, w) \
    static_assert((w) == 8, #field);                \
    IP_NUMBER(int64_t, field, off, w)
#define QOSTORE_FEATURE_ACCESS_uint16(field, off, w) \
    static_assert((w) == 2, #field);                 \
    IP_NUMBER(uint16_t, field, off, w)
#define QOSTORE_FEATURE_ACCESS_uint8(field, off, w) \
    static_assert((w) == 1, #field);                \
    IP_NUMBER(uint8_t, field, off, w)
#define QOSTORE_FEATURE_ACCESS_ipv4(field, off, w) IP_ACCESS_ipv4(field, off, w)
#define QOSTORE_FEATURE_ACCESS_ipv6(field, off, w) IP_ACCESS_ipv6(field, off, w)
#define QOSTORE_FEATURE_ACCESS_mac(field, off, w) IP_ACCESS_mac(field, off, w)
#define QOSTORE_FEATURE_ACCESS_text(field, off, w) IP_ACCESS_text(field, off, w)
#define QOSTORE_FEATURE_ACCESS_bytes(field, off, w) IP_ACCESS_bytes(field, off, w)

#define FEATURE_BLOCK(Record, size)                   \
    struct Record {                                   \
        static constexpr uint32_t kSize = (size);     \
        uint8_t wire[size] = {};                      \
        uint8_t* data() { return wire; }              \
        const uint8_t* data() const { return wire; }  \
        static const qostore_feature_field* fields(); \
        static size_t fieldCount();
#define FEATURE_FIELD(Record, field, off, w, kind)                                   \
    static constexpr uint32_t field##_offset = (off), field##_width = (w);           \
    static_assert((off) + (w) <= sizeof(wire), #Record "." #field " in its record"); \
    QOSTORE_FEATURE_ACCESS_##kind(field, off, w)
// An element is a record of bytes alone, so it lies in place at any offset.
#define FEATURE_ARRAY(Record, field, off, w, Element)                                                      \
    static constexpr uint32_t field##_offset = (off), field##_width = (w);                                 \
    static constexpr int field##_count = static_cast<int>((w) / Element::kSize);                           \
    static_assert((off) + (w) <= sizeof(wire), #Record "." #field " in its record");                       \
    static_assert((w) % Element::kSize == 0 && alignof(Element) == 1, #Record "." #field);                 \
    Element* field(int i)                                                                                  \
    {                                                                                                      \
        return i >= 0 && i < field##_count ? reinterpret_cast<Element*>(wire + (off)) + i : nullptr;       \
    }                                                                                                      \
    const Element* field(int i) const                                                                      \
    {                                                                                                      \
        return i >= 0 && i < field##_count ? reinterpret_cast<const Element*>(wire + (off)) + i : nullptr; \
    }
#define FEATURE_END(Record) \
    }                       \
    ;                       \
    static_assert(sizeof(Record) == Record::kSize, #Record " is its wire image");
#include "store/features/FeatureBlocks.def"
#undef FEATURE_BLOCK
#undef FEATURE_FIELD
#undef FEATURE_ARRAY
#undef FEATURE_END
