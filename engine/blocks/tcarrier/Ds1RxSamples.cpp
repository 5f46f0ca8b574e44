// Ds1RxSamplesCtor and Ds1RxSamplesDtor (Ds1RxSamples.def).
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/SampleManager.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD Ds1RxSamplesCtor
#define SLOT_TEAR_DOWN Ds1RxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
