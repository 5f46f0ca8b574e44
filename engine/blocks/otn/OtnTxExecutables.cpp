// OtnTxExecutablesCtor and OtnTxExecutablesDtor (OtnTxExecutables.def).
#include "engine/blocks/otn/OtnTxExecutables.h"

#include <iterator>

#include "engine/blocks/generic/DdsExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxDrivers.h"
#include "engine/blocks/otn/OtnTxHelpers.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"

#define OTNTX_EXEC(Array, Class, Arguments)
#define OTNTX_SHARED_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define OTNTX_TCM_EXEC OTNTX_EXEC
#include "engine/blocks/otn/OtnTxExecutables.def"
#undef OTNTX_EXEC
#undef OTNTX_SHARED_EXEC
#undef OTNTX_TCM_EXEC

namespace {

#define OTNTX_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define OTNTX_SHARED_EXEC(Array, Class, Arguments)
#define OTNTX_TCM_EXEC(Array, Class, Arguments) Class* Array[2][kOtnTcmLevels] = {};
#include "engine/blocks/otn/OtnTxExecutables.def"
#undef OTNTX_EXEC
#undef OTNTX_SHARED_EXEC
#undef OTNTX_TCM_EXEC

}  // namespace

void OtnTxExecutablesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNTX_EXEC(Array, Class, Arguments) Array[i] = new Class Arguments;
#define OTNTX_SHARED_EXEC OTNTX_EXEC
#define OTNTX_TCM_EXEC(Array, Class, Arguments) \
    for (int k = 0; k < kOtnTcmLevels; ++k)     \
        Array[i][k] = new Class Arguments;
#include "engine/blocks/otn/OtnTxExecutables.def"
#undef OTNTX_EXEC
#undef OTNTX_SHARED_EXEC
#undef OTNTX_TCM_EXEC
    }
}

void OtnTxExecutablesDtor()
{
    // One deleter per row, run from the last row to the first.
    using Deleter = void (*)();
#define OTNTX_EXEC(Array, Class, Arguments) [] { DeleteSlots(Array); },
#define OTNTX_SHARED_EXEC OTNTX_EXEC
#define OTNTX_TCM_EXEC(Array, Class, Arguments) [] { DeleteLevels(Array); },
    static const Deleter deleters[] = {
#include "engine/blocks/otn/OtnTxExecutables.def"
    };
#undef OTNTX_EXEC
#undef OTNTX_SHARED_EXEC
#undef OTNTX_TCM_EXEC
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
