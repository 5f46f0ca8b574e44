// What the E1 and DS1 receive-data pages share: the place of a cell and of
// its number, the Pause/Release buttons, how a cell follows its result and
// how it is drawn, and the page itself (timer, pause, cells it owns) as one
// template over the page's base class.
#pragma once

#include "gui/framework/CDC.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/UIFramework.h"
#include "module-ui/tools/pdh/PdhPort.h"
#include "module-ui/widgets/DeleteSlots.h"

#include <cstdint>

namespace rxdata {

constexpr int TIMER_ID = 1033;
constexpr int PERIOD = 50;  // kit ticks: 0.5 s
constexpr int FIRST_CELL_ID = 1034;
constexpr int PAUSE_ID = 101;
constexpr int RELEASE_ID = 102;
constexpr int BUTTON_COUNT = 2;
constexpr int CELL_WIDTH = 100;
constexpr int CELL_HEIGHT = 20;
// The text of a cell whose octet is not known.
constexpr const char* kInvalidBits = "********";

using pdhtools::portOf;

// Cell i's window in the page: three columns, a row every 30 pixels.
RECT cellRect(int index);
// Where the page writes cell i's number: left of the cell.
RECT numberRect(int index);
// "Pause" (shown) and "Release" (hidden) at the same place.
const _QUOR_CTRLDATA* buttons();

// Marks the cell's inside for repainting, without erasing.
void invalidateInside(CWnd* cell);

// The cell's flag and value follow the result; a change of either (of the
// validity alone without `withValue`) invalidates the cell's inside.
template <class TFlag>
void follow(CWnd* cell, bool valid, uint8_t value, bool withValue, TFlag& flag, uint8_t& last)
{
    if (valid) {
        if (flag && (!withValue || value == last))
            return;
        flag = static_cast<TFlag>(1);
        if (withValue)
            last = value;
    } else {
        if (!flag)
            return;
        flag = static_cast<TFlag>(0);
    }
    invalidateInside(cell);
}

enum ECellLook {
    kFillThenFrame,  // E1: the whole client filled, then the frame
    kFrameThenBand,  // DS1: the frame, then an 18-pixel band inside it
};
void paintCell(CWnd* cell, CDC* dc, ECellLook look, gal_pixel fill, const char* text);
// The eight bits on the fill, or red "********".
void paintBits(CWnd* cell, CDC* dc, ECellLook look, bool valid, uint8_t value, uint8_t highlighted);
// The label on dark green, or red "********".
void paintLabel(CWnd* cell, CDC* dc, ECellLook look, bool valid, const char* label);
// Every cell's number, black, centred in its place.
void paintNumbers(CDC* dc, int count);

// The page over N cells of type TCell (null: not made), which it owns.
template <class TBase, class TCell, int N>
class CRxDataPage : public TBase {
public:
    static constexpr int CELLS = N;

    ~CRxDataPage() override { deleteSlots(m_pCells); }

    // The cells' windows go first: they are ours, not the kit's to delete.
    int destroyWindow(int erase) override
    {
        for (TCell* cell : m_pCells)
            if (cell && cell->getHwnd() != HWND_INVALID)
                cell->destroyWindow(0);
        return TBase::destroyWindow(erase);
    }

    int onCreateChild() override
    {
        this->setTimer(TIMER_ID, PERIOD);
        for (int i = 0; i < N; ++i)
            if (m_pCells[i]) {
                const RECT rc = cellRect(i);
                m_pCells[i]->createWindow(rc.left, rc.top, CELL_WIDTH, CELL_HEIGHT, FIRST_CELL_ID + i, this, WS_VISIBLE,
                                          0);
            }
        return CWnd::onCreateChild();
    }

    int onTimer(int timerId) override
    {
        if (timerId != TIMER_ID)
            return CWnd::onTimer(timerId);
        updateResult();
        return 0;
    }

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override
    {
        if (code != 0)
            return CMainPage::onCommand(id, code, sender);
        if (id == PAUSE_ID || id == RELEASE_ID) {
            m_bPaused = id == PAUSE_ID;
            this->showChildWindow(PAUSE_ID, m_bPaused ? SW_HIDE : SW_SHOWNORMAL);
            this->showChildWindow(RELEASE_ID, m_bPaused ? SW_SHOWNORMAL : SW_HIDE);
        }
        return 0;
    }

    int isWithToolBox() override { return 1; }

    // Unless paused, every cell re-reads its result.
    void updateResult()
    {
        if (m_bPaused)
            return;
        for (TCell* cell : m_pCells)
            if (cell)
                cell->updateResult();
    }

    bool isPaused() const { return m_bPaused; }
    TCell* getCell(int index) const { return index >= 0 && index < N ? m_pCells[index] : nullptr; }

protected:
    explicit CRxDataPage(const char* name) : TBase(name, BUTTON_COUNT, buttons()) {}

    bool m_bPaused = false;
    TCell* m_pCells[N] = {};
};

}  // namespace rxdata
