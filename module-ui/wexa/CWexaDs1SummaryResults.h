// CWexaDs1SummaryResults: the "Summary" sheet of the edition's DS1 results
// pages: the time label, the signal settings (editable while idle on a
// set-up sheet, read-only while running, read-only always on the plain
// sheet), the verdict box over six record lists, the alarm and error LEDs
// and the main counters and levels, one column of 15 rows
// (WexaDs1SummaryRows.def, WexaDs1SummaryLists.def). Rows, lists and the
// verdict box as CWexaSummaryResults keeps them.
#pragma once

#include "module-ui/wexa/CWexaSummaryResults.h"

class CWexaDs1SummaryResults : public CWexaSummaryResults {
public:
    CWexaDs1SummaryResults(int port, const char* title, bool setup);
};
