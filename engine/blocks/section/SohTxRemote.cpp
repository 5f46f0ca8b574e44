// SohTxRemoteCtor and SohTxRemoteDtor (SohTxRemote.def).
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

// SohTxParams.h, included above, gives SLOT_TABLE and SLOT_ROWS other values, so its
// SlotDeclarations.inc has to leave both undefined by this point: C++ does not allow redefining a
// macro with a different body. These definitions must stay ahead of the include that uses them.
#define SLOT_TABLE "engine/blocks/section/SohTxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD SohTxRemoteCtor
#define SLOT_TEAR_DOWN SohTxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
