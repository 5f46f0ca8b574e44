// OtnRxSamplesCtor and OtnRxSamplesDtor (OtnRxSamples.def).
#include "engine/blocks/generic/GenRxHelpers.h"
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

#define OTNRX_SAMPLE(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/otn/OtnRxSamples.def"
#undef OTNRX_SAMPLE

void OtnRxSamplesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNRX_SAMPLE(Array, Class, Arguments) Array[i] = new Class(ppSampleManager[i], GENRX_UNPAREN Arguments);
#include "engine/blocks/otn/OtnRxSamples.def"
#undef OTNRX_SAMPLE
    }
}

void OtnRxSamplesDtor()
{
#define OTNRX_SAMPLE(Array, Class, Arguments) DeleteSlots(Array);
#include "engine/blocks/otn/OtnRxSamples.def"
#undef OTNRX_SAMPLE
}
