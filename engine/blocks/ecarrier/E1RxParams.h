// The parameters of the 2 Mbit/s receive half, one slot per instance
// (E1RxParams.def), and the names and value lists it shares with the
// transmit half. The BERT, performance and coupler blocks read the flags.
#pragma once

#include <cstdint>

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/ParameterClasses.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

extern CEnumConverter ec2MFramed;    // eE1Framed
extern CEnumConverter ec2MLineCode;  // "HDB3", "AMI"
extern CEnumConverter ec2MTerm;      // "TERM", "MON", "HIZ"
extern CEnumConverter ec2MVfCoding;  // "ULAW", "ALAW"
extern CEnumConverter ec2MVfListen;  // "OFF", "RX1"

// The framings under which the signal is framed, has the CRC-4 multiframe,
// the timeslot-16 multiframe, or either multiframe; ended by -1.
extern const int32_t param2MlofValid[];
extern const int32_t param2McrcValid[];
extern const int32_t param2MmfasValid[];
extern const int32_t param2MlomValid[];
