#include "module-ui/wexa/CWexaDs3SummaryResults.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/wexa/CDs3GuiBigOkResult.h"
#include "module-ui/wexa/CWexaPrbsParameter.h"
#include "module-ui/wexa/WexaSummaryNames.h"
#include "module-ui/widgets/CGuiBlankResult.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLedResult.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/ValueLabels.h"
#include "store/strtable/QuorStrTable.h"

using namespace wexa;

namespace {

#define CNT_alarm(Cnt) Cnt, nullptr
#define CNT_error(Cnt) nullptr, Cnt
#define SUMMARY_LIST(List, Kind, Cur, Cnt) {LIST_##List, Cur, CNT_##Kind(Cnt)},
const SRecordRow kRecords[] = {
#include "module-ui/wexa/WexaDs3SummaryLists.def"
};
#undef SUMMARY_LIST
#undef CNT_error
#undef CNT_alarm
constexpr size_t kRecordCount = sizeof kRecords / sizeof kRecords[0];

constexpr int itemCount()
{
    int n = 0;
#define SUMMARY_ROW(Row, Shown, MinCols)
#define SUMMARY_ITEM(Kind, Cap, A, B, C, D, Names, Cond, Fmt, Hi, Width) ++n;
#include "module-ui/wexa/WexaDs3SummaryRows.def"
#undef SUMMARY_ITEM
#undef SUMMARY_ROW
    return n;
}

CGuiBigOkResult* makeBox(int port, const char* title)
{
    return new CDs3GuiBigOkResult(port, title);
}

}  // namespace

CWexaDs3SummaryResults::CWexaDs3SummaryResults(int port, const char* title, bool setup)
    : CWexaSummaryResults(kRecords, kRecordCount)
{
    static_assert(itemCount() <= ITEMS, "room for every item");
    port = port == 1 ? 1 : 0;
    {
        CSummaryBuilder b(port, setup, m_ppRows, m_ppItems, itemCount());
#define SUMMARY_VERDICT() createVerdict(port, title, makeBox)
// clang-format off
#include "module-ui/wexa/WexaSummaryItems.inc"
#include "module-ui/wexa/WexaDs3SummaryRows.def"
#include "module-ui/wexa/WexaSummaryItemsEnd.inc"
// clang-format on
#undef SUMMARY_VERDICT
    }
    SetParameters(m_ppRows, ROWS, 1);
}
