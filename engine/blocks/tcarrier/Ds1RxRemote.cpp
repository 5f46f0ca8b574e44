// Ds1RxRemoteCtor and Ds1RxRemoteDtor (Ds1RxRemote.def).
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/tcarrier/Ds1Rx.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD Ds1RxRemoteCtor
#define SLOT_TEAR_DOWN Ds1RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
