// TcmRxSamplesCtor and TcmRxSamplesDtor (TcmRxSamples.def).
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/SampleManager.h"

namespace {

// The SDH monitor's counters run over 16 bits, the OTN levels' over the
// low 14 bits of their registers.
constexpr uint32_t kBits16 = 0xFFFF;
constexpr uint32_t kBits14 = 0x3FFF;

constexpr unsigned kApiLength = kOtnTtiApiLength;
constexpr unsigned kUserLength = kOtnTtiUserLength;
// Byte b of the trace of source s at 8 * b + s: SAPI from byte 0, DAPI from
// byte 16, the operator-specific part from byte 32.
constexpr unsigned kSapiStart = 0;
constexpr unsigned kDapiStart = 8 * 16;
constexpr unsigned kUserStart = 8 * 32;
// SAPI and DAPI begin with a byte that is neither held nor compared.
constexpr bool kSkipFirst = true;
constexpr bool kReadFirst = false;

// Level L's trace is source 7 - L: TCM1 at 6 down to TCM6 at 1.
constexpr unsigned TraceSource(int k)
{
    return 6u - static_cast<unsigned>(k);
}

}  // namespace

#define SLOT_TABLE "engine/blocks/tcm/TcmRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD TcmRxSamplesCtor
#define SLOT_TEAR_DOWN TcmRxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
