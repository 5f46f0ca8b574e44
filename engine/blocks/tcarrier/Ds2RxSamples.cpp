// Ds2RxSamplesCtor and Ds2RxSamplesDtor (Ds2RxSamples.def).
#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/blocks/tcarrier/Ds2RxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

namespace {

// Masks of the free-running counters by their width.
constexpr uint32_t kBits16 = 0xFFFF;
constexpr uint32_t kBits18 = 0x3FFFF;

}  // namespace

#define SLOT_TABLE "engine/blocks/tcarrier/Ds2RxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD Ds2RxSamplesCtor
#define SLOT_TEAR_DOWN Ds2RxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
