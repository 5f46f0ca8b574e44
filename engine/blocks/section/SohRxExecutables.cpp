// SohRxExecutablesCtor and SohRxExecutablesDtor (SohRxExecutables.def).
#include <iterator>
#include <vector>

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/LineCodeExecutables.h"
#include "engine/blocks/generic/RxClockExecutables.h"
#include "engine/blocks/section/SdhRateExecutables.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxDrivers.h"
#include "engine/blocks/section/SohRxExecs.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

namespace {

// The invalidators of one row, one per parameter.
using CInvalidators = std::vector<CResultsInvalidator*>;

CInvalidators* MakeInvalidators(int i, std::initializer_list<CParameter*> parameters)
{
    auto* list = new CInvalidators;
    for (CParameter* p : parameters)
        list->push_back(new CResultsInvalidator(ppResultsExecutable[i], p));
    return list;
}

void DeleteInvalidators(CInvalidators* (&slots)[2])
{
    for (CInvalidators*& list : slots) {
        if (list == nullptr)
            continue;
        for (auto r = list->rbegin(); r != list->rend(); ++r)
            delete *r;
        delete list;
        list = nullptr;
    }
}

#define SOHRX_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define SOHRX_INVALIDATORS(Array, Parameters) CInvalidators* Array[2] = {};
#include "engine/blocks/section/SohRxExecutables.def"
#undef SOHRX_EXEC
#undef SOHRX_INVALIDATORS

}  // namespace

void SohRxExecutablesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHRX_EXEC(Array, Class, Arguments) Array[i] = new Class Arguments;
#define SOHRX_INVALIDATORS(Array, Parameters) Array[i] = MakeInvalidators(i, {GENRX_UNPAREN Parameters});
#include "engine/blocks/section/SohRxExecutables.def"
#undef SOHRX_EXEC
#undef SOHRX_INVALIDATORS
    }
}

void SohRxExecutablesDtor()
{
    using Deleter = void (*)();
#define SOHRX_EXEC(Array, Class, Arguments) [] { DeleteSlots(Array); },
#define SOHRX_INVALIDATORS(Array, Parameters) [] { DeleteInvalidators(Array); },
    static const Deleter deleters[] = {
#include "engine/blocks/section/SohRxExecutables.def"
    };
#undef SOHRX_EXEC
#undef SOHRX_INVALIDATORS
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
