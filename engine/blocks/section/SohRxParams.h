// The section receiver's parameters, one slot per instance (slot i for
// instance i, null while not built). The path blocks, the section
// transmitter and the user interface read them by these names.
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;
class CUint8ArrayParameter;
class CStringParameter;

#define SOHRX_BOOL(Array, Key, Valid, Default) extern CBoolParameter* Array[2];
#define SOHRX_ENUM(Array, Key, Count, Converter, Default, Valid) extern CEnumParameter* Array[2];
#define SOHRX_UINT8(Array, Key, Valid, Default, Max, Min) extern CUint8Parameter* Array[2];
#define SOHRX_BYTES(Array, Key, Valid, Length, Default) extern CUint8ArrayParameter* Array[2];
#define SOHRX_TEXT(Array, Key, Valid, Default) extern CStringParameter* Array[2];
#include "engine/blocks/section/SohRxParams.def"
#undef SOHRX_BOOL
#undef SOHRX_ENUM
#undef SOHRX_UINT8
#undef SOHRX_BYTES
#undef SOHRX_TEXT

// The trace length ("1BYTE", "16BYTES") and the APS decoding ("LINEAR",
// "RING"): other blocks and the user interface name them too.
extern CEnumConverter ecSdhRsLen;
extern CEnumConverter ecSdhApsDecode;

enum eSdhRsLen : int32_t { RS_LEN_1BYTE = 0, RS_LEN_16BYTES = 1 };
