// The section receiver's parameters, one slot per instance (slot i for
// instance i, null while not built). The path blocks, the section
// transmitter and the user interface read them by these names.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/section/SohRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The trace length ("1BYTE", "16BYTES") and the APS decoding ("LINEAR",
// "RING"): other blocks and the user interface name them too.
extern CEnumConverter ecSdhRsLen;
extern CEnumConverter ecSdhApsDecode;

enum eSdhRsLen : int32_t { RS_LEN_1BYTE = 0, RS_LEN_16BYTES = 1 };
