// The DS1 framing and line-code names that the receive and transmit halves
// share: UNFRAM has no frame alignment, SF and ESF are framed and ESF adds
// the CRC-6 check.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

enum eDs1Framed : int32_t { DS1_UNFRAM = 0, DS1_SF = 1, DS1_ESF = 2 };

extern CEnumConverter ec1M5Framed;    // "UNFRAM", "SF", "ESF"
extern CEnumConverter ec1M5LineCode;  // "B8ZS", "AMI"
