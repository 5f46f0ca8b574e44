// COverheadSheet: a drawn table of overhead bytes, row by row (COverheadRow,
// COverheadBox). The analysis form refreshes on window timer 1033 every 5
// kit ticks (50 ms): each value area is redrawn only when its byte or its
// validity changed, through one client context per refresh, allocating
// nothing. The sheet neither owns its rows nor their boxes.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class COverheadRow;

class COverheadSheet : public CGuiTabSheet {
public:
    static constexpr int TIMER_REFRESH = 1033;
    static constexpr int REFRESH_TICKS = 5;

    explicit COverheadSheet(bool refreshOnTimer);
    ~COverheadSheet() override;

    void SetRows(COverheadRow** rows, int count);

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    int onPaint(CDC* dc) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override;
    void onPrint() override {}

    // The value areas the last refresh drew, and the client contexts it took.
    int getLastDrawn() const { return m_nLastDrawn; }
    int getLastContexts() const { return m_nLastContexts; }

private:
    COverheadRow** m_ppRows = nullptr;
    int32_t m_nCount = 0;
    bool m_bRefreshOnTimer;
    int m_nLastDrawn = 0;
    int m_nLastContexts = 0;
};
