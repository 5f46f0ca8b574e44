// TcmRxRemoteCtor and TcmRxRemoteDtor (TcmRxRemote.def).
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

// RemoteRows.inc gives the rows of this table their meaning. All four names are set before
// SlotTable.inc is included, since the generated functions take their names from the last two.
#define SLOT_TABLE "engine/blocks/tcm/TcmRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD TcmRxRemoteCtor
#define SLOT_TEAR_DOWN TcmRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
