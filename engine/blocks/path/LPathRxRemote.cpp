// LPathRxRemoteCtor and LPathRxRemoteDtor (LPathRxRemote.def).
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

#define SLOT_TABLE "engine/blocks/path/LPathRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD LPathRxRemoteCtor
#define SLOT_TEAR_DOWN LPathRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
