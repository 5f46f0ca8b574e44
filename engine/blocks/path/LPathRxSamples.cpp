// LPathRxSamplesCtor and LPathRxSamplesDtor (LPathRxSamples.def).
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

namespace {

// Masks of the free-running counters by their width.
constexpr uint32_t kBits10 = 0x3FF;
constexpr uint32_t kBits16 = 0xFFFF;

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD LPathRxSamplesCtor
#define SLOT_TEAR_DOWN LPathRxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
