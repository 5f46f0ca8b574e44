// G829RxRulesCtor, G829RxAutosCtor, G829RxRemoteCtor, G829RxExecutablesCtor
// and their teardowns (G829RxRules.def, G829RxAutos.def, G829RxRemote.def,
// G829RxExecutables.def).
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/perf/G829Rx.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829TypeAuto.h"
#include "engine/blocks/perf/G829Types.h"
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

// Lists closed by -1, to be compared with a parameter's value. The first holds a choice of the
// overall analysis type, the other three hold sources of G.829, so they belong to different
// parameters.
constexpr int32_t paramAnalG829Valid[] = {ANAL_G829, -1};
constexpr int32_t paramAnalG829OosEnabled[] = {G829_OOS, -1};
// B1 and B2 both need an SDH signal but keep separate lists, since only B2, on the multiplex
// section, comes with a far end.
constexpr int32_t paramAnalG829B1Enabled[] = {G829_B1, -1};
constexpr int32_t paramAnalG829B2Enabled[] = {G829_B2, -1};

}  // namespace

// The lists above have internal linkage, so the table has to be expanded in this source for its
// rows to use them.
#define SLOT_TABLE "engine/blocks/perf/G829RxRules.def"
#define SLOT_BUILD G829RxRulesCtor
#define SLOT_TEAR_DOWN G829RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Redefines SLOT_TABLE with other text, so the include above must have left the macro undefined.
#define SLOT_TABLE "engine/blocks/perf/G829RxAutos.def"
#define SLOT_BUILD G829RxAutosCtor
#define SLOT_TEAR_DOWN G829RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The only one of the four tables that names its own row format, which goes with the columns of
// RemoteColumns.h.
#define SLOT_TABLE "engine/blocks/perf/G829RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD G829RxRemoteCtor
#define SLOT_TEAR_DOWN G829RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Needs a build and a teardown name of its own, as the four tables share one source and would
// otherwise define the same functions twice.
#define SLOT_TABLE "engine/blocks/perf/G829RxExecutables.def"
#define SLOT_BUILD G829RxExecutablesCtor
#define SLOT_TEAR_DOWN G829RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
