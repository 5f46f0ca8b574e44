// BertRxSamplesCtor and BertRxSamplesDtor (BertRxSamples.def).
#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

#define SLOT_TABLE "engine/blocks/bert/BertRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD BertRxSamplesCtor
#define SLOT_TEAR_DOWN BertRxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
