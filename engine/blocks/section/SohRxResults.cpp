// SohRxResultsCtor and SohRxResultsDtor (SohRxResults.def).
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxHelpers.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/measure/AppResultManager.h"

namespace {

constexpr bool kSaved = true;
constexpr bool kNotSaved = false;

// The overhead of each STM-1 of an STM-16 and of an STM-4, in channel order.
const char* const kSohStm16Keys[kStm16Channels] = {
    "SDH:SOH:STM16:1",  "SDH:SOH:STM16:2",  "SDH:SOH:STM16:3",  "SDH:SOH:STM16:4",
    "SDH:SOH:STM16:5",  "SDH:SOH:STM16:6",  "SDH:SOH:STM16:7",  "SDH:SOH:STM16:8",
    "SDH:SOH:STM16:9",  "SDH:SOH:STM16:10", "SDH:SOH:STM16:11", "SDH:SOH:STM16:12",
    "SDH:SOH:STM16:13", "SDH:SOH:STM16:14", "SDH:SOH:STM16:15", "SDH:SOH:STM16:16",
};
const char* const kSohStm4Keys[kStm4Channels] = {"SDH:SOH:STM4:1", "SDH:SOH:STM4:2", "SDH:SOH:STM4:3",
                                                 "SDH:SOH:STM4:4"};

}  // namespace

#define SOHRX_RESULT(Array, Class, Arguments) Class* Array[2] = {};
#define SOHRX_RESULTS(Array, Count, Keys, Length) CUint8ArrayResult* Array[2 * Count] = {};
#define SOHRX_EVENT(Array, Class, Log, Code) Class* Array[2] = {};
#include "engine/blocks/section/SohRxResults.def"
#undef SOHRX_RESULT
#undef SOHRX_RESULTS
#undef SOHRX_EVENT

void SohRxResultsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHRX_RESULT(Array, Class, Arguments) Array[i] = new Class(ppResultManager[i], GENRX_UNPAREN Arguments);
#define SOHRX_RESULTS(Array, Count, Keys, Length) \
    for (int k = 0; k < Count; ++k)               \
        Array[Count * i + k] = new CUint8ArrayResult(ppResultManager[i], Keys[k], Length, kNotSaved);
#define SOHRX_EVENT(Array, Class, Log, Code) Array[i] = new Class(Log[i], Code);
#include "engine/blocks/section/SohRxResults.def"
#undef SOHRX_RESULT
#undef SOHRX_RESULTS
#undef SOHRX_EVENT
    }
}

void SohRxResultsDtor()
{
#define SOHRX_RESULT(Array, Class, Arguments) DeleteAll(Array);
#define SOHRX_RESULTS(Array, Count, Keys, Length) DeleteAll(Array);
#define SOHRX_EVENT(Array, Class, Log, Code) DeleteAll(Array);
#include "engine/blocks/section/SohRxResults.def"
#undef SOHRX_RESULT
#undef SOHRX_RESULTS
#undef SOHRX_EVENT
}
