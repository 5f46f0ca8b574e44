// The low-order path receiver's parameters, one slot per instance (slot i
// for instance i, null while not built). The structure flags are read by the
// PDH, performance, APS and tandem-connection blocks, the channel numbers by
// the transmitter's coupling and the user interface.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

class CUint8LimitedParameter;

#define SLOT_TABLE "engine/blocks/path/LPathRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The expected trace's length ("16BYTES", "64BYTES").
extern CEnumConverter ecSdhLpLen;

enum eSdhLpLen : int32_t { LP_LEN_16BYTES = 0, LP_LEN_64BYTES = 1 };
