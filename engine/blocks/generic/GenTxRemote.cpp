// GenTxRemoteCtor and GenTxRemoteDtor (GenTxRemote.def). The objects are the
// block's own: reached through the remote processor by their numbers.
#include "engine/blocks/generic/GenRxConverters.h"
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

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenTxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD GenTxRemoteCtor
#define SLOT_TEAR_DOWN GenTxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
