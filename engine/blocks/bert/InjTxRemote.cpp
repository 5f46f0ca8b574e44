// InjTxRemoteCtor and InjTxRemoteDtor (InjTxRemote.def).
#include "engine/blocks/bert/InjTx.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define SLOT_TABLE "engine/blocks/bert/InjTxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD InjTxRemoteCtor
#define SLOT_TEAR_DOWN InjTxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
