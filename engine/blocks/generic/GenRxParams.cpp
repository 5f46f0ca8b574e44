// GenRxParamsCtor and GenRxParamsDtor (GenRxParams.def).
#include "engine/blocks/generic/GenRxParams.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD GenRxParamsCtor
#define SLOT_TEAR_DOWN GenRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
