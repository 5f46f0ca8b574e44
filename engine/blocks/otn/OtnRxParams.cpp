// OtnRxParamsCtor and OtnRxParamsDtor (OtnRxParams.def).
#include "engine/blocks/otn/OtnRxParams.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

// The table is expanded in this file, so its rows can use these file-local names: 15 bytes for
// SAPI or DAPI, 32 for the operator-specific field.
constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

}  // namespace

// SLOT_ROWS names the same row definitions as OtnRxParams.h, which keeps declared and built slots
// alike.
#define SLOT_TABLE "engine/blocks/otn/OtnRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD OtnRxParamsCtor
#define SLOT_TEAR_DOWN OtnRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
