// The receive enumerations' value names, program-wide: their value numbers are
// the engine's codes for line, rates and containers in every block, and the
// remote queries of the receiver and transmitter name values through them.
#pragma once

#include "engine/core/EnumConverter.h"

#define GENRX_CONVERTER(Converter, NameTable, ...) extern CEnumConverter Converter;
#include "engine/blocks/generic/GenRxConverters.def"
#undef GENRX_CONVERTER

// The names of the engine's value tables.
extern CEnumConverter ecPortType;
extern CEnumConverter ecOtnRate;
extern CEnumConverter ecSdhRate;
// The ecSdhRate values in SONET words.
extern CEnumConverter ecSonetRate;
extern CEnumConverter ecSdhAuType;
extern CEnumConverter ecSdhVcType;
extern CEnumConverter ecHiRate;
extern CEnumConverter ecLoRate;
extern CEnumConverter ecMeasClk;
extern CEnumConverter ecJitterMeasFilter;
