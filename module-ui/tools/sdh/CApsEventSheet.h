// CApsEventSheet: the "APS Sequence" tab of the APS Tasks page, the K1/K2
// changes of the port's byte capture, ten a page behind a "Page %d of %d"
// selector, each with its frame number (800 frames a 100 ms tick). "Start"
// and "Stop" fire the capture's status events; which one shows follows the
// capture flag, watched by an executable that posts 2341. The list follows
// new events on its last page and keeps an earlier one; a tap on a K1/K2
// row opens its details box.
//
// The store (the frame's, not owned) and the watch are reached by other
// threads only while the sheet has its window: both register when the
// window is attached and unregister, under their registration locks,
// before it is detached.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstddef>

class CBoolParameter;
class CEvent;
class CEventStore;
class CGuiBoolExecutable;
class CHorizSpinBox;

class CApsEventSheet : public CGuiTabSheet {
public:
    static constexpr int ID_START = 101;
    static constexpr int ID_STOP = 102;
    static constexpr int ID_SPIN = 45634;
    static constexpr int ID_CAPTURE_CHANGED = 2341;
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;
    static constexpr int ROWS = 10;
    static constexpr int DETAILS_ID = 36434;
    static constexpr int DETAILS_FLAGS = 0x3020;

    CApsEventSheet(int port, CEventStore* store);
    ~CApsEventSheet() override;

    // ---- the sheet's own operations, in slot order ----
    // The rows of the selected page (only while the selector exists).
    virtual void onDraw(CDC* dc);
    // Timer 1033: repaints the rows that changed and follows the last page.
    virtual void updateResult();

    int destroyWindow(int flag) override;
    int onAttachCplusplus(HWND hWnd) override;
    int onDetachCplusplus() override;
    int onCreateChild() override;
    // Forgets the selector when the base deletes it with its window.
    int onDeleteChild(int deleteAll) override;
    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}

    // The three column texts of one captured event: frame, K1 and K2 ("" for none).
    static void rowTexts(const CEvent* event, char* frame, char* k1, char* k2, size_t size);

    CHorizSpinBox* getSpinBox() const { return m_pSpin; }
    int getPageCount() const { return m_nPageCount; }
    unsigned getLastDrawn() const { return m_nLastDrawn; }
    const CEvent* getShown(int row) const { return row >= 0 && row < ROWS ? m_pShown[row] : nullptr; }
    // The selected page, 0 without a selector.
    int selectedPage();

private:
    void showButtons();
    void dropShown();
    void invalidateFrom(int top, bool erase);
    void setPages(int count, int index);

    unsigned m_nLastDrawn = 0;
    CGuiBoolExecutable* m_pWatch = nullptr;
    CEventStore* m_pStore;
    CHorizSpinBox* m_pSpin = nullptr;
    int m_nPageCount = 1;
    CEvent* m_pShown[ROWS] = {};
    int m_nPort;
    CBoolParameter* m_pCapture;
    bool m_bRegistered = false;
};
