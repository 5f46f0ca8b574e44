// GenRxSamplesCtor and GenRxSamplesDtor (GenRxSamples.def).
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxHelpers.h"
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

#define GENRX_SAMPLE(Array, Class, Arguments, Built) Class* Array[2] = {};
#include "engine/blocks/generic/GenRxSamples.def"
#undef GENRX_SAMPLE

void GenRxSamplesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define GENRX_SAMPLE(Array, Class, Arguments, Built) \
    if (Built)                                       \
        Array[i] = new Class Arguments;
#include "engine/blocks/generic/GenRxSamples.def"
#undef GENRX_SAMPLE
    }
}

void GenRxSamplesDtor()
{
#define GENRX_SAMPLE(Array, Class, Arguments, Built) DeleteSlots(Array);
#include "engine/blocks/generic/GenRxSamples.def"
#undef GENRX_SAMPLE
}
