// Ds1TxRemoteCtor and Ds1TxRemoteDtor (Ds1TxRemote.def).
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/tcarrier/Ds1Tx.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD Ds1TxRemoteCtor
#define SLOT_TEAR_DOWN Ds1TxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
