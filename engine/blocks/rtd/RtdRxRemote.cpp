// RtdRxRemoteCtor and RtdRxRemoteDtor (RtdRxRemote.def).
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/rtd/RtdRx.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/EngineWideNumbers.h"

// RemoteRows.inc says what a row of the table becomes, and the last two macros name the builder
// and the teardown; all have to be defined before the include that expands them.
#define SLOT_TABLE "engine/blocks/rtd/RtdRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD RtdRxRemoteCtor
#define SLOT_TEAR_DOWN RtdRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
