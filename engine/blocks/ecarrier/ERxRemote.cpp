// E4RxRemoteCtor, E3RxRemoteCtor, E2RxRemoteCtor and their teardowns
// (ERxRemote.def).
#include "engine/blocks/ecarrier/E2Rx.h"
#include "engine/blocks/ecarrier/E3Rx.h"
#include "engine/blocks/ecarrier/E4Rx.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

#define ERX_TABLE "engine/blocks/ecarrier/ERxRemote.def"
#define ERX_ROWS "engine/blocks/kit/RemoteRows.inc"
#define ERX_STEP Remote
#define ERX_INTERNAL
#include "engine/blocks/ecarrier/ERxRates.inc"
