// The pointer generator's setting grids of one port, high-order (AU, SONET
// STS) or low-order (TU, VT): CPointerGeneratorGrid (single pointer actions)
// and CPointerG783Grid (the G.783 test sequences). Each holds its widget grid
// over the client area less 40 pixels and a Start and a Stop button on one
// spot below it. The buttons fire the generator's start and stop events;
// which one shows follows the generator flag, watched by an executable that
// posts command 3012 whenever the flag changes, whoever changes it.
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiTabSheet.h"

class CBoolParameter;
class CGuiBoolExecutable;

class CPointerSettingGrid : public CGuiTabSheet {
public:
    static constexpr int ID_START = 101;
    static constexpr int ID_STOP = 102;
    static constexpr int ID_FLAG_CHANGED = 3012;
    static constexpr int GRID_ID = 90;
    static constexpr int BUTTON_BAND = 40;

    ~CPointerSettingGrid() override;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int destroyWindow(int flag) override;
    // The watch on the generator flag lives while the window does: an engine
    // thread then never reads the window handle while it is set or cleared.
    int onAttachCplusplus(HWND hWnd) override;
    int onDetachCplusplus() override;
    bool CanFocus() override { return true; }
    void updateData() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < m_nCount ? m_ppWidgets[slot] : nullptr; }

protected:
    // `name` is the sheet's class name; `count` the widget slots, each the
    // library's placeholder until the subclass fills it.
    CPointerSettingGrid(const char* name, int count, int port, bool au);
    // Hands the slots to the widget grid.
    void finish();

    CGuiObjectGrid m_grid;
    CGuiObject** m_ppWidgets;
    bool m_bAu;
    int m_nPort;
    int m_nCount;

private:
    // Start while the generator is off, Stop while it runs.
    void showButtons();

    CBoolParameter* m_pGenerator;
    CGuiBoolExecutable* m_pWatch = nullptr;
};

class CPointerGeneratorGrid : public CPointerSettingGrid {
public:
    static constexpr int ROWS = 10;
    CPointerGeneratorGrid(int port, bool au);
};

class CPointerG783Grid : public CPointerSettingGrid {
public:
    static constexpr int ROWS = 20;
    CPointerG783Grid(int port, bool au);
};
