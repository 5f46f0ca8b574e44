// OtnTxParamsCtor and OtnTxParamsDtor (OtnTxParams.def).
#include "engine/blocks/otn/OtnTxParams.h"

#include <cstdint>

#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

// The overhead of G.709 as sent by default: the frame alignment signal in
// row 0, columns 0-5, and PM STAT = 001 (normal path signal) at (2, 11).
constexpr uint32_t kOhRows = 4;
constexpr uint32_t kOhColumns = 16;
// clang-format off
const uint8_t OtnInitVal[kOhRows * kOhColumns] = {
    0xF6, 0xF6, 0xF6, 0x28, 0x28, 0x28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
// clang-format on

// Lengths: an access point identifier and the operator part of a trace, as
// received; the operator bytes of an FTFL field.
constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;
constexpr uint32_t kFtflUserLength = 127;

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

}  // namespace

#define SLOT_TABLE "engine/blocks/otn/OtnTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD OtnTxParamsCtor
#define SLOT_TEAR_DOWN OtnTxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
