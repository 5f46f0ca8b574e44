// G821RxRulesCtor, G821RxAutosCtor, G821RxRemoteCtor, G821RxExecutablesCtor
// and their teardowns (G821RxRules.def, G821RxAutos.def, G821RxRemote.def,
// G821RxExecutables.def).
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/perf/FiniteRule.h"
#include "engine/blocks/perf/G821Rx.h"
#include "engine/blocks/perf/G821RxParams.h"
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

// Names used in a table row are resolved here, where the table is expanded, so a row with a new
// type or parameter also needs its header among the includes above.
#define SLOT_TABLE "engine/blocks/perf/G821RxRules.def"
#define SLOT_BUILD G821RxRulesCtor
#define SLOT_TEAR_DOWN G821RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The autos need no lists filled beforehand, so the generated function carries the public name
// directly; G.826 has to wrap its own.
#define SLOT_TABLE "engine/blocks/perf/G821RxAutos.def"
#define SLOT_BUILD G821RxAutosCtor
#define SLOT_TEAR_DOWN G821RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The one table here that names a rows file, since its rows follow the remote column layout.
#define SLOT_TABLE "engine/blocks/perf/G821RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD G821RxRemoteCtor
#define SLOT_TEAR_DOWN G821RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The include expands whatever SLOT_TABLE names at that point, so each table sets its macros
// directly before it.
#define SLOT_TABLE "engine/blocks/perf/G821RxExecutables.def"
#define SLOT_BUILD G821RxExecutablesCtor
#define SLOT_TEAR_DOWN G821RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
