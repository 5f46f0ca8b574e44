// OtnTxRemoteCtor and OtnTxRemoteDtor (OtnTxRemote.def). The objects are the
// block's own: reached through the remote processor by their numbers.
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

namespace {

constexpr bool kDecimal = false;

#define OTNTX_REMOTE(Array, Class, Number, Bound) Class* Array[2] = {};
#include "engine/blocks/otn/OtnTxRemote.def"
#undef OTNTX_REMOTE

}  // namespace

void OtnTxRemoteCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNTX_REMOTE(Array, Class, Number, Bound) \
    Array[i] = new Class(pRemoteProcessor, i, Number, GENRX_UNPAREN Bound);
#include "engine/blocks/otn/OtnTxRemote.def"
#undef OTNTX_REMOTE
    }
}

void OtnTxRemoteDtor()
{
#define OTNTX_REMOTE(Array, Class, Number, Bound) DeleteSlots(Array);
#include "engine/blocks/otn/OtnTxRemote.def"
#undef OTNTX_REMOTE
}
