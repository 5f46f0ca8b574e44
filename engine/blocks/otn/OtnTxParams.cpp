#include "engine/blocks/otn/OtnTxParams.h"

#include <cstdint>

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxHelpers.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

#define OTNTX_OH(Array, Key, Valid, Rows, Columns, Default) CUint8MultiArrayParameter* Array[2] = {};
#define OTNTX_BOOL(Array, Key, Valid, Default) CBoolParameter* Array[2] = {};
#define OTNTX_TRACE(Array, Key, Valid, Length, Default) CUint8ArrayParameter* Array[2] = {};
#define OTNTX_TCM_TRACE(Array, KeyTable, Valid, Length, Default) CUint8ArrayParameter* Array[2][kOtnTcmLevels] = {};
#define OTNTX_UINT8(Array, Key, Valid, Default, Max, Min) CUint8Parameter* Array[2] = {};
#define OTNTX_ENUM(Array, Key, Count, Converter, Default, Valid) CEnumParameter* Array[2] = {};
#define OTNTX_FLOAT(Array, Key, Valid, Default, Max, Min) CFloatParameter* Array[2] = {};
#include "engine/blocks/otn/OtnTxParams.def"
#undef OTNTX_OH
#undef OTNTX_BOOL
#undef OTNTX_TRACE
#undef OTNTX_TCM_TRACE
#undef OTNTX_UINT8
#undef OTNTX_ENUM
#undef OTNTX_FLOAT

namespace {

// This block's own copies of the external reference's value names.
GENTX_DEFINE_CONVERTER(ecExtClk2MLineCode, psExtClk2MLineCode, "HDB3", "AMI")
GENTX_DEFINE_CONVERTER(ecExtClk2MTerm, psExtClk2MTerm, "TERM", "MON", "HIZ")
GENTX_DEFINE_CONVERTER(ecExtClk1M5LineCode, psExtClk1M5LineCode, "B8ZS", "AMI")
GENTX_DEFINE_CONVERTER(ecExtClk1M5LineLevel, psExtClk1M5LineLevel, "TERM", "MON", "HIZ")

// The overhead of G.709 as sent by default: the frame alignment signal in
// row 0, columns 0-5, and PM STAT = 001 (normal path signal) at (2, 11).
// clang-format off
const uint8_t OtnInitVal[4 * 16] = {
    0xF6, 0xF6, 0xF6, 0x28, 0x28, 0x28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
// clang-format on

// Trace defaults, copied for the trace's length: the 15-byte access point
// identifiers take no terminator, the 32-byte operator part takes one.
const uint8_t* const kSapiText = reinterpret_cast<const uint8_t*>("QUOR SAPI TRACE");
const uint8_t* const kDapiText = reinterpret_cast<const uint8_t*>("QUOR DAPI TRACE");
const uint8_t* const kUserText = reinterpret_cast<const uint8_t*>("OPERATION BYTES FOR USER DEFINE");
const uint8_t* const kNoText = nullptr;

const char* const pNameTxOtuTcmTtiSapi[kOtnTcmLevels] = {
    "TX:TCM:OTN1:TTI:SAPI", "TX:TCM:OTN2:TTI:SAPI", "TX:TCM:OTN3:TTI:SAPI",
    "TX:TCM:OTN4:TTI:SAPI", "TX:TCM:OTN5:TTI:SAPI", "TX:TCM:OTN6:TTI:SAPI",
};
const char* const pNameTxOtuTcmTtiDapi[kOtnTcmLevels] = {
    "TX:TCM:OTN1:TTI:DAPI", "TX:TCM:OTN2:TTI:DAPI", "TX:TCM:OTN3:TTI:DAPI",
    "TX:TCM:OTN4:TTI:DAPI", "TX:TCM:OTN5:TTI:DAPI", "TX:TCM:OTN6:TTI:DAPI",
};
const char* const pNameTxOtuTcmTtiUser[kOtnTcmLevels] = {
    "TX:TCM:OTN1:TTI:USER", "TX:TCM:OTN2:TTI:USER", "TX:TCM:OTN3:TTI:USER",
    "TX:TCM:OTN4:TTI:USER", "TX:TCM:OTN5:TTI:USER", "TX:TCM:OTN6:TTI:USER",
};

// The validity column of a parameter that always applies.
CBoolParameter* const kAlways[2] = {};
const char* const kNoKey = nullptr;

}  // namespace

void OtnTxParamsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CParamManager* manager = ppParameterManager[i];
#define OTNTX_OH(Array, Key, Valid, Rows, Columns, Default) \
    Array[i] = new CUint8MultiArrayParameter(manager, Key, Valid[i], Rows, Columns, Default);
#define OTNTX_BOOL(Array, Key, Valid, Default) Array[i] = new CBoolParameter(manager, Key, Valid[i], Default);
#define OTNTX_TRACE(Array, Key, Valid, Length, Default) \
    Array[i] = new CUint8ArrayParameter(manager, Key, Valid[i], Length, Default);
#define OTNTX_TCM_TRACE(Array, KeyTable, Valid, Length, Default) \
    for (int k = 0; k < kOtnTcmLevels; ++k)                      \
        Array[i][k] = new CUint8ArrayParameter(manager, KeyTable[k], Valid[i], Length, Default);
#define OTNTX_UINT8(Array, Key, Valid, Default, Max, Min) \
    Array[i] = new CUint8Parameter(manager, Key, Valid[i], Default, Max, Min);
#define OTNTX_ENUM(Array, Key, Count, Converter, Default, Valid) \
    Array[i] = new CEnumParameter(manager, Count, Key, Valid[i], Converter, Default);
#define OTNTX_FLOAT(Array, Key, Valid, Default, Max, Min) \
    Array[i] = new CFloatParameter(manager, Key, Valid[i], Default, Max, Min);
#include "engine/blocks/otn/OtnTxParams.def"
#undef OTNTX_OH
#undef OTNTX_BOOL
#undef OTNTX_TRACE
#undef OTNTX_TCM_TRACE
#undef OTNTX_UINT8
#undef OTNTX_ENUM
#undef OTNTX_FLOAT
    }
}

void OtnTxParamsDtor()
{
#define OTNTX_OH(Array, Key, Valid, Rows, Columns, Default) DeleteSlots(Array);
#define OTNTX_BOOL(Array, Key, Valid, Default) DeleteSlots(Array);
#define OTNTX_TRACE(Array, Key, Valid, Length, Default) DeleteSlots(Array);
#define OTNTX_TCM_TRACE(Array, KeyTable, Valid, Length, Default) DeleteLevels(Array);
#define OTNTX_UINT8(Array, Key, Valid, Default, Max, Min) DeleteSlots(Array);
#define OTNTX_ENUM(Array, Key, Count, Converter, Default, Valid) DeleteSlots(Array);
#define OTNTX_FLOAT(Array, Key, Valid, Default, Max, Min) DeleteSlots(Array);
#include "engine/blocks/otn/OtnTxParams.def"
#undef OTNTX_OH
#undef OTNTX_BOOL
#undef OTNTX_TRACE
#undef OTNTX_TCM_TRACE
#undef OTNTX_UINT8
#undef OTNTX_ENUM
#undef OTNTX_FLOAT
}
