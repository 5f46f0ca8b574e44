// SohRxRemoteCtor and SohRxRemoteDtor (SohRxRemote.def).
#include <iterator>

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/EngineWideNumbers.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

namespace {

constexpr bool kDecimal = false;
// The overhead queries answer in decimal too; the query class takes true for hexadecimal.
constexpr bool kResultDecimal = false;

#define SOHRX_REMOTE(Array, Class, Number, Bound) Class* Array[2] = {};
#include "engine/blocks/section/SohRxRemote.def"
#undef SOHRX_REMOTE

}  // namespace

void SohRxRemoteCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHRX_REMOTE(Array, Class, Number, Bound) \
    Array[i] = new Class(pRemoteProcessor, i, Number, GENRX_UNPAREN Bound);
#include "engine/blocks/section/SohRxRemote.def"
#undef SOHRX_REMOTE
    }
}

void SohRxRemoteDtor()
{
    using Deleter = void (*)();
#define SOHRX_REMOTE(Array, Class, Number, Bound) [] { DeleteSlots(Array); },
    static const Deleter deleters[] = {
#include "engine/blocks/section/SohRxRemote.def"
    };
#undef SOHRX_REMOTE
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
