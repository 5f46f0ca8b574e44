// E1TxRemoteCtor and its teardown (E1TxRemote.def).
#include "engine/blocks/ecarrier/E1Tx.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD E1TxRemoteCtor
#define SLOT_TEAR_DOWN E1TxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
