// GenRxEvaluationsCtor and GenRxEvaluationsDtor (GenRxEvaluations.def).
#include "engine/blocks/generic/GenRxEvaluations.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD GenRxEvaluationsCtor
#define SLOT_TEAR_DOWN GenRxEvaluationsDtor
#include "engine/blocks/kit/SlotTable.inc"
