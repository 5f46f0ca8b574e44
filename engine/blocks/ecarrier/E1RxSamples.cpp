// E1RxSamplesCtor and its teardown (E1RxSamples.def).
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD E1RxSamplesCtor
#define SLOT_TEAR_DOWN E1RxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
