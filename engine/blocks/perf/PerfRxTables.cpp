// PerfRxAutosCtor, PerfRxRulesCtor, PerfRxRemoteCtor, PerfRxExecutablesCtor
// and their teardowns (PerfRxAutos.def, PerfRxRules.def, PerfRxRemote.def,
// PerfRxExecutables.def).
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/perf/PerfRx.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypeAuto.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ResultsExecutable.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/ReceiverNumbers.h"

// Four tables follow, each with its own build and teardown pair. They reuse the same macro names,
// which relies on SlotTable.inc to undefine them after each expansion.
#define SLOT_TABLE "engine/blocks/perf/PerfRxAutos.def"
#define SLOT_BUILD PerfRxAutosCtor
#define SLOT_TEAR_DOWN PerfRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The rules are built separately from the autos above, so their order at run time is set by the
// step list and not by their order in this file.
#define SLOT_TABLE "engine/blocks/perf/PerfRxRules.def"
#define SLOT_BUILD PerfRxRulesCtor
#define SLOT_TEAR_DOWN PerfRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Remote entries have their own columns, hence SLOT_ROWS, which the other three tables leave
// unset. A row moved here from one of them would not fit.
#define SLOT_TABLE "engine/blocks/perf/PerfRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD PerfRxRemoteCtor
#define SLOT_TEAR_DOWN PerfRxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Back to the default row form; a SLOT_ROWS left over from the remote table would expand these
// rows wrongly.
#define SLOT_TABLE "engine/blocks/perf/PerfRxExecutables.def"
#define SLOT_BUILD PerfRxExecutablesCtor
#define SLOT_TEAR_DOWN PerfRxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
