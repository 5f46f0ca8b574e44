// E1RxRemoteCtor and its teardown (E1RxRemote.def).
#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD E1RxRemoteCtor
#define SLOT_TEAR_DOWN E1RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
