// E4TxRemoteCtor, E3TxRemoteCtor, E2TxRemoteCtor and their teardowns
// (ETxRemote.def).
#include "engine/blocks/ecarrier/E2Tx.h"
#include "engine/blocks/ecarrier/E3Tx.h"
#include "engine/blocks/ecarrier/E4Tx.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define ETX_TABLE "engine/blocks/ecarrier/ETxRemote.def"
#define ETX_ROWS "engine/blocks/kit/RemoteRows.inc"
#define ETX_STEP Remote
#define ETX_INTERNAL
#include "engine/blocks/ecarrier/ETxRates.inc"
