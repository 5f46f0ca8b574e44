// CPointerAnalysisGrid: the received pointer of one port, high-order (AU,
// SONET STS) or low-order (TU, VT): its value, SS bits, justification counts
// and implied offset, refreshed on the result grid's timer.
#pragma once

#include "module-ui/widgets/CGuiResultGrid.h"

class CPointerAnalysisGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 10;

    CPointerAnalysisGrid(int port, bool au);
    ~CPointerAnalysisGrid() override;

    // Null for a row not made or past the last.
    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};
