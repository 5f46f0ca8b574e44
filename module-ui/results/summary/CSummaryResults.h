// CSummaryResults: the summary tab's first page: the port's start and
// elapsed time, one row per layer the port receives and two for its pattern
// test (SummaryRows.def) that tell whether their alarms or errors are
// present now, were present earlier or never occurred, and the port's
// verdict bar, which judges the ten record lists of SummaryRecords.def. The page
// owns the lists and the widgets; the bar only points at the lists and
// gives them back before either is freed.
#pragma once

#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class CWnd;

class CSummaryResults : public CGuiResultGrid {
public:
    enum { ROWS = 12, VERDICT_ROW = 11 };
    // The record lists in the order the bar gets them.
    enum eList {
        LIST_LOS,
        LIST_EXT_CLOCK,
        LIST_OTN_ALARMS,
        LIST_OTN_ERRORS,
        LIST_SDH_ALARMS,
        LIST_SDH_ERRORS,
        LIST_PDH_ALARMS,
        LIST_PDH_ERRORS,
        LIST_PATTERN_SYNC,
        LIST_BIT_ERRORS,
        LISTS
    };
    static constexpr int LABEL_WIDTH = 118;

    // The owner takes no part in its behaviour.
    CSummaryResults(int port, CWnd* owner);
    ~CSummaryResults() override;

    CGuiObject* getRow(int index) const { return index >= 0 && index < ROWS ? m_ppRows[index] : nullptr; }
    CGuiBigOkResult* getVerdict() const { return m_pVerdict; }
    // A list of its kind, null for the other kind or outside the lists.
    sSummaryAlarmResult* getAlarmList(int list) const { return list >= 0 && list < LISTS ? m_pAlarms[list] : nullptr; }
    sSummaryErrorResult* getErrorList(int list) const { return list >= 0 && list < LISTS ? m_pErrors[list] : nullptr; }

private:
    CGuiObject* m_ppRows[ROWS];
    CGuiBigOkResult* m_pVerdict = nullptr;
    sSummaryAlarmResult* m_pAlarms[LISTS] = {};
    sSummaryErrorResult* m_pErrors[LISTS] = {};
};
