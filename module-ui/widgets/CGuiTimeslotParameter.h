// The timeslot widgets: a 32-bit mask of 64 (or 56) kbit/s timeslots as a
// grid of numbered cells, eight per row, yellow where the bit is set. A
// touch toggles one bit in its own transaction (the engine's rules decide;
// a refused toggle leaves the cell as it was); "Select All" and "Clear All"
// set or clear every cell that may be chosen, each in its own transaction.
// With a second mask (the coupled transmitter) every toggle writes both in
// the same transaction. E1: 32 cells 00-31, timeslot 0 never chosen and
// timeslot 16 not while the framing is PCM30 or PCM30C; DS1: 24 cells
// 01-24. The widget owns its cells. User-interface thread only.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

#include <cstdint>

class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;

// One cell: bit `index` of the mask.
class CGuiTimeslotCell : public CTabControl {
public:
    ~CGuiTimeslotCell() override = default;

    bool getValue();
    // Sets or clears the bit: false when it already has the value or the
    // rules refuse it (then recovered).
    bool setValue(bool value);
    int getIndex() const { return m_nIndex; }
    const char* getLabel() const { return m_szLabel; }

    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    int onPaint(CDC* dc) override;

    // ---- the cell's own operations, in slot order ----
    // Whether Select All and Clear All touch it.
    virtual bool CanFocus() = 0;
    // Repaints.
    virtual void updateData();
    // Toggles the bit; a committed toggle is announced to the main frame
    // (UICODE_CHANGED << 16 | window id).
    virtual void selectParameter();

protected:
    CGuiTimeslotCell(CUint32Parameter* mask, int index, int number, CUint32Parameter* second);

    CUint32Parameter* m_pMask;
    CUint32Parameter* m_pSecond;
    int m_nIndex;
    char m_szLabel[4];
};

class CGuiTimeslotEditParameter : public CGuiTimeslotCell {
public:
    CGuiTimeslotEditParameter(CUint32Parameter* mask, CEnumParameter* framing, int index, CUint32Parameter* second);
    // Not TS0; not TS16 while the framing is PCM30 or PCM30C.
    bool CanFocus() override;

private:
    CEnumParameter* m_pFraming;
};

class CGuiTimeslotEditParameterDs1 : public CGuiTimeslotCell {
public:
    CGuiTimeslotEditParameterDs1(CUint32Parameter* mask, int index, CUint32Parameter* second);
    bool CanFocus() override { return true; }
};

// The grid of cells and its two buttons.
class CGuiTimeslotGrid : public CGuiObject {
public:
    static constexpr int CLEAR_ALL_ID = 4532;
    static constexpr int SELECT_ALL_ID = 4533;
    static constexpr int FIRST_CELL_ID = 4534;
    static constexpr int MAX_CELLS = 32;

    ~CGuiTimeslotGrid() override;

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    // Select All and Clear All; other commands go to the parent.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool IsValid() override;
    bool CanFocus() override { return true; }
    void updateData() override;

    int getCellCount() const { return m_nCells; }
    CGuiTimeslotCell* getCell(int i) const { return i >= 0 && i < m_nCells ? m_pCells[i] : nullptr; }

protected:
    CGuiTimeslotGrid(CUint32Parameter* mask, int cells, const _QUOR_CTRLDATA* buttons);

    void setAll(bool value);

    CUint32Parameter* m_pMask;
    int m_nCells;
    CGuiTimeslotCell* m_pCells[MAX_CELLS] = {};
};

class CGuiTimeslotParameter : public CGuiTimeslotGrid {
public:
    static constexpr int HEIGHT = 101;
    CGuiTimeslotParameter(CUint32Parameter* mask, CEnumParameter* framing, CUint32Parameter* second);
};

class CGuiTimeslotParameterDs1 : public CGuiTimeslotGrid {
public:
    static constexpr int HEIGHT = 81;
    CGuiTimeslotParameterDs1(CUint32Parameter* mask, CUint32Parameter* second);
};
