// GenTxExecutablesCtor and GenTxExecutablesDtor (GenTxExecutables.def).
#include "engine/blocks/generic/GenTxExecutables.h"

#include <iterator>

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"

#define GENTX_EXEC(Array, Class, Arguments)
#define GENTX_SHARED_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define GENTX_JITTER_EXEC GENTX_EXEC
#include "engine/blocks/generic/GenTxExecutables.def"
#undef GENTX_EXEC
#undef GENTX_SHARED_EXEC
#undef GENTX_JITTER_EXEC

namespace {

#define GENTX_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define GENTX_SHARED_EXEC(Array, Class, Arguments)
#define GENTX_JITTER_EXEC GENTX_EXEC
#include "engine/blocks/generic/GenTxExecutables.def"
#undef GENTX_EXEC
#undef GENTX_SHARED_EXEC
#undef GENTX_JITTER_EXEC

// The transceivers' reference selects: 1 on the second port's hardware
// (test mode 1 runs the second port alone), else 0.
uint8_t SecondPortFlag(int instance)
{
    return (g_nTestMode == 1 || instance != 0) ? 1 : 0;
}

}  // namespace

void GenTxExecutablesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define GENTX_EXEC(Array, Class, Arguments) Array[i] = new Class Arguments;
#define GENTX_SHARED_EXEC GENTX_EXEC
#define GENTX_JITTER_EXEC(Array, Class, Arguments)
#include "engine/blocks/generic/GenTxExecutables.def"
#undef GENTX_EXEC
#undef GENTX_SHARED_EXEC
#undef GENTX_JITTER_EXEC
    }
    if (g_nTestMode == kJitterTestMode && count == 1) {
#define GENTX_EXEC(Array, Class, Arguments)
#define GENTX_SHARED_EXEC GENTX_EXEC
#define GENTX_JITTER_EXEC(Array, Class, Arguments) Array[0] = new Class Arguments;
#include "engine/blocks/generic/GenTxExecutables.def"
#undef GENTX_EXEC
#undef GENTX_SHARED_EXEC
#undef GENTX_JITTER_EXEC
    }
}

void GenTxExecutablesDtor()
{
    // One deleter per row, run from the last row to the first.
    using Deleter = void (*)();
#define GENTX_EXEC(Array, Class, Arguments) [] { DeleteSlots(Array); },
#define GENTX_SHARED_EXEC GENTX_EXEC
#define GENTX_JITTER_EXEC GENTX_EXEC
    static const Deleter deleters[] = {
#include "engine/blocks/generic/GenTxExecutables.def"
    };
#undef GENTX_EXEC
#undef GENTX_SHARED_EXEC
#undef GENTX_JITTER_EXEC
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
