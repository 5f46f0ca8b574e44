// The DS1 Loop page (41402) of one port: the loop code the transmitter sends
// on a DS1 line, in a grid that shows the type row and the rows of the type
// chosen, and the tool box's loop-up and loop-down, each behind the in-band
// progress box whatever the type. A command while measuring shows the
// "Error" box instead.
#pragma once

#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

class CTxDs1LoopGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 7;

    explicit CTxDs1LoopGrid(int port);
    ~CTxDs1LoopGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }
    // The display names of a table by its name ("sLoopTypeString"); null for
    // an unknown table. Entries of the string table are those of the language now.
    static const char* const* names(const char* table, int* count);

private:
    CGuiObject* m_pRows[ROWS];
};

class CDs1LoopSetup : public CConfigPage {
public:
    static constexpr int PAGE_ID = 41402;
    static constexpr int GRID_ID = 3103;
    static constexpr int LOOP_UP_ID = 40381;
    static constexpr int LOOP_DOWN_ID = 40382;
    static constexpr int ERROR_DIALOG_ID = 43000;
    static constexpr int LOOP_UP_DIALOG_ID = 43009;
    static constexpr int LOOP_DOWN_DIALOG_ID = 43008;

    explicit CDs1LoopSetup(int port);
    ~CDs1LoopSetup() override;

    // The grid's window first: the grid is ours, not the kit's to delete.
    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    CTxDs1LoopGrid* getGrid() const { return m_pGrid; }
    int getPort() const { return m_iPort; }

private:
    CTxDs1LoopGrid* m_pGrid;
    int m_iPort;
};
