// HPathTxRemoteCtor and HPathTxRemoteDtor (HPathTxRemote.def).
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/path/HPathTx.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

// HPathTxParams.h expands its own table with the parameter row forms, so the table and the row
// forms are both named here for the remote commands, ahead of the include that reads them.
#define SLOT_TABLE "engine/blocks/path/HPathTxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD HPathTxRemoteCtor
#define SLOT_TEAR_DOWN HPathTxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
