// GenRxSamplesCtor and GenRxSamplesDtor (GenRxSamples.def).
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/VfEval.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/SampleManager.h"

namespace {

// The VCXO counters count 18 bits; the jitter peaks are 24 bits wide.
constexpr uint32_t kCounterMask = 0x3FFFF;
constexpr uint32_t kPeakMask = 0xFFFFFF;
// One VF capture: the 8192 codec values (about a second) the analysis transforms.
constexpr uint32_t kAudioPoints = CVfEval::kPoints;

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD GenRxSamplesCtor
#define SLOT_TEAR_DOWN GenRxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
