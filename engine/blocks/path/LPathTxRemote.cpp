// LPathTxRemoteCtor and LPathTxRemoteDtor (LPathTxRemote.def).
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/path/LPathTx.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define SLOT_TABLE "engine/blocks/path/LPathTxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD LPathTxRemoteCtor
#define SLOT_TEAR_DOWN LPathTxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
