// G826RxRulesCtor, G826RxAutosCtor, G826RxRemoteCtor, G826RxExecutablesCtor
// and their teardowns (G826RxRules.def, G826RxAutos.def, G826RxRemote.def,
// G826RxExecutables.def).
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/RemoteColumns.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/perf/FiniteRule.h"
#include "engine/blocks/perf/G826Rx.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826TypeAuto.h"
#include "engine/blocks/perf/G826Types.h"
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

// A value list closed by -1, so its length need not be passed along. No enum value used in these
// lists may therefore be -1.
constexpr int32_t paramAnalG826Enabled[] = {ANAL_G826, -1};
// One list for each error source, so that a table row can depend on a single type.
constexpr int32_t paramG826Oos[] = {G826_OOS, -1};
constexpr int32_t paramG8262MFas[] = {G826_2M_FAS, -1};
constexpr int32_t paramG8262MCrc[] = {G826_2M_CRC, -1};
constexpr int32_t paramG82634MFas[] = {G826_34M_FAS, -1};
constexpr int32_t paramG826140MFas[] = {G826_140M_FAS, -1};

// The sources any of which lets G.826 be chosen, null-ended, per instance.
CBoolParameter* ppG826Ors[kSlots][5] = {};

}  // namespace

// The rows are expanded below the value lists because they can only use names already declared in
// this file.
#define SLOT_TABLE "engine/blocks/perf/G826RxRules.def"
#define SLOT_BUILD G826RxRulesCtor
#define SLOT_TEAR_DOWN G826RxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Built under an internal name, because G826RxAutosCtor must fill the source lists before the
// autos are created.
#define SLOT_TABLE "engine/blocks/perf/G826RxAutos.def"
#define SLOT_BUILD BuildG826RxAutos
#define SLOT_TEAR_DOWN TearDownG826RxAutos
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// Fills the source lists of each slot in use, then builds the autos. The parameters must already
// exist, as their pointers are copied here and not looked up again.
void G826RxAutosCtor(int count)
{
    for (int i = 0; i < count && i < kSlots; ++i) {
        // Four entries serve five types: the 2 Mbit/s CRC source has none of its own, so only the
        // framing parameter speaks for 2 Mbit/s.
        ppG826Ors[i][0] = ppParamRxPrbsEn[i];
        ppG826Ors[i][1] = ppParamRx2MFramed[i];
        ppG826Ors[i][2] = ppParamRx34MFramed[i];
        ppG826Ors[i][3] = ppParamRx140MFramed[i];
        // The end mark takes the last of the five places, so a further source needs a wider array.
        ppG826Ors[i][4] = nullptr;
    }
    BuildG826RxAutos(count);
}

void G826RxAutosDtor()
{
    // The autos go before the lists, so that none is left with a list of cleared entries.
    TearDownG826RxAutos();
    // Taken by reference: a copy of the array would decay to a pointer and the inner loop could
    // not run over it.
    for (auto& list : ppG826Ors)
        for (CBoolParameter*& member : list)
            member = nullptr;
}

// Remote commands have their own row layout, hence the rows file that the rules, autos and
// executables do without.
#define SLOT_TABLE "engine/blocks/perf/G826RxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_BUILD G826RxRemoteCtor
#define SLOT_TEAR_DOWN G826RxRemoteDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

// The executables need no lists prepared, so this table generates the public functions directly.
#define SLOT_TABLE "engine/blocks/perf/G826RxExecutables.def"
#define SLOT_BUILD G826RxExecutablesCtor
#define SLOT_TEAR_DOWN G826RxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
