// Ds3RxSamplesCtor and Ds3RxSamplesDtor (Ds3RxSamples.def).
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

namespace {

// Masks of the free-running counters by their width.
constexpr uint32_t kBits16 = 0xFFFF;
constexpr uint32_t kBits23 = 0x7FFFFF;

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD Ds3RxSamplesCtor
#define SLOT_TEAR_DOWN Ds3RxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
