#include "module-ui/wexa/CWexaDs3SummaryResults.h"

#include "module-ui/wexa/CDs3GuiBigOkResult.h"

#define SHEET CWexaDs3SummaryResults
#define SHEET_LISTS "module-ui/wexa/WexaDs3SummaryLists.def"
#define SHEET_ROWS "module-ui/wexa/WexaDs3SummaryRows.def"
#define SHEET_BOX CDs3GuiBigOkResult
#include "module-ui/wexa/WexaPdhSummarySheet.inc"
