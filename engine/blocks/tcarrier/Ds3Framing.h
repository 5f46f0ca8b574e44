// The DS3 framing and line-code names and the framing value lists that the
// receive and transmit halves share (defined beside the receive
// parameters).
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

// "UNFRAM", "M13", "C-BIT".
enum eDs3Framed : int32_t { DS3_UNFRAM = 0, DS3_M13 = 1, DS3_CBIT = 2 };

extern CEnumConverter ec45MFramed;
extern CEnumConverter ec45MLineCode;  // "B3ZS", "AMI"

// Framings under which the DS3 is framed, uses C-bit parity; each ended by -1.
extern const int32_t param45MlofValid[];
extern const int32_t param45MCbitValid[];
