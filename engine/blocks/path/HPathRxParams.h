// The high-order path receiver's parameters, one slot per instance (slot i
// for instance i, null while not built). The transmitter, the low-order
// blocks and the user interface read them by these names.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

class CUint8LimitedParameter;

#define SLOT_TABLE "engine/blocks/path/HPathRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The expected trace's length ("16BYTES", "64BYTES"), which the transmitter names too.
extern CEnumConverter ecSdhHpLen;

enum eSdhHpLen : int32_t { HP_LEN_16BYTES = 0, HP_LEN_64BYTES = 1 };
