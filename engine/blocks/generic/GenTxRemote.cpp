// GenTxRemoteCtor and GenTxRemoteDtor (GenTxRemote.def). The objects are the
// block's own: reached through the remote processor by their numbers.
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

namespace {

// The SONET paths name the value in SONET words whatever the mode.
CBoolParameter* const kAlwaysAlternative = nullptr;

#define GENTX_REMOTE(Array, Class, Number, Bound) Class* Array[2] = {};
#include "engine/blocks/generic/GenTxRemote.def"
#undef GENTX_REMOTE

}  // namespace

void GenTxRemoteCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define GENTX_REMOTE(Array, Class, Number, Bound) \
    Array[i] = new Class(pRemoteProcessor, i, Number, GENRX_UNPAREN Bound);
#include "engine/blocks/generic/GenTxRemote.def"
#undef GENTX_REMOTE
    }
}

void GenTxRemoteDtor()
{
#define GENTX_REMOTE(Array, Class, Number, Bound) DeleteSlots(Array);
#include "engine/blocks/generic/GenTxRemote.def"
#undef GENTX_REMOTE
}
