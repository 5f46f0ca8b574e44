// GenRxEvaluationsCtor and GenRxEvaluationsDtor (GenRxEvaluations.def).
#include "engine/blocks/generic/GenRxEvaluations.h"

#include <iterator>

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

CBoolParameter* const kAlways = nullptr;

}  // namespace

#define GENRX_EVAL(Array, Class, Arguments, Built) Class* Array[2] = {};
#include "engine/blocks/generic/GenRxEvaluations.def"
#undef GENRX_EVAL

void GenRxEvaluationsCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define GENRX_EVAL(Array, Class, Arguments, Built) \
    if (Built)                                     \
        Array[i] = new Class Arguments;
#include "engine/blocks/generic/GenRxEvaluations.def"
#undef GENRX_EVAL
    }
}

void GenRxEvaluationsDtor()
{
    using Deleter = void (*)();
#define GENRX_EVAL(Array, Class, Arguments, Built) [] { DeleteSlots(Array); },
    static const Deleter deleters[] = {
#include "engine/blocks/generic/GenRxEvaluations.def"
    };
#undef GENRX_EVAL
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
