// OtnRxExecutablesCtor and OtnRxExecutablesDtor (OtnRxExecutables.def).
#include "engine/blocks/otn/OtnRxExecutables.h"

#include <iterator>

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxDrivers.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

#define OTNRX_EXEC(Array, Class, Arguments) Class* Array[2] = {};
#define OTNRX_INVALIDATOR(Parameter)
#include "engine/blocks/otn/OtnRxExecutables.def"
#undef OTNRX_EXEC
#undef OTNRX_INVALIDATOR
CResultsInvalidator* ppRxOtnInvalidator[2][kOtnRxInvalidators] = {};

namespace {

#define OTNRX_EXEC(Array, Class, Arguments)
#define OTNRX_INVALIDATOR(Parameter) +1
constexpr int kRows = 0
#include "engine/blocks/otn/OtnRxExecutables.def"
    ;
#undef OTNRX_EXEC
#undef OTNRX_INVALIDATOR
static_assert(kRows == kOtnRxInvalidators, "one slot per invalidator row");

}  // namespace

void OtnRxExecutablesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
        int k = 0;
#define OTNRX_EXEC(Array, Class, Arguments) Array[i] = new Class Arguments;
#define OTNRX_INVALIDATOR(Parameter) \
    ppRxOtnInvalidator[i][k++] = new CResultsInvalidator(ppResultsExecutable[i], Parameter[i]);
#include "engine/blocks/otn/OtnRxExecutables.def"
#undef OTNRX_EXEC
#undef OTNRX_INVALIDATOR
    }
}

void OtnRxExecutablesDtor()
{
    for (auto& slots : ppRxOtnInvalidator) {
        for (auto s = std::rbegin(slots); s != std::rend(slots); ++s) {
            delete *s;
            *s = nullptr;
        }
    }
#define OTNRX_EXEC(Array, Class, Arguments) DeleteSlots(Array);
#define OTNRX_INVALIDATOR(Parameter)
#include "engine/blocks/otn/OtnRxExecutables.def"
#undef OTNRX_EXEC
#undef OTNRX_INVALIDATOR
}
