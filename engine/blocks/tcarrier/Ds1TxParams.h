// The parameters of the 1.5 Mbit/s transmit half, one slot per instance
// (Ds1TxParams.def), and its own names (values in Ds1TxValues.h). The
// injection block, the DS1 loop sequences and the pages reach them.
#pragma once

#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

class CJitterAmpParameter;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

extern CEnumConverter ec1M5IdleCode;           // eDs1Idle
extern CEnumConverter ec1m5LoopType;           // eDs1LoopType
extern CEnumConverter ec1m5LoopModeInband;     // "CSU", "NIU:FAC1", "NIU:FAC2"
extern CEnumConverter ec1m5LoopModeFdl;        // eDs1LoopFdl
extern CEnumConverter ec1m5LoopModeHdslShort;  // "NLOC" ... "CLOC"
extern CEnumConverter ec1m5LoopModeHdslLong;   // eDs1HdslLong
extern CEnumConverter ec1m5LoopWiresHdslLong;  // eDs1Wires
extern CEnumConverter ec1m5LoopEndHdslLong;    // "NET", "CPE"
extern CEnumConverter ec1M5VfABCDType;         // eDs1Signalling
