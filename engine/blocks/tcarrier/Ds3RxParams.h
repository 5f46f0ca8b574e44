// The parameters of the 45 Mbit/s receive half, one slot per instance
// (Ds3RxParams.def), and the framing and line-code names and value lists it
// shares with the transmit half. The DS2, DS1 and BERT blocks read the
// framed flags.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

class CBoolParameter;
class CEnumParameter;
class CStringParameter;
class CUint8Parameter;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// "UNFRAM", "M13", "C-BIT".
enum eDs3Framed : int32_t { DS3_UNFRAM = 0, DS3_M13 = 1, DS3_CBIT = 2 };
// "HIGH", "DSX", "MON", "LOW".
enum eDs3Level : int32_t { DS3_LEVEL_HIGH = 0, DS3_LEVEL_DSX = 1, DS3_LEVEL_MON = 2, DS3_LEVEL_LOW = 3 };

extern CEnumConverter ec45MFramed;
extern CEnumConverter ec45MLineCode;  // "B3ZS", "AMI"

// Framings under which the DS3 is framed, uses C-bit parity; the auto modes
// under which the auto channel applies. Each ended by -1.
extern const int32_t param45MlofValid[];
extern const int32_t param45MCbitValid[];
extern const int32_t param45MAutoChanValid[];
