// G828RxRulesCtor, G828RxAutosCtor, G828RxRemoteCtor, G828RxExecutablesCtor
// and their teardowns (G828RxRules.def, G828RxAutos.def, G828RxRemote.def,
// G828RxExecutables.def).
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/FiniteRule.h"
#include "engine/blocks/perf/G828Rx.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828TypeAuto.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ResultsExecutable.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

namespace {

// One value and a closing -1, so a list carries its own end and needs no length beside it.
// ANAL_G828 is a choice of the overall analysis type, while the three lists below hold error
// sources of G.828 itself. A list therefore only makes sense against the parameter whose enum it
// was written for.
constexpr int32_t paramAnalG828Valid[] = {ANAL_G828, -1};
constexpr int32_t paramAnalG828OosEnabled[] = {G828_OOS, -1};
// Hp stands for the B3 source and Lp, below, for LPBIP, the low-order path.
constexpr int32_t paramAnalG828HpEnabled[] = {G828_B3, -1};
constexpr int32_t paramAnalG828LpEnabled[] = {G828_LPBIP, -1};

}  // namespace

// SlotTable.inc is included four times here and takes its settings from these macros, so they have
// to be defined above the include. The next block gives SLOT_TABLE other text without an #undef,
// which the language only accepts if the include has undefined it first.
#define SLOT_TABLE "engine/blocks/perf/G828RxRules.def"
#define SLOT_BUILD G828RxRulesCtor
#define SLOT_TEAR_DOWN G828RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/perf/G828RxAutos.def"
#define SLOT_BUILD G828RxAutosCtor
#define SLOT_TEAR_DOWN G828RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// SLOT_ROWS is set for the remote table alone; the other three blocks leave it out.
#define SLOT_TABLE "engine/blocks/perf/G828RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD G828RxRemoteCtor
#define SLOT_TEAR_DOWN G828RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/perf/G828RxExecutables.def"
#define SLOT_BUILD G828RxExecutablesCtor
#define SLOT_TEAR_DOWN G828RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
