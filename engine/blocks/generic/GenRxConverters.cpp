#include "engine/blocks/generic/GenRxConverters.h"

// Built before main runs from tables that live as long as the program.
#define GENRX_CONVERTER(Converter, NameTable, ...) \
    namespace {                                    \
    const char* const NameTable[] = {__VA_ARGS__}; \
    }                                              \
    CEnumConverter Converter(NameTable, static_cast<int>(sizeof NameTable / sizeof NameTable[0]));
#include "engine/blocks/generic/GenRxConverters.def"
#undef GENRX_CONVERTER
