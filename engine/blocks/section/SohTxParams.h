// The section transmitter's parameters, one slot per instance (slot i for
// instance i, null while not built). The path transmitters, the injection
// block and the user interface read them by these names.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EnumConverter.h"

class CBoolParameter;
class CEnumParameter;
class CFloatLimitedParameter;
class CFloatParameter;
class CLaserBoolParameter;
class CUint8Parameter;
class CUint32Parameter;
class CUint8ArrayParameter;
class CUint8MultiArrayParameter;
class CBoolMultiArrayParameter;

#define SOHTX_BOOL(Array, Key, Valid, Default) extern CBoolParameter* Array[2];
#define SOHTX_LASER(Array, Key, Valid) extern CLaserBoolParameter* Array[2];
#define SOHTX_ENUM(Array, Key, Count, Converter, Default, Valid) extern CEnumParameter* Array[2];
#define SOHTX_UINT8(Array, Key, Valid, Default, Max, Min) extern CUint8Parameter* Array[2];
#define SOHTX_UINT32(Array, Key, Valid, Default, Max, Min) extern CUint32Parameter* Array[2];
#define SOHTX_FLOAT(Array, Key, Valid, Default, Max, Min) extern CFloatParameter* Array[2];
#define SOHTX_JITTER_AMP(Array, Key, Valid, Default, MaxParameter) extern CFloatLimitedParameter* Array[2];
#define SOHTX_BYTES(Array, Key, Valid, Length, Default) extern CUint8ArrayParameter* Array[2];
#define SOHTX_SOH(Array, Key, Valid, N) extern CUint8MultiArrayParameter* Array[2];
#define SOHTX_THRU(Array, Key, Valid, N) extern CBoolMultiArrayParameter* Array[2];
#include "engine/blocks/section/SohTxParams.def"

// "1310NM", "1550NM".
extern CEnumConverter ecWaveLen;

// The default section overhead of an STM-N (N = 1, 4 or 16; STM-0 uses the
// STM-1 table): 9 rows of 9N bytes, row after row.
const std::vector<uint8_t>& SohInitVal(uint32_t n);
