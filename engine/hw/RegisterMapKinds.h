// The kinds of port a register map row builds, and the pointer type under
// which each kind is reached through its ppPort array.
#pragma once

#include <cstdint>

class CPort8;
class CPort16;
class CPort32;
class CPort8Array;

enum class EMapKind : uint8_t {
    RO8,
    RO16,
    RO32,
    WO8,
    WO16,
    WO32,
    RW8,
    RW8Array,
    BIT8,     // field of an 8-bit register
    BIT8_16,  // field of a 16-bit register, reached as 8 bits
    BIT16,    // field of a 16-bit register, reached as 16 bits
    BIT8_32,  // field of a 32-bit register, reached as 8 bits
};

template <EMapKind K>
struct CMapPortType;
template <>
struct CMapPortType<EMapKind::RO8> {
    using type = CPort8;
};
template <>
struct CMapPortType<EMapKind::RO16> {
    using type = CPort16;
};
template <>
struct CMapPortType<EMapKind::RO32> {
    using type = CPort32;
};
template <>
struct CMapPortType<EMapKind::WO8> {
    using type = CPort8;
};
template <>
struct CMapPortType<EMapKind::WO16> {
    using type = CPort16;
};
template <>
struct CMapPortType<EMapKind::WO32> {
    using type = CPort32;
};
template <>
struct CMapPortType<EMapKind::RW8> {
    using type = CPort8;
};
template <>
struct CMapPortType<EMapKind::RW8Array> {
    using type = CPort8Array;
};
template <>
struct CMapPortType<EMapKind::BIT8> {
    using type = CPort8;
};
template <>
struct CMapPortType<EMapKind::BIT8_16> {
    using type = CPort8;
};
template <>
struct CMapPortType<EMapKind::BIT16> {
    using type = CPort16;
};
template <>
struct CMapPortType<EMapKind::BIT8_32> {
    using type = CPort8;
};

template <EMapKind K>
using MapPort = typename CMapPortType<K>::type;
