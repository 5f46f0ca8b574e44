// RtdRxParamsCtor and RtdRxParamsDtor (RtdRxParams.def), and the names of
// the calibration modes, which exist before any block is built.
#include "engine/blocks/rtd/RtdRxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/rtd/RtdAutos.h"
#include "engine/blocks/rtd/RtdRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"

namespace {

const char* const psRtdCalType[] = {
#define CAL_MODE(Value, Name, Enum) Name,
#include "engine/values/RtdCalModes.def"
};
static_assert(sizeof psRtdCalType / sizeof psRtdCalType[0] == kRtdCalModes, "one name per mode");

}  // namespace

CEnumConverter ecRtdCalType(psRtdCalType, kRtdCalModes);

#define SLOT_TABLE "engine/blocks/rtd/RtdRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD RtdRxParamsCtor
#define SLOT_TEAR_DOWN RtdRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
