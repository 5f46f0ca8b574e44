/*
 * Resets the result objects behind the summary lists by writing straight to them at index 0.
 */
#include "module-ui/wexa/tests/support/SummaryRecords.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/measure/Result.h"
#include "module-ui/widgets/CGuiBigOkResult.h"

#include <cstdint>

namespace wexatest {

namespace {

template <class TRecord, class TCount>
void Out(TRecord* list)
{
    // A null list is left alone, and a list ends at its first record with a null pCur. Each record
    // before that needs a pCnt of type TCount too: 32 bits for alarms, 64 for errors.
    for (TRecord* r = list; r && r->pCur; ++r) {
        r->pCur->WriteSuppressed(false, 0);
        r->pCur->Invalidate(0);
        r->pCnt->Write(TCount{0}, 0);
    }
}

}  // namespace

void AllOut(const wexa::SSummaryLists& l)
{
    Out<sSummaryAlarmResult, uint32_t>(l.los);
    Out<sSummaryAlarmResult, uint32_t>(l.extClk);
    Out<sSummaryAlarmResult, uint32_t>(l.sdhAlarms);
    Out<sSummaryErrorResult, uint64_t>(l.sdhErrors);
    Out<sSummaryAlarmResult, uint32_t>(l.pdhAlarms);
    Out<sSummaryErrorResult, uint64_t>(l.pdhErrors);
    Out<sSummaryAlarmResult, uint32_t>(l.lss);
    Out<sSummaryErrorResult, uint64_t>(l.bitErrors);
}

void Started()
{
    ppResultStimCnt[0]->Write(1735689600u, 0);
}

}  // namespace wexatest
