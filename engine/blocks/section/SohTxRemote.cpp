// SohTxRemoteCtor and SohTxRemoteDtor (SohTxRemote.def).
#include <iterator>

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

namespace {

constexpr bool kDecimal = false;

#define SOHTX_REMOTE(Array, Class, Number, Bound) Class* Array[2] = {};
#include "engine/blocks/section/SohTxRemote.def"
#undef SOHTX_REMOTE

}  // namespace

void SohTxRemoteCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHTX_REMOTE(Array, Class, Number, Bound) \
    Array[i] = new Class(pRemoteProcessor, i, Number, GENRX_UNPAREN Bound);
#include "engine/blocks/section/SohTxRemote.def"
#undef SOHTX_REMOTE
    }
}

void SohTxRemoteDtor()
{
    using Deleter = void (*)();
#define SOHTX_REMOTE(Array, Class, Number, Bound) [] { DeleteSlots(Array); },
    static const Deleter deleters[] = {
#include "engine/blocks/section/SohTxRemote.def"
    };
#undef SOHTX_REMOTE
    for (auto d = std::rbegin(deleters); d != std::rend(deleters); ++d)
        (*d)();
}
