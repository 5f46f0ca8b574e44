#include "engine/blocks/generic/GenTxConverters.h"

// Built before main runs from tables that live as long as the program.
#define GENTX_SHARED_CONVERTER GENTX_DEFINE_CONVERTER
#define GENTX_PRIVATE_CONVERTER(Converter, NameTable, ...)
#include "engine/blocks/generic/GenTxConverters.def"
#undef GENTX_SHARED_CONVERTER
#undef GENTX_PRIVATE_CONVERTER
