// OtnRxEvaluationsCtor and OtnRxEvaluationsDtor (OtnRxEvaluations.def).
#include "engine/blocks/otn/OtnRxEvaluations.h"

#include <iterator>

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnMaskList.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

constexpr uint32_t kOhLength = 64;
constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;
constexpr uint64_t kNominalCount = 166628571;
constexpr uint64_t kNominalFrequency = 2666057142;

#define OTNRX_MASK_LIST(List, Alarms) CAlarmResult** List[2] = {};
#define OTNRX_ALARM_EVALS(Name, Enable)
#define OTNRX_ERROR_EVALS(Eval, Results, Sample, List, BitsPerTick, Enable)
#define OTNRX_EVAL(Array, Class, Arguments)
#include "engine/blocks/otn/OtnRxEvaluations.def"
#undef OTNRX_MASK_LIST
#undef OTNRX_ALARM_EVALS
#undef OTNRX_ERROR_EVALS
#undef OTNRX_EVAL

}  // namespace

#define OTNRX_MASK_LIST(List, Alarms)
#define OTNRX_ALARM_EVALS(Name, Enable)        \
    CContAlarmEval* ppEval##Name##Cur[2] = {}; \
    CMeasAlarmEval* ppEval##Name##Cnt[2] = {};
#define OTNRX_ERROR_EVALS(Eval, Results, Sample, List, BitsPerTick, Enable) \
    CContErrorEval* ppEval##Eval##Cur[2] = {};                              \
    CRateEval* ppEval##Eval##Err[2] = {};
#define OTNRX_EVAL(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/otn/OtnRxEvaluations.def"
#undef OTNRX_MASK_LIST
#undef OTNRX_ALARM_EVALS
#undef OTNRX_ERROR_EVALS
#undef OTNRX_EVAL

void OtnRxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        CEvaluationManager* manager = ppEvaluationManager[i];
#define OTNRX_MASK_LIST(List, Alarms) List[i] = NewMaskList({GENRX_UNPAREN Alarms});
#define OTNRX_ALARM_EVALS(Name, Enable)                                                                                \
    ppEval##Name##Cur[i] = new CContAlarmEval(manager, ppAlarmResult##Name[i], ppResult##Name##Cur[i], Enable[i]);     \
    ppEval##Name##Cnt[i] = new CMeasAlarmEval(manager, ppTrigger1[i], ppAlarmResult##Name[i], ppResult##Name##Hist[i], \
                                              ppResult##Name##Cnt[i], ppEvent##Name[i], Enable[i]);
#define OTNRX_ERROR_EVALS(Eval, Results, Sample, List, BitsPerTick, Enable)                                       \
    ppEval##Eval##Cur[i] = new CContErrorEval(manager, List[i], Sample[i], ppResult##Results##Cur[i], Enable[i]); \
    ppEval##Eval##Err[i] =                                                                                        \
        new CRateEval(manager, ppTrigger1[i], List[i], ppResult##Results##Hist[i], ppResult##Results##Cnt[i],     \
                      ppEvent##Results[i], ppResult##Results##Rate[i], Sample[i], BitsPerTick, Enable[i]);
#define OTNRX_EVAL(Array, Class, Arguments) Array[i] = new Class Arguments;
#include "engine/blocks/otn/OtnRxEvaluations.def"
#undef OTNRX_MASK_LIST
#undef OTNRX_ALARM_EVALS
#undef OTNRX_ERROR_EVALS
#undef OTNRX_EVAL
    }
}

// From the last row to the first: the frequency evaluations first, the mask
// lists once no evaluation uses them.
void OtnRxEvaluationsDtor()
{
    using Deleter = void (*)();
#define OTNRX_MASK_LIST(List, Alarms) [] { DeleteMaskLists(List); },
#define OTNRX_ALARM_EVALS(Name, Enable) [] { DeleteSlots(ppEval##Name##Cur); }, [] { DeleteSlots(ppEval##Name##Cnt); },
#define OTNRX_ERROR_EVALS(Eval, Results, Sample, List, BitsPerTick, Enable) \
    [] { DeleteSlots(ppEval##Eval##Cur); }, [] { DeleteSlots(ppEval##Eval##Err); },
#define OTNRX_EVAL(Array, Class, Arguments) [] { DeleteSlots(Array); },
    static const Deleter deleters[] = {
#include "engine/blocks/otn/OtnRxEvaluations.def"
    };
#undef OTNRX_MASK_LIST
#undef OTNRX_ALARM_EVALS
#undef OTNRX_ERROR_EVALS
#undef OTNRX_EVAL
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
