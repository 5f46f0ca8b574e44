// The transmit enumerations' value names that the transmit blocks share
// (clock source, external reference, its port, line code and termination,
// through mode), from the engine's value tables. A block's own converters
// live beside its parameters.
#pragma once

#include "engine/core/EnumConverter.h"

extern CEnumConverter ecClkSrc;
extern CEnumConverter ecClkSrcExt;
extern CEnumConverter ecClkPortExt;
extern CEnumConverter ecLineCodeAux;
extern CEnumConverter ecThru;
// The external 2 MHz and 1.5 MHz references of the PDH, SDH and OTN
// transmitters and of the measurement and wander clocks.
extern CEnumConverter ecExtClk2MLineCode;
extern CEnumConverter ecExtClk2MTerm;
extern CEnumConverter ecExtClk1M5LineCode;
extern CEnumConverter ecExtClk1M5LineLevel;
