// The OTN transmitter's parameters, one slot per instance (slot i for
// instance i, null while not built); the trail traces of the tandem
// connections per instance and level (k = 0 to 5 for TCM1 to TCM6). The
// module's OTN pages, the injection and the tandem connection blocks reach
// them here.
#pragma once

class CBoolParameter;
class CEnumParameter;
class CFloatParameter;
class CUint8Parameter;
class CUint8ArrayParameter;
class CUint8MultiArrayParameter;

constexpr int kOtnTcmLevels = 6;

#define OTNTX_OH(Array, Key, Valid, Rows, Columns, Default) extern CUint8MultiArrayParameter* Array[2];
#define OTNTX_BOOL(Array, Key, Valid, Default) extern CBoolParameter* Array[2];
#define OTNTX_TRACE(Array, Key, Valid, Length, Default) extern CUint8ArrayParameter* Array[2];
#define OTNTX_TCM_TRACE(Array, KeyTable, Valid, Length, Default) extern CUint8ArrayParameter* Array[2][kOtnTcmLevels];
#define OTNTX_UINT8(Array, Key, Valid, Default, Max, Min) extern CUint8Parameter* Array[2];
#define OTNTX_ENUM(Array, Key, Count, Converter, Default, Valid) extern CEnumParameter* Array[2];
#define OTNTX_FLOAT(Array, Key, Valid, Default, Max, Min) extern CFloatParameter* Array[2];
#include "engine/blocks/otn/OtnTxParams.def"
#undef OTNTX_OH
#undef OTNTX_BOOL
#undef OTNTX_TRACE
#undef OTNTX_TCM_TRACE
#undef OTNTX_UINT8
#undef OTNTX_ENUM
#undef OTNTX_FLOAT
