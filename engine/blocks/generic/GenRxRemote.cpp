// GenRxRemoteCtor and GenRxRemoteDtor (GenRxRemote.def).
#include "engine/blocks/generic/GenRxRemote.h"

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

namespace {

// The SONET paths name the value in SONET words whatever the mode.
CBoolParameter* const kAlwaysAlternative = nullptr;

}  // namespace

#define SLOT_TABLE "engine/blocks/generic/GenRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD GenRxRemoteCtor
#define SLOT_TEAR_DOWN GenRxRemoteDtor
#include "engine/blocks/kit/SlotTable.inc"
