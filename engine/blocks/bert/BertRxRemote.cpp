// BertRxRemoteCtor and BertRxRemoteDtor (BertRxRemote.def).
#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

// The remote row macros turn the table into the build and teardown functions. Classes and
// parameters that a row names must be declared by the includes above.
#define SLOT_TABLE "engine/blocks/bert/BertRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD BertRxRemoteCtor
#define SLOT_TEAR_DOWN BertRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
