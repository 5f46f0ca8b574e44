// GenRxExecutablesCtor and GenRxExecutablesDtor (GenRxExecutables.def).
#include "engine/blocks/generic/GenRxExecutables.h"

#include <iterator>

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"

#define GENRX_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define GENRX_JITTER_EXEC GENRX_EXEC
#include "engine/blocks/generic/GenRxExecutables.def"
#undef GENRX_EXEC
#undef GENRX_JITTER_EXEC

void GenRxExecutablesCtor(int count)
{
    const bool jitterMode = g_nTestMode == kJitterTestMode;
    for (int i = 0; i < count && i < 2; ++i) {
#define GENRX_EXEC(Array, Class, Arguments) Array[i] = new Class Arguments;
#define GENRX_JITTER_EXEC(Array, Class, Arguments) \
    if (jitterMode)                                \
        Array[i] = new Class Arguments;
#include "engine/blocks/generic/GenRxExecutables.def"
#undef GENRX_EXEC
#undef GENRX_JITTER_EXEC
    }
}

void GenRxExecutablesDtor()
{
    // One deleter per row, run from the last row to the first.
    using Deleter = void (*)();
#define GENRX_EXEC(Array, Class, Arguments) [] { DeleteSlots(Array); },
#define GENRX_JITTER_EXEC GENRX_EXEC
    static const Deleter deleters[] = {
#include "engine/blocks/generic/GenRxExecutables.def"
    };
#undef GENRX_EXEC
#undef GENRX_JITTER_EXEC
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
