// SohTxExecutablesCtor and SohTxExecutablesDtor (SohTxExecutables.def).
#include "engine/blocks/section/SohTxExecutables.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/blocks/section/SohTxDrivers.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"

#define SOHTX_EXEC(Array, Class, Arguments)
#define SOHTX_SHARED_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/section/SohTxExecutables.def"
#undef SOHTX_EXEC
#undef SOHTX_SHARED_EXEC

namespace {

#define SOHTX_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define SOHTX_SHARED_EXEC(Array, Class, Arguments)
#include "engine/blocks/section/SohTxExecutables.def"
#undef SOHTX_EXEC
#undef SOHTX_SHARED_EXEC

}  // namespace

void SohTxExecutablesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHTX_EXEC(Array, Class, Arguments) Array[i] = new Class Arguments;
#define SOHTX_SHARED_EXEC SOHTX_EXEC
#include "engine/blocks/section/SohTxExecutables.def"
#undef SOHTX_EXEC
#undef SOHTX_SHARED_EXEC
    }
}

void SohTxExecutablesDtor()
{
#define SOHTX_EXEC(Array, Class, Arguments) DeleteSlots(Array);
#define SOHTX_SHARED_EXEC SOHTX_EXEC
#include "engine/blocks/section/SohTxExecutables.def"
#undef SOHTX_EXEC
#undef SOHTX_SHARED_EXEC
}
