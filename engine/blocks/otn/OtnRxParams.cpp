// OtnRxParamsCtor and OtnRxParamsDtor (OtnRxParams.def).
#include "engine/blocks/otn/OtnRxParams.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

// Byte arrays, not strings: the parameter takes exactly its length of bytes,
// so the API defaults carry no terminator and the user default one zero byte.
constexpr char kSapiText[] = "QUOR SAPI TRACE";
constexpr char kDapiText[] = "QUOR DAPI TRACE";
constexpr char kUserText[] = "OPERATION BYTES FOR USER DEFINE";
static_assert(sizeof kSapiText == kApiLength + 1 && sizeof kDapiText == kApiLength + 1, "15 characters");
static_assert(sizeof kUserText == kUserLength, "31 characters and one zero byte");

}  // namespace

#define SLOT_TABLE "engine/blocks/otn/OtnRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD OtnRxParamsCtor
#define SLOT_TEAR_DOWN OtnRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
