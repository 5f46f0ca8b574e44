// M2100RxRulesCtor, M2100RxAutosCtor, M2100RxRemoteCtor, M2100RxExecutablesCtor
// and their teardowns (M2100RxRules.def, M2100RxAutos.def, M2100RxRemote.def,
// M2100RxExecutables.def).
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/perf/FiniteRule.h"
#include "engine/blocks/perf/M2100Rx.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100TypeAuto.h"
#include "engine/blocks/perf/M2100Types.h"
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

// Compared with the overall analysis type, unlike the five lists below, which hold the error
// sources of M.2100. The -1 closes each list.
constexpr int32_t paramAnalM2100Valid[] = {ANAL_M2100, -1};
constexpr int32_t paramAnalM2100OosEnabled[] = {M2100_OOS, -1};
// The 2 Mbit/s path has two lists, one for the frame words and one for CRC-4, because only CRC-4
// also gives a far end.
constexpr int32_t paramAnalM21002MFasEnabled[] = {M2100_2M_FAS, -1};
constexpr int32_t paramAnalM21002MCrcEnabled[] = {M2100_2M_CRC, -1};
constexpr int32_t paramAnalM210034MFasEnabled[] = {M2100_34M_FAS, -1};
constexpr int32_t paramAnalM2100140MFasEnabled[] = {M2100_140M_FAS, -1};

}  // namespace

// The table is expanded in this source because the lists above are not visible outside it. The
// macros must precede the include, which reads them.
#define SLOT_TABLE "engine/blocks/perf/M2100RxRules.def"
#define SLOT_BUILD M2100RxRulesCtor
#define SLOT_TEAR_DOWN M2100RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// CM2100TypeAuto is G.826's auto under another name and works with G.826's source values. The
// static_assert in M2100Types.h holds the five M.2100 sources to those values, so renumbering one
// of them stops the build.
#define SLOT_TABLE "engine/blocks/perf/M2100RxAutos.def"
#define SLOT_BUILD M2100RxAutosCtor
#define SLOT_TEAR_DOWN M2100RxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The remote rows have a format of their own, hence SLOT_ROWS, which the other three tables do not
// set.
#define SLOT_TABLE "engine/blocks/perf/M2100RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD M2100RxRemoteCtor
#define SLOT_TEAR_DOWN M2100RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The build and teardown names must differ from those of the three tables above, as all of them
// become functions of this one source.
#define SLOT_TABLE "engine/blocks/perf/M2100RxExecutables.def"
#define SLOT_BUILD M2100RxExecutablesCtor
#define SLOT_TEAR_DOWN M2100RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
