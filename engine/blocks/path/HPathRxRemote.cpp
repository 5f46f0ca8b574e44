// HPathRxRemoteCtor and HPathRxRemoteDtor (HPathRxRemote.def).
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

#define SLOT_TABLE "engine/blocks/path/HPathRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD HPathRxRemoteCtor
#define SLOT_TEAR_DOWN HPathRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
