// E4RxSamplesCtor, E3RxSamplesCtor, E2RxSamplesCtor and their teardowns
// (ERxSamples.def).
#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

namespace {

// Masks of the free-running counters by their width.
constexpr uint32_t kBits16 = 0xFFFF;
constexpr uint32_t kBits20 = 0xFFFFF;
constexpr uint32_t kBits22 = 0x3FFFFF;
constexpr uint32_t kBits24 = 0xFFFFFF;

}  // namespace

#define ERX_TABLE "engine/blocks/ecarrier/ERxSamples.def"
#define ERX_ROWS "engine/blocks/kit/MeasureRows.inc"
#define ERX_STEP Samples
#include "engine/blocks/ecarrier/ERxRates.inc"
