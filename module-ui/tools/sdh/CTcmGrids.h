// The two grids of a TCM tab, over the high-order (`hp`) or the low-order
// path's objects of one port: CTcmSetupGrid with the enable switch, and
// CTcmResultsGrid with the TCM alarm counts and the error counts and rates,
// shown only while TCM of the path is enabled. Each owns its widgets.
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class CTcmSetupGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 2;
    CTcmSetupGrid(int port, bool hp);
    ~CTcmSetupGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

class CTcmResultsGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 7;
    static constexpr int LABEL_WIDTH = 86;
    CTcmResultsGrid(int port, bool hp);
    ~CTcmResultsGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
    // The two rows' widgets; each row deletes its own.
    CGuiObject* m_pPairs[2][2] = {};
};
