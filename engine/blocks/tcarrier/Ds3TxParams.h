// The parameters of the 45 Mbit/s transmit half, one slot per instance
// (Ds3TxParams.def), and the FEAC, loop-type and other-channel names. The
// DS2 and DS1 transmitters read the C-bit flag and the channel; the
// injection block the framed and C-bit flags; the DS3 loop sequences write
// the loop bools.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

class CJitterAmpParameter;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// "NONE", then the status messages (engine/values/Ds3FeacCodes.def).
extern CEnumConverter ec45MFeac;
// "NIU", "LINE".
enum eDs3LoopType : int32_t { DS3_LOOP_NIU = 0, DS3_LOOP_LINE = 1 };
extern CEnumConverter ec45MLoopType;
extern CEnumConverter ec45MOtherDs1;  // "AIS", "BROAD"
