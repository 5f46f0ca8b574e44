// The signal label grids of one port, for the receiver's expected labels
// (`rx`) or the transmitter's sent labels: CHpLabelGrid (C2 of the
// high-order path) and CLpLabelGrid (V5 of a VC-11/VC-12, C2 of a VC-3 in a
// TU-3). Each value is shown as a number and with its meaning; the receiver
// has the payload-mismatch alarm's switch. Refresh and writes are the
// widgets' own.
#pragma once

#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

// The V5 signal labels 0 to 7 and their names, also read by the tributary scan.
extern const tKnownValues sV5KnownStringsSdh[8];
extern const tKnownValues sV5KnownStringsSonet[8];

// A label grid over N widget slots it owns.
template <int N>
class CLabelGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = N;

    ~CLabelGrid() override;
    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < N ? m_pRows[slot] : nullptr; }

protected:
    CLabelGrid();
    // Hands the filled slots to the grid.
    void finish();

    CGuiObject* m_pRows[N];
};

class CHpLabelGrid : public CLabelGrid<3> {
public:
    CHpLabelGrid(int port, bool rx);
};

class CLpLabelGrid : public CLabelGrid<4> {
public:
    CLpLabelGrid(int port, bool rx);
};
