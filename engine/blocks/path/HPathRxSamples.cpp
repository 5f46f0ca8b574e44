// HPathRxSamplesCtor and HPathRxSamplesDtor (HPathRxSamples.def).
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

namespace {

// Masks of the free-running counters by their width.
constexpr uint32_t kBits10 = 0x3FF;
constexpr uint32_t kBits16 = 0xFFFF;

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD HPathRxSamplesCtor
#define SLOT_TEAR_DOWN HPathRxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
