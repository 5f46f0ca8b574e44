// SequenceRulesCtor, SequenceAutosCtor, SequenceRemoteCtor and their
// teardowns (SequenceRules.def, SequenceAutos.def, SequenceRemote.def).
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/Sequence.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"
#include "engine/core/StatusEvent.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteServiceStatus.h"
#include "engine/remote/grammar/EngineWideNumbers.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

namespace {

// The patterns made from a user word, which a multi-pattern slot cannot hold.
const int32_t paramExcludeMultiBert[] = {PATT_DWORD,         PATT_DWORD32_1,     PATT_DWORD32_1 + 1, PATT_DWORD32_1 + 2,
                                         PATT_DWORD32_1 + 3, PATT_DWORD32_1 + 4, PATT_DWORD32_1 + 5, PATT_DWORD32_1 + 6,
                                         PATT_DWORD32_1 + 7, PATT_DWORD32_1 + 8, PATT_DWORD32_10,    -1};

}  // namespace

// The three blocks below reuse the same macro names with different values, so each set of defines
// belongs directly above its own include. paramExcludeMultiBert is visible in this file only and
// ends in -1, so a further pattern goes before that entry.
#define SLOT_TABLE "engine/blocks/sequence/SequenceRules.def"
#define SLOT_BUILD SequenceRulesCtor
#define SLOT_TEAR_DOWN SequenceRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Like the rules, this table names no SLOT_ROWS file; only the build and teardown names and the
// table itself differ.
#define SLOT_TABLE "engine/blocks/sequence/SequenceAutos.def"
#define SLOT_BUILD SequenceAutosCtor
#define SLOT_TEAR_DOWN SequenceAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// This table also needs a row file, RemoteRows.inc, which has to be named before the include that
// expands the rows.
#define SLOT_TABLE "engine/blocks/sequence/SequenceRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD SequenceRemoteCtor
#define SLOT_TEAR_DOWN SequenceRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
