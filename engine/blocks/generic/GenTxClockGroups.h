// The engine-wide clock groups, one per instance (GENTX_GROUP rows of
// GenTxAutoNetwork.def), built by the generic transmitter before every other
// transmit block. Each transmit block with a clock of its own adds its flags
// here in the engine's construction order (OTN, SDH section, E4, E3, E2, E1,
// DS3, DS1) and removes them, with the same arguments, before the generic
// transmitter is torn down.
//
// An OR group (COrGroupAuto::Add(flag)) is true while any member is; an
// enumeration group (CEnumGroupAuto::Add(flag, value)) takes the value of the
// first pair, in the order added, whose flag is true, else its default. The
// generic transmitter's measurement-reference pairs come first and win.
#pragma once

#include "engine/core/Autos.h"

#define GENTX_AUTO(Array, Class, Arguments)
#define GENTX_GROUP(Array, Class, Arguments) extern Class* Array[2];
#define GENTX_MEMBER(Group, Arguments)
#include "engine/blocks/generic/GenTxAutoNetwork.def"
#undef GENTX_AUTO
#undef GENTX_GROUP
#undef GENTX_MEMBER
