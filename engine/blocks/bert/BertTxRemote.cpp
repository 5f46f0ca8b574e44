// BertTxRemoteCtor and BertTxRemoteDtor (BertTxRemote.def).
#include "engine/blocks/bert/BertTx.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define SLOT_TABLE "engine/blocks/bert/BertTxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD BertTxRemoteCtor
#define SLOT_TEAR_DOWN BertTxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
