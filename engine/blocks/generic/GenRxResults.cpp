// GenRxResultsCtor and GenRxResultsDtor (GenRxResults.def).
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/measure/AppResultManager.h"

namespace {

constexpr bool kSaved = true;
constexpr bool kNotSaved = false;
// The wander state is read and saved as a number.
const CEnumConverter* const kNoNames = nullptr;
// One peak-to-peak jitter value per second for ten minutes; the latest 200 wander values.
constexpr uint32_t kJitterListLength = 600;
constexpr uint32_t kWanderListLength = 200;

}  // namespace

#define GENRX_RESULT(Array, Class, Arguments) Class* Array[2] = {};
#define GENRX_EVENT(Array, Class, Log, Code) Class* Array[2] = {};
#include "engine/blocks/generic/GenRxResults.def"
#undef GENRX_RESULT
#undef GENRX_EVENT

void GenRxResultsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
// The table's arguments follow the instance's result manager.
#define GENRX_RESULT(Array, Class, Arguments) Array[i] = new Class(ppResultManager[i], GENRX_UNPAREN Arguments);
#define GENRX_EVENT(Array, Class, Log, Code) Array[i] = new Class(Log[i], Code);
#include "engine/blocks/generic/GenRxResults.def"
#undef GENRX_RESULT
#undef GENRX_EVENT
    }
}

void GenRxResultsDtor()
{
#define GENRX_RESULT(Array, Class, Arguments) DeleteSlots(Array);
#define GENRX_EVENT(Array, Class, Log, Code) DeleteSlots(Array);
#include "engine/blocks/generic/GenRxResults.def"
#undef GENRX_RESULT
#undef GENRX_EVENT
}
