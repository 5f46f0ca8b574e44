// SohRxRemoteCtor and SohRxRemoteDtor (SohRxRemote.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/EngineWideNumbers.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

// SlotTable.inc takes these macros as its parameters, so they must be defined before it is
// included. The table is compiled as part of this file: a row that names a new type needs its
// header included above.
#define SLOT_TABLE "engine/blocks/section/SohRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD SohRxRemoteCtor
#define SLOT_TEAR_DOWN SohRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
