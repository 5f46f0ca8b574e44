// The samples, the LSS alarm and the results and events of the receive
// pattern test, one slot per instance (BertRxSamples.def, BertRxAlarms.def,
// BertRxResults.def). The performance, round-trip-delay and APS blocks read
// the alarm and the error samples.
#pragma once

#include "engine/blocks/bert/LssAlarmResult.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

#define SLOT_TABLE "engine/blocks/bert/BertRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/bert/BertRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/bert/BertRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
