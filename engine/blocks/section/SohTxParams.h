// The section transmitter's parameters, one slot per instance (slot i for
// instance i, null while not built). The path transmitters, the injection
// block and the user interface read them by these names.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

class CJitterAmpParameter;
class CLaserBoolParameter;
class CUint8MultiArrayParameter;
class CBoolMultiArrayParameter;

#define SLOT_TABLE "engine/blocks/section/SohTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// "1310NM", "1550NM".
extern CEnumConverter ecWaveLen;

// The default section overhead of an STM-N (N = 1, 4 or 16; STM-0 uses the
// STM-1 table): 9 rows of 9N bytes, row after row.
const std::vector<uint8_t>& SohInitVal(uint32_t n);
