// CTickerTapeSheet: the rows of one layer's ticker tape under a title band,
// their captions in one column as wide as the longest needs (at least 60
// pixels), a time axis below them, and "<", "+", "-", ">" to page and zoom
// (1 s, 1 min or 1 h per cell). Every 0.5 s it reads the store's new events
// into its rows. It registers with the store and starts again on the store's
// "cleared" notice and whenever it gets a window (a notice finds no sheet
// without one), so a store emptied and refilled between two reads never
// mixes with the old cells. The rows belong to the page.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"
#include "module-ui/widgets/CTickerTapeRow.h"

#include <cstdint>

class CEventStore;
template <typename T>
class CIntegerResult;
class CUint32Result;

class CTickerTapeSheet : public CGuiTabSheet {
public:
    enum { ID_BACK = 101, ID_ZOOM_IN = 102, ID_ZOOM_OUT = 103, ID_FORWARD = 104 };
    static constexpr int TIMER_ID = 1033;
    static constexpr int FIRST_ROW_ID = 1034;

    static CTickerTapeRow g_EvilRow;

    CTickerTapeSheet(const char* title, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsed);
    ~CTickerTapeSheet() override;

    void SetRows(CTickerTapeRow** rows, int count);
    void clearData() { m_nLastIndex = 0; }
    void zoomIn();
    void zoomOut();
    void setStart(int start);
    int getZoom() const { return m_nTimePerCell; }
    int getStart() const { return m_nStart; }

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}

    // ---- the sheet's own operation ----
    virtual void updateResult();

private:
    // Gives the view to every row, reads the store again and repaints all.
    void restart();
    int validRows();

    const char* m_pTitle;
    CTickerTapeRow** m_ppRows = nullptr;
    int m_nCount = 0;
    int m_nLastIndex = 0;
    CEventStore* m_pStore;
    [[maybe_unused]] CUint32Result* m_pStartTime;  // the tape reads the elapsed time only
    CUint32Result* m_pElapsed;
    int m_nTimePerCell = 10;
    int m_nStart = 0;
    int m_nLabelWidth = CTickerTapeRow::LABEL_WIDTH;  // of every row, from the longest caption
};
