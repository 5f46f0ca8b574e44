// The SONET "Summary" sheets, one column of rows each over the shared rows
// of WexaSonetSharedRows.def:
//   CWexaSonetSummaryResults           the manual page's: read-only
//                                      settings, 11 rows, the box as row 5
//   CWexaSonetQuickBertSummaryResults  the quick BERT's: line, payload,
//                                      pattern and clocks editable while
//                                      idle, and the bit errors; 15 rows
//   CWexaSts1MonitorSummaryResults     the STS-1 monitor's: mode,
//                                      termination and tributary editable
//                                      while idle; 15 rows, the last empty
// The title goes to the verdict box.
#pragma once

#include "module-ui/wexa/CWexaSonetBaseSummaryResults.h"

class CWexaSonetSummaryResults : public CWexaSonetBaseSummaryResults {
public:
    static constexpr int SLOTS = 11;
    static constexpr int VERDICT_ROW = 4;

    CWexaSonetSummaryResults(const char* title, int port);
    ~CWexaSonetSummaryResults() override;
};

class CWexaSonetQuickBertSummaryResults : public CWexaSonetBaseSummaryResults {
public:
    static constexpr int SLOTS = 15;
    static constexpr int VERDICT_ROW = 7;

    CWexaSonetQuickBertSummaryResults(const char* title, int port);
    ~CWexaSonetQuickBertSummaryResults() override;
};

class CWexaSts1MonitorSummaryResults : public CWexaSonetBaseSummaryResults {
public:
    static constexpr int SLOTS = 15;
    static constexpr int VERDICT_ROW = 7;

    CWexaSts1MonitorSummaryResults(const char* title, int port);
    ~CWexaSts1MonitorSummaryResults() override;
};
