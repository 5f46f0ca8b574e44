// ApsRxParamsCtor and ApsRxParamsDtor (ApsRxParams.def), and the sensors'
// names, which exist before any block is built.
#include "engine/blocks/aps/ApsRxParams.h"

#include "engine/blocks/aps/ApsRx.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const psApsSensor[] = {
#define SENSOR(Value, Name, Enum) Name,
#include "engine/blocks/aps/ApsSensors.def"
};
static_assert(sizeof psApsSensor / sizeof psApsSensor[0] == kApsSensors, "one name per sensor");

}  // namespace

CEnumConverter ecApsSensor(psApsSensor, kApsSensors);

#define SLOT_TABLE "engine/blocks/aps/ApsRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD ApsRxParamsCtor
#define SLOT_TEAR_DOWN ApsRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
