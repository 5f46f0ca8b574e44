// CWexaSonetBaseSummaryResults: what the three SONET "Summary" sheets
// share: the eight record lists (WexaSonetSummaryLists.def) and the SDH
// verdict box over them. The sheets hand the box to the grid as one of
// their rows but never delete it: the base does, after taking the lists
// off it.
#pragma once

#include "module-ui/wexa/CWexaSummaryResults.h"

class CWexaSonetBaseSummaryResults : public CWexaSummaryResults {
public:
    ~CWexaSonetBaseSummaryResults() override;

protected:
    CWexaSonetBaseSummaryResults(const char* title, int port);
};
