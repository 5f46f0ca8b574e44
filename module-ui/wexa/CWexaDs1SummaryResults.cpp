#include "module-ui/wexa/CWexaDs1SummaryResults.h"

#include "module-ui/widgets/CGuiBigOkResult.h"

#define SHEET CWexaDs1SummaryResults
#define SHEET_LISTS "module-ui/wexa/WexaDs1SummaryLists.def"
#define SHEET_ROWS "module-ui/wexa/WexaDs1SummaryRows.def"
#define SHEET_BOX CGuiBigOkResult
#include "module-ui/wexa/WexaPdhSummarySheet.inc"
