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
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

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

}  // namespace

CWexaDs3SummaryResults::CWexaDs3SummaryResults(int port, const char* title, bool setup)
{
    static_assert(itemCount() <= static_cast<int>(sizeof m_ppItems / sizeof m_ppItems[0]), "room for every item");
    port = port == 1 ? 1 : 0;
    fillSummaryNames();
    setVMargin(0);
    setHMargin(1);
    for (CGuiObject*& row : m_ppRows)
        row = &CGuiObjectGrid::g_EvilParam;
    {
        CSummaryBuilder b(port, setup, m_ppRows, m_ppItems, itemCount());
#define SUMMARY_VERDICT() createVerdict(port, title)
// clang-format off
#include "module-ui/wexa/WexaSummaryItems.inc"
#include "module-ui/wexa/WexaDs3SummaryRows.def"
#include "module-ui/wexa/WexaSummaryItemsEnd.inc"
// clang-format on
#undef SUMMARY_VERDICT
    }
    SetParameters(m_ppRows, ROWS, 1);
}

CGuiObject* CWexaDs3SummaryResults::createVerdict(int port, const char* title)
{
    createLosAlarms(port);
    createExtClkAlarms(port);
    createPdhAlarms(port);
    createPdhErrors(port);
    createLssAlarms(port);
    createBitErrors(port);
    std::snprintf(m_szTitle, sizeof m_szTitle, "%s", title ? title : "");
    m_pVerdict = new CDs3GuiBigOkResult(port, m_szTitle);
    m_pVerdict->setHeight(40);
    m_lists.registerWith(m_pVerdict);
    return m_pVerdict;
}

void CWexaDs3SummaryResults::createLosAlarms(int port)
{
    m_lists.los = makeAlarmList(kRecords, kRecordCount, LIST_LOS, port);
}

void CWexaDs3SummaryResults::createExtClkAlarms(int port)
{
    m_lists.extClk = makeAlarmList(kRecords, kRecordCount, LIST_EXT_CLOCK, port);
}

void CWexaDs3SummaryResults::createPdhAlarms(int port)
{
    m_lists.pdhAlarms = makeAlarmList(kRecords, kRecordCount, LIST_PDH_ALARMS, port);
}

void CWexaDs3SummaryResults::createPdhErrors(int port)
{
    m_lists.pdhErrors = makeErrorList(kRecords, kRecordCount, LIST_PDH_ERRORS, port);
}

void CWexaDs3SummaryResults::createLssAlarms(int port)
{
    m_lists.lss = makeAlarmList(kRecords, kRecordCount, LIST_LSS, port);
}

void CWexaDs3SummaryResults::createBitErrors(int port)
{
    m_lists.bitErrors = makeErrorList(kRecords, kRecordCount, LIST_BIT_ERRORS, port);
}

CWexaDs3SummaryResults::~CWexaDs3SummaryResults()
{
    if (m_pVerdict)
        m_lists.removeFrom(m_pVerdict);
    // The windows go before the widgets they belong to.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CGuiObject*& row : m_ppRows) {
        if (row != &CGuiObjectGrid::g_EvilParam)
            delete row;
        row = nullptr;
    }
    m_pVerdict = nullptr;
    m_lists.free();
}
