// CEventSheet: the "Event Log" tab of the results page. It draws one port's
// events from the port's event store itself, nine a page under a header
// band ("#", type, start, duration or count) with a "Page %d of %d"
// selector below, and follows the newest page while the user stays on the
// last one. Every 0.5 s it compares the store with the copies it drew and
// repaints from the first row that changed. A tap on a row with an event
// opens CDetailsBox with a copy of it. The sheet only reads the store,
// through copies, and holds the nine it drew last; the store's "cleared"
// notice (949) starts it again on one empty page.
#pragma once

#include "module-ui/results/events/EventTimes.h"
#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdint>

class CEvent;
class CEventStore;
class CHorizSpinBox;
class CUint32Result;

class CEventSheet : public CGuiTabSheet {
public:
    static constexpr int ROWS = 9;
    static constexpr int ROW_HEIGHT = 30;
    static constexpr int LIST_HEIGHT = 300;  // the header and nine rows
    static constexpr int TIMER_ID = 1033;
    static constexpr int SELECTOR_ID = 45634;
    static constexpr int DETAILS_ID = 36434;
    static constexpr unsigned long DETAILS_FLAGS = 0x3020;
    enum { CELL_TYPE = 0, CELL_START = 1, CELL_DUR_COUNT = 2, CELLS = 3 };

    // Registers with the store (which may be null: an empty list).
    CEventSheet(int port, CEventStore* store, CUint32Result* startTime);
    ~CEventSheet() override;

    int destroyWindow(int flag) override;
    // The selector goes with the window when the kit destroys it.
    int onDeleteChild(int deleteAll) override;
    int onCreateChild() override;
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    // ---- the sheet's own operations, in slot order ----
    virtual void onDraw(CDC* dc);
    virtual void updateResult();

    // A time (absolute: ticks after the start-time result's second) or a
    // duration in ticks, into EVENT_TIME_TEXT bytes.
    void getTime(char* buffer, unsigned int time, bool absolute, size_t size);
    void getTimeExt(char* buffer, unsigned int time, unsigned int frame, bool absolute, size_t size);
    // The list's type text of an event in the port's naming.
    static const char* typeName(int port, const CEvent* event);

    int getPages() const { return m_nPages; }
    uint32_t getLastDrawn() const { return m_nLastDrawn; }
    CHorizSpinBox* getSelector() const { return m_pSelector; }
    const CEvent* getHeldEvent(int row) const { return row >= 0 && row < ROWS ? m_pEvents[row] : nullptr; }
    // What a row showed when it was drawn last: its number and its cells.
    int getRowNumber(int row) const { return row >= 0 && row < ROWS ? m_nNumbers[row] : 0; }
    const char* getCellText(int row, int cell) const;

private:
    // The selector's page; 0 without a selector.
    int currentPage();
    uint32_t startSeconds() const;
    void dropCopies();
    void dropSelector();

    uint32_t m_nLastDrawn = 0;
    CEventStore* m_pStore;
    CUint32Result* m_pStartTime;
    CHorizSpinBox* m_pSelector = nullptr;
    int m_nPages = 1;
    CEvent* m_pEvents[ROWS] = {};
    int m_nPort;
    int m_nNumbers[ROWS] = {};
    char m_szCells[ROWS][CELLS][EVENT_TIME_TEXT] = {};
};
