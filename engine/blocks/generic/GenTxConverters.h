// The transmit enumerations' value names that every transmit block shares
// (clock source, external reference, its port and line code, through mode).
// The block's own converters live beside its parameters.
#pragma once

#include "engine/core/EnumConverter.h"

#define GENTX_SHARED_CONVERTER(Converter, NameTable, ...) extern CEnumConverter Converter;
#define GENTX_PRIVATE_CONVERTER(Converter, NameTable, ...)
#include "engine/blocks/generic/GenTxConverters.def"
#undef GENTX_SHARED_CONVERTER
#undef GENTX_PRIVATE_CONVERTER

// Defines a converter and its name table; the includer picks the linkage.
#define GENTX_DEFINE_CONVERTER(Converter, NameTable, ...) \
    namespace {                                           \
    const char* const NameTable[] = {__VA_ARGS__};        \
    }                                                     \
    CEnumConverter Converter(NameTable, static_cast<int>(sizeof NameTable / sizeof NameTable[0]));
