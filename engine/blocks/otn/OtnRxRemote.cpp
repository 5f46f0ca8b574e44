// OtnRxRemoteCtor and OtnRxRemoteDtor (OtnRxRemote.def).
#include "engine/blocks/otn/OtnRxRemote.h"

#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

// The queries and commands are bound to the receiver's parameters, so those have to be built
// first. SLOT_ROWS has to name the same row file as OtnRxRemote.h.
#define SLOT_TABLE "engine/blocks/otn/OtnRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD OtnRxRemoteCtor
#define SLOT_TEAR_DOWN OtnRxRemoteDtor
#include "engine/blocks/kit/SlotTable.inc"
