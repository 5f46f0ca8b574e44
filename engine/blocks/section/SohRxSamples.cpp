// SohRxSamplesCtor and SohRxSamplesDtor (SohRxSamples.def).
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxHelpers.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/SampleManager.h"

namespace {

// Masks of the free-running counters by their width.
constexpr uint32_t kBits16 = 0xFFFF;
constexpr uint32_t kBits18 = 0x3FFFF;
constexpr uint32_t kBits19 = 0x7FFFF;
constexpr uint32_t kBits20 = 0xFFFFF;
constexpr uint32_t kBits24 = 0xFFFFFF;
constexpr uint32_t kSohBytes = 81;  // 9 rows of 9 bytes of one STM-1
constexpr uint32_t kSfpImageBytes = 71;

}  // namespace

#define SOHRX_SAMPLE(Array, Class, Arguments) Class* Array[2] = {};
#define SOHRX_SAMPLES(Array, Class, Count, Arguments) Class* Array[2 * Count] = {};
#include "engine/blocks/section/SohRxSamples.def"
#undef SOHRX_SAMPLE
#undef SOHRX_SAMPLES

void SohRxSamplesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CSampleManager* m = ppSampleManager[i];
#define SOHRX_SAMPLE(Array, Class, Arguments) Array[i] = new Class Arguments;
#define SOHRX_SAMPLES(Array, Class, Count, Arguments) \
    for (uint32_t k = 0; k < Count; ++k)              \
        Array[Count * i + k] = new Class Arguments;
#include "engine/blocks/section/SohRxSamples.def"
#undef SOHRX_SAMPLE
#undef SOHRX_SAMPLES
    }
}

void SohRxSamplesDtor()
{
#define SOHRX_SAMPLE(Array, Class, Arguments) DeleteSlots(Array);
#define SOHRX_SAMPLES(Array, Class, Count, Arguments) DeleteAll(Array);
#include "engine/blocks/section/SohRxSamples.def"
#undef SOHRX_SAMPLE
#undef SOHRX_SAMPLES
}
