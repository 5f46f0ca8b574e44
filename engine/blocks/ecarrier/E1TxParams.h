// The parameters of the 2 Mbit/s transmit half, one slot per instance
// (E1TxParams.def), and its own names. The injection block and the E1 loop
// sequence reach them.
#pragma once

#include "engine/blocks/ecarrier/E1TxValues.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

class CJitterAmpParameter;

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

extern CEnumConverter ec64kIdle;       // eE1Idle
extern CEnumConverter ec2MVfMode;      // eE1VfMode
extern CEnumConverter ec2MVfABCDType;  // eE1AbcdType
