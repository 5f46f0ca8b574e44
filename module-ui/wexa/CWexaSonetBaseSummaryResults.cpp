/*
 * Expands the list of records into one constant table and has the base class build the lists and
 * the verdict box from it.
 */
#include "module-ui/wexa/CWexaSonetBaseSummaryResults.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "module-ui/wexa/CSdhGuiBigOkResult.h"

using namespace wexa;

namespace {

// An alarm row puts its counter in the first of two slots and an error row in the second, with
// null in the other; CNT_alarm(x) gives x, nullptr.
#define CNT_alarm(Cnt) Cnt, nullptr
#define CNT_error(Cnt) nullptr, Cnt
#define SUMMARY_LIST(List, Kind, Cur, Cnt) {LIST_##List, Cur, CNT_##Kind(Cnt)},
const SRecordRow kRecords[] = {
#include "module-ui/wexa/WexaSonetSummaryLists.def"
};
#undef SUMMARY_LIST
#undef CNT_error
#undef CNT_alarm
constexpr size_t kRecordCount = sizeof kRecords / sizeof kRecords[0];

CGuiBigOkResult* makeBox(int port, const char* title)
{
    return new CSdhGuiBigOkResult(port, title);
}

}  // namespace

CWexaSonetBaseSummaryResults::CWexaSonetBaseSummaryResults(const char* title, int port)
    : CWexaSummaryResults(kRecords, kRecordCount)
{
    // A port other than 1 is taken as port 0.
    createVerdict(port == 1 ? 1 : 0, title, makeBox, true);
}

CWexaSonetBaseSummaryResults::~CWexaSonetBaseSummaryResults()
{
    // Leaves m_pVerdict null, so the base destructor, which runs next, does not touch the box
    // again.
    deleteVerdict();
}
