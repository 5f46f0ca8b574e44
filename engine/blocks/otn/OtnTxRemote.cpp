// OtnTxRemoteCtor and OtnTxRemoteDtor (OtnTxRemote.def). The objects are the
// block's own: reached through the remote processor by their numbers.
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/otn/OtnTx.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define SLOT_TABLE "engine/blocks/otn/OtnTxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD OtnTxRemoteCtor
#define SLOT_TEAR_DOWN OtnTxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
