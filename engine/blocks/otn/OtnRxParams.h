// The OTN receiver's parameters, one slot per instance (slot i for instance
// i, null while not built): descrambler and FEC switches, the expected trail
// traces of the OTU section and the ODU path with their TIM switches, the
// expected payload label with its PLM switch, and the enables derived from
// them that let them act only while the receive line is OTN at OTU-1.
#pragma once

#include <cstdint>

class CBoolParameter;
class CUint8Parameter;
class CUint8ArrayParameter;

// Expected SAPI and DAPI: the 15 characters after the leading zero of their
// 16-byte TTI fields; the operator-specific field is 32 bytes.
constexpr uint32_t kOtnTtiApiLength = 15;
constexpr uint32_t kOtnTtiUserLength = 32;

#define OTNRX_BOOL(Array, Key, Valid, Default) extern CBoolParameter* Array[2];
#define OTNRX_BYTES(Array, Key, Length, Default) extern CUint8ArrayParameter* Array[2];
#define OTNRX_UINT8(Array, Key, Default, Max, Min) extern CUint8Parameter* Array[2];
#include "engine/blocks/otn/OtnRxParams.def"
#undef OTNRX_BOOL
#undef OTNRX_BYTES
#undef OTNRX_UINT8
