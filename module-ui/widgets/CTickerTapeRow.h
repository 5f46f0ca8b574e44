// CTickerTapeRow: one strip of a ticker tape, 450 one-pixel cells right of a
// 60-pixel caption (wider where its sheet's longest caption needs it), a
// cell marked red when the row's event was present in its time span. Times
// are in tenths of a second. The sheet feeds it the store's
// events; the row itself only asks the store again for an alarm still open.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CBoolParameter;
class CEvent;
class CEventStore;

class CTickerTapeRow : public CTabControl {
public:
    static constexpr int CELLS = 450;
    static constexpr int LABEL_WIDTH = 60;

    CTickerTapeRow(const char* title, CEventStore* store, int eventId, CBoolParameter* condition);
    ~CTickerTapeRow() override;

    int getEventId() const { return m_nEventId; }
    bool isValid();
    void clearData();
    void setZoom(int timePerCell);
    void setStart(int start);
    int getZoom() const { return m_nTimePerCell; }
    int getStart() const { return m_nStart; }
    bool isMarked(int cell) const { return cell >= 0 && cell < CELLS && m_cells[cell] != 0; }
    const char* getRowTitle() const { return m_pTitle; }
    // The caption column; the sheet sets one width for all its rows.
    int getLabelWidth() const { return m_nLabelWidth; }
    void setLabelWidth(int width) { m_nLabelWidth = width; }
    // The column the title needs in the row's font: its box is a pixel in
    // from each side of the column and the title keeps a pixel clear of the
    // box on each side. At least LABEL_WIDTH; needs the row's window.
    int neededLabelWidth();

    // One event of the store at `index`; true when cells changed.
    bool updateResult(const CEvent* event, int index);
    // Grows an alarm still open up to `now`; true when cells changed.
    bool updateResult(uint32_t now);

    // Set by the sheet when a read changed cells; taken when it repaints.
    void setChanged() { m_bChanged = true; }
    bool takeChanged()
    {
        const bool was = m_bChanged;
        m_bChanged = false;
        return was;
    }

    int onPaint(CDC* dc) override;

private:
    // Marks c0 to min(end cell, 449).
    void mark(uint32_t time, uint32_t end);

    uint8_t m_cells[CELLS];
    int m_nEventId;
    int m_nTimePerCell = 10;
    int m_nLabelWidth = LABEL_WIDTH;
    const char* m_pTitle;
    CEventStore* m_pStore;
    CBoolParameter* m_pCondition;
    int m_nStart = 0;
    bool m_bPending = false;
    int m_nPendingIndex = 0;
    bool m_bChanged = false;
};
