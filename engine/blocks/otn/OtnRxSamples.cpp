// OtnRxSamplesCtor and OtnRxSamplesDtor (OtnRxSamples.def).
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/SampleManager.h"

namespace {

constexpr unsigned kOhLength = 64;
constexpr unsigned kApiLength = kOtnTtiApiLength;
constexpr unsigned kUserLength = kOtnTtiUserLength;
// Byte b of the trace of level t at 8 * b + t: SAPI from byte 0, DAPI from
// byte 16, the operator-specific part from byte 32.
constexpr unsigned kSapiStart = 0;
constexpr unsigned kDapiStart = 8 * 16;
constexpr unsigned kUserStart = 8 * 32;
constexpr unsigned kOtuLevel = 0;
constexpr unsigned kOduLevel = 7;
// SAPI and DAPI begin with a zero character that is not read.
constexpr bool kSkipFirst = true;
constexpr bool kReadFirst = false;
constexpr unsigned kFtflForward = 0;
constexpr unsigned kFtflBackward = 128;

}  // namespace

#define SLOT_TABLE "engine/blocks/otn/OtnRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD OtnRxSamplesCtor
#define SLOT_TEAR_DOWN OtnRxSamplesDtor
#include "engine/blocks/kit/SlotTable.inc"
