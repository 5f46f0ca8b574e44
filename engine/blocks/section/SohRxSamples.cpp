// SohRxSamplesCtor and SohRxSamplesDtor (SohRxSamples.def).
#include "engine/blocks/section/Crc7.h"
#include "engine/blocks/section/SfpEval.h"
#include "engine/blocks/section/SohRx.h"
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
// K1 and K2 in an STM-1's overhead memory (row 5, columns 4 and 7 of 9). An
// STM-N's memory interleaves its STM-1s byte by byte: the first one's K1 and
// K2 lie N times as far.
constexpr uint32_t kK1Address = 39;
constexpr uint32_t kK2Address = 42;

}  // namespace

#define SLOT_TABLE "engine/blocks/section/SohRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD SohRxSamplesCtor
#define SLOT_TEAR_DOWN SohRxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
