// M2101RxRulesCtor, M2101RxAutosCtor, M2101RxRemoteCtor, M2101RxExecutablesCtor
// and their teardowns (M2101RxRules.def, M2101RxAutos.def, M2101RxRemote.def,
// M2101RxExecutables.def).
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/FiniteRule.h"
#include "engine/blocks/perf/M2101Rx.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101TypeAuto.h"
#include "engine/blocks/perf/M2101Types.h"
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

// Value lists ended by -1, which therefore cannot be used as a type value. The first holds a value
// of the analysis choice, the other four hold layers from EM2101Type. Both kinds are plain
// int32_t, so the compiler does not notice a list used against the wrong parameter.
constexpr int32_t paramAnalM2101Valid[] = {ANAL_M2101, -1};
constexpr int32_t paramAnalM2101OosEnabled[] = {M2101_OOS, -1};
constexpr int32_t paramAnalM2101B2Enabled[] = {M2101_B2, -1};
constexpr int32_t paramAnalM2101HpEnabled[] = {M2101_B3, -1};
constexpr int32_t paramAnalM2101LpEnabled[] = {M2101_LPBIP, -1};

}  // namespace

// The rules table comes after the value lists so that its rows can name them. Four tables are
// expanded in this file under the same macro names, which relies on SlotTable.inc to undefine them
// after each one.
#define SLOT_TABLE "engine/blocks/perf/M2101RxRules.def"
#define SLOT_BUILD M2101RxRulesCtor
#define SLOT_TEAR_DOWN M2101RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The autos have their own build and teardown pair, so the block's step list can place them apart
// from the rules.
#define SLOT_TABLE "engine/blocks/perf/M2101RxAutos.def"
#define SLOT_BUILD M2101RxAutosCtor
#define SLOT_TEAR_DOWN M2101RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The one table here that sets SLOT_ROWS: its entries are written in the remote columns and need
// RemoteRows.inc to expand.
#define SLOT_TABLE "engine/blocks/perf/M2101RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD M2101RxRemoteCtor
#define SLOT_TEAR_DOWN M2101RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Uses the default row form again, like the rules and autos.
#define SLOT_TABLE "engine/blocks/perf/M2101RxExecutables.def"
#define SLOT_BUILD M2101RxExecutablesCtor
#define SLOT_TEAR_DOWN M2101RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
