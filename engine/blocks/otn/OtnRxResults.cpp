// OtnRxResultsCtor and OtnRxResultsDtor (OtnRxResults.def).
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"

namespace {

constexpr bool kSaved = true;
constexpr bool kNotSaved = false;
constexpr uint32_t kOhLength = 64;
constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

}  // namespace

#define OTNRX_ALARM_RESULTS(Name, Key, Code)          \
    CBoolResult* ppResult##Name##Cur[2] = {};         \
    CHistoryBoolResult* ppResult##Name##Hist[2] = {}; \
    CUint32Result* ppResult##Name##Cnt[2] = {};       \
    CEventStartStop* ppEvent##Name[2] = {};
#define OTNRX_ERROR_RESULTS(Name, Key, Code)          \
    CBoolResult* ppResult##Name##Cur[2] = {};         \
    CHistoryBoolResult* ppResult##Name##Hist[2] = {}; \
    CUint64Result* ppResult##Name##Cnt[2] = {};       \
    CUint32Event* ppEvent##Name[2] = {};              \
    CFloatResult* ppResult##Name##Rate[2] = {};
#define OTNRX_RESULT(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/otn/OtnRxResults.def"
#undef OTNRX_ALARM_RESULTS
#undef OTNRX_ERROR_RESULTS
#undef OTNRX_RESULT

void OtnRxResultsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CResultManager* manager = ppResultManager[i];
#define OTNRX_ALARM_RESULTS(Name, Key, Code)                                  \
    ppResult##Name##Cur[i] = new CBoolResult(manager, Key ":CUR", kNotSaved); \
    ppResult##Name##Hist[i] = new CHistoryBoolResult(manager, Key ":HIST");   \
    ppResult##Name##Cnt[i] = new CUint32Result(manager, Key ":CNT", kSaved);  \
    ppEvent##Name[i] = new CEventStartStop(ppEventLog[i], Code);
#define OTNRX_ERROR_RESULTS(Name, Key, Code)                                  \
    ppResult##Name##Cur[i] = new CBoolResult(manager, Key ":CUR", kNotSaved); \
    ppResult##Name##Hist[i] = new CHistoryBoolResult(manager, Key ":HIST");   \
    ppResult##Name##Cnt[i] = new CUint64Result(manager, Key ":CNT", kSaved);  \
    ppEvent##Name[i] = new CUint32Event(ppEventLog[i], Code);                 \
    ppResult##Name##Rate[i] = new CFloatResult(manager, Key ":RATE", kSaved);
#define OTNRX_RESULT(Array, Class, Arguments) Array[i] = new Class(manager, GENRX_UNPAREN Arguments);
#include "engine/blocks/otn/OtnRxResults.def"
#undef OTNRX_ALARM_RESULTS
#undef OTNRX_ERROR_RESULTS
#undef OTNRX_RESULT
    }
}

void OtnRxResultsDtor()
{
#define OTNRX_ALARM_RESULTS(Name, Key, Code) \
    DeleteSlots(ppResult##Name##Cur);        \
    DeleteSlots(ppResult##Name##Hist);       \
    DeleteSlots(ppResult##Name##Cnt);        \
    DeleteSlots(ppEvent##Name);
#define OTNRX_ERROR_RESULTS(Name, Key, Code) \
    DeleteSlots(ppResult##Name##Cur);        \
    DeleteSlots(ppResult##Name##Hist);       \
    DeleteSlots(ppResult##Name##Cnt);        \
    DeleteSlots(ppEvent##Name);              \
    DeleteSlots(ppResult##Name##Rate);
#define OTNRX_RESULT(Array, Class, Arguments) DeleteSlots(Array);
#include "engine/blocks/otn/OtnRxResults.def"
#undef OTNRX_ALARM_RESULTS
#undef OTNRX_ERROR_RESULTS
#undef OTNRX_RESULT
}
