// The parameters of the 45 Mbit/s receive half, one slot per instance
// (Ds3RxParams.def), with the framing and line-code names it shares with
// the transmit half (Ds3Framing.h). The DS2, DS1 and BERT blocks read the
// framed flags.
#pragma once

#include <cstdint>

#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// "HIGH", "DSX", "MON", "LOW".
enum eDs3Level : int32_t { DS3_LEVEL_HIGH = 0, DS3_LEVEL_RX_DSX = 1, DS3_LEVEL_MON = 2, DS3_LEVEL_LOW = 3 };

// The auto modes under which the auto channel applies, ended by -1.
extern const int32_t param45MAutoChanValid[];
