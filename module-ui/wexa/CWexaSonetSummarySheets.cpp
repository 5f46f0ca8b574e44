/*
 * Produces the three sheets from one common .inc, included once for each with four macros that
 * carry the class name, its own row list and two settings. The include order matters: the macros
 * must be set before each inclusion, and the helpers above must already be in place.
 */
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

// Counts the shared items at compile time: each SUMMARY_ITEM turns into ++n, so three items give
// 3, and the number follows the list by itself.
constexpr int sharedItems()
{
    int n = 0;
// Rows and shares expand to nothing and so are not counted. The macros are removed afterwards so
// that they can take another meaning for the sheets.
#define SUMMARY_ROW(Row, Shown, MinCols)
#define SUMMARY_SHARES(...)
#define SUMMARY_ITEM(Kind, Cap, A, B, C, D, Names, Cond, Fmt, Hi, Width) ++n;
#include "module-ui/wexa/WexaSonetSharedRows.def"
#undef SUMMARY_ITEM
#undef SUMMARY_ROW
#undef SUMMARY_SHARES
    return n;
}

}  // namespace

// Each sheet expands its own rows and the shared ones into the builder; the
// box is the base's.
#define SUMMARY_VERDICT() getVerdict()

// The shared-row number is VERDICT_ROW plus one, 5 against 4; a change to one needs a look at the
// other.
#define SHEET CWexaSonetSummaryResults
#define SHEET_ROWS "module-ui/wexa/WexaSonetSummaryRows.def"
#define SHEET_SETUP false
#define SHEET_SHARED_ROW 5
#include "module-ui/wexa/WexaSonetSummarySheet.inc"

// Here 8 goes with VERDICT_ROW 7. SHEET_SETUP is true for the two sheets with editable rows.
#define SHEET CWexaSonetQuickBertSummaryResults
#define SHEET_ROWS "module-ui/wexa/WexaSonetQuickBertRows.def"
#define SHEET_SETUP true
#define SHEET_SHARED_ROW 8
#include "module-ui/wexa/WexaSonetSummarySheet.inc"

// Its slot 15 is null: nothing to delete there.
#define SHEET CWexaSts1MonitorSummaryResults
// Apart from the class name and this row list, the settings equal those of the quick BERT sheet.
#define SHEET_ROWS "module-ui/wexa/WexaSts1MonitorRows.def"
#define SHEET_SETUP true
#define SHEET_SHARED_ROW 8
#include "module-ui/wexa/WexaSonetSummarySheet.inc"
