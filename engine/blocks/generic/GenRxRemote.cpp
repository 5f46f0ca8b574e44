// GenRxRemoteCtor and GenRxRemoteDtor (GenRxRemote.def).
#include "engine/blocks/generic/GenRxRemote.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

namespace {

// The SONET paths name the value in SONET words whatever the mode.
CBoolParameter* const kAlwaysAlternative = nullptr;

}  // namespace

#define GENRX_REMOTE(Array, Class, Number, Bound) Class* Array[2] = {};
#include "engine/blocks/generic/GenRxRemote.def"
#undef GENRX_REMOTE

void GenRxRemoteCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define GENRX_REMOTE(Array, Class, Number, Bound) \
    Array[i] = new Class(pRemoteProcessor, i, Number, GENRX_UNPAREN Bound);
#include "engine/blocks/generic/GenRxRemote.def"
#undef GENRX_REMOTE
    }
}

void GenRxRemoteDtor()
{
#define GENRX_REMOTE(Array, Class, Number, Bound) DeleteSlots(Array);
#include "engine/blocks/generic/GenRxRemote.def"
#undef GENRX_REMOTE
}
