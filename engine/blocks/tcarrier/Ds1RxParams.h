// The parameters and loopback status events of the 1.5 Mbit/s receive half,
// one slot per instance (Ds1RxParams.def), with the framing names it shares
// with the transmit half (Ds1Framing.h). The emulation, the DS1 transmitter,
// the BERT block and the pages read the flags.
#pragma once

#include <cstdint>

#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/core/ParameterClasses.h"

class CBoolStatusEvent;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// "TERM", "MON", "HIZ".
enum eDs1Level : int32_t { DS1_LEVEL_TERM = 0, DS1_LEVEL_MON = 1, DS1_LEVEL_HIZ = 2 };
// The loop-code set the emulation listens for: "CSU", "NIU".
enum eDs1Emulation : int32_t { DS1_EMUL_CSU = 0, DS1_EMUL_NIU = 1 };

extern CEnumConverter ec1M5LoopEmulation;

// The framings of each framed flag, ended by -1.
extern const int32_t param1M5Unframed[];
extern const int32_t param1M5lofValid[];
extern const int32_t param1M5sfValid[];
extern const int32_t param1M5crcValid[];
