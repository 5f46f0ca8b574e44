// OtnRxRemoteCtor and OtnRxRemoteDtor (OtnRxRemote.def).
#include "engine/blocks/otn/OtnRxRemote.h"

#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

namespace {

constexpr bool kDecimal = false;

}  // namespace

#define OTNRX_REMOTE(Array, Class, Number, Bound) Class* Array[2] = {};
#include "engine/blocks/otn/OtnRxRemote.def"
#undef OTNRX_REMOTE

void OtnRxRemoteCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNRX_REMOTE(Array, Class, Number, Bound) \
    Array[i] = new Class(pRemoteProcessor, i, Number, GENRX_UNPAREN Bound);
#include "engine/blocks/otn/OtnRxRemote.def"
#undef OTNRX_REMOTE
    }
}

void OtnRxRemoteDtor()
{
#define OTNRX_REMOTE(Array, Class, Number, Bound) DeleteSlots(Array);
#include "engine/blocks/otn/OtnRxRemote.def"
#undef OTNRX_REMOTE
}
