// ApsRxRemoteCtor and ApsRxRemoteDtor (ApsRxRemote.def).
#include "engine/blocks/aps/ApsDebugCommand.h"
#include "engine/blocks/aps/ApsRx.h"
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/path/HPathTxDrivers.h"
#include "engine/blocks/path/LPathTxDrivers.h"
#include "engine/blocks/section/SohTxDrivers.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/EngineWideNumbers.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

// SlotTable.inc reads these macros where it is included, so they have to be defined above that
// line.
#define SLOT_TABLE "engine/blocks/aps/ApsRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD ApsRxRemoteCtor
// The teardown has to cope with a debug burst still running: the remote test calls it during a
// burst of 3600000 ms and expects each MS-AIS bit to be cleared by exactly one write.
#define SLOT_TEAR_DOWN ApsRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
