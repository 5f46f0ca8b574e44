#include "module-ui/wexa/CWexaSonetSummarySheets.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/wexa/CSonetRateParameter.h"
#include "module-ui/wexa/CWexaPrbsParameter.h"
#include "module-ui/wexa/WexaSummaryNames.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CGuiBlankResult.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLedResult.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiText.h"
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/ValueLabels.h"
#include "store/strtable/QuorStrTable.h"

using namespace wexa;

namespace {

#define SUMMARY_ROW(Row, Shown, MinCols)
#define SUMMARY_ITEM(Kind, Cap, A, B, C, D, Names, Cond, Fmt, Hi, Width) ++n;
constexpr int sharedItems()
{
    int n = 0;
#include "module-ui/wexa/WexaSonetSharedRows.def"
    return n;
}
constexpr int sonetItems()
{
    int n = sharedItems();
#include "module-ui/wexa/WexaSonetSummaryRows.def"
    return n;
}
constexpr int quickBertItems()
{
    int n = sharedItems();
#include "module-ui/wexa/WexaSonetQuickBertRows.def"
    return n;
}
constexpr int sts1MonitorItems()
{
    int n = sharedItems();
#include "module-ui/wexa/WexaSts1MonitorRows.def"
    return n;
}
#undef SUMMARY_ITEM
#undef SUMMARY_ROW

}  // namespace

// Each sheet expands its own rows and the shared ones into the builder; the
// box is the base's.
#define SUMMARY_VERDICT() getVerdict()

CWexaSonetSummaryResults::CWexaSonetSummaryResults(const char* title, int port)
    : CWexaSonetBaseSummaryResults(title, port)
{
    static_assert(sonetItems() <= ITEMS, "room for every item");
    port = port == 1 ? 1 : 0;
    {
        CSummaryBuilder b(port, false, m_ppRows, m_ppItems, sonetItems());
#define SHARED_ROW 5
// clang-format off
#include "module-ui/wexa/WexaSummaryItems.inc"
#include "module-ui/wexa/WexaSonetSummaryRows.def"
#include "module-ui/wexa/WexaSonetSharedRows.def"
#include "module-ui/wexa/WexaSummaryItemsEnd.inc"
// clang-format on
#undef SHARED_ROW
    }
    SetParameters(m_ppRows, SLOTS, 1);
}

CWexaSonetSummaryResults::~CWexaSonetSummaryResults()
{
    deleteRowsButVerdict(SLOTS);
}

CWexaSonetQuickBertSummaryResults::CWexaSonetQuickBertSummaryResults(const char* title, int port)
    : CWexaSonetBaseSummaryResults(title, port)
{
    static_assert(quickBertItems() <= ITEMS, "room for every item");
    port = port == 1 ? 1 : 0;
    {
        CSummaryBuilder b(port, true, m_ppRows, m_ppItems, quickBertItems());
#define SHARED_ROW 8
// clang-format off
#include "module-ui/wexa/WexaSummaryItems.inc"
#include "module-ui/wexa/WexaSonetQuickBertRows.def"
#include "module-ui/wexa/WexaSonetSharedRows.def"
#include "module-ui/wexa/WexaSummaryItemsEnd.inc"
// clang-format on
#undef SHARED_ROW
    }
    SetParameters(m_ppRows, SLOTS, 1);
}

CWexaSonetQuickBertSummaryResults::~CWexaSonetQuickBertSummaryResults()
{
    deleteRowsButVerdict(SLOTS);
}

CWexaSts1MonitorSummaryResults::CWexaSts1MonitorSummaryResults(const char* title, int port)
    : CWexaSonetBaseSummaryResults(title, port)
{
    static_assert(sts1MonitorItems() <= ITEMS, "room for every item");
    port = port == 1 ? 1 : 0;
    {
        CSummaryBuilder b(port, true, m_ppRows, m_ppItems, sts1MonitorItems());
#define SHARED_ROW 8
// clang-format off
#include "module-ui/wexa/WexaSummaryItems.inc"
#include "module-ui/wexa/WexaSts1MonitorRows.def"
#include "module-ui/wexa/WexaSonetSharedRows.def"
#include "module-ui/wexa/WexaSummaryItemsEnd.inc"
// clang-format on
#undef SHARED_ROW
    }
    SetParameters(m_ppRows, SLOTS, 1);
}

CWexaSts1MonitorSummaryResults::~CWexaSts1MonitorSummaryResults()
{
    // Slot 15 is null: nothing to delete there.
    deleteRowsButVerdict(SLOTS);
}
