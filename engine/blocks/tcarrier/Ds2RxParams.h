// The parameters of the 6 Mbit/s receive half, one slot per instance
// (Ds2RxParams.def), and the framing names and value list it shares with
// the transmit half.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// "UNFRAM", "FRAM".
enum eDs2Framed : int32_t { DS2_UNFRAM = 0, DS2_FRAM = 1 };
extern CEnumConverter ec6MFramed;
// The framings under which the DS2 is framed, ended by -1.
extern const int32_t param6MlofValid[];
