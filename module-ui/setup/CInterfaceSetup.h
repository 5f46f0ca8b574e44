// The interface sheets: test port, terminations, line codes and levels,
// equalisers, the balanced input and, for the transmitter, each line type's
// clock source with its offset, external input and its framing. Receive
// (41512, 18 rows), transmit (41511, 60 rows) and coupled (41513, 69 rows).
// Each row shows while its engine object is valid, so a sheet shows the rows
// of the configured line type and clock; a row of a block not built, or
// whose object has more values than its name list, is left out.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

// What the three sheets share: their rows (at most MAX_ROWS), owned.
class CInterfaceSheet : public CConfigGridPage {
public:
    static constexpr int MAX_ROWS = 69;

    ~CInterfaceSheet() override;

    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 1; }

    int getRowCount() const { return m_nRows; }
    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < m_nRows ? m_ppRows[slot] : nullptr; }

protected:
    explicit CInterfaceSheet(const char* title);
    // Hands the grid the first `count` rows, filled by the subclass.
    void adopt(int count);

    CGuiObject* m_ppRows[MAX_ROWS];
    int m_nRows = 0;
};

class CInterfaceRxSetup : public CInterfaceSheet {
public:
    static constexpr int ROWS = 18;
    explicit CInterfaceRxSetup(int port);
};

class CInterfaceTxSetup : public CInterfaceSheet {
public:
    static constexpr int ROWS = 60;
    explicit CInterfaceTxSetup(int port);
};

class CInterfaceCoupledSetup : public CInterfaceSheet {
public:
    static constexpr int ROWS = 69;
    explicit CInterfaceCoupledSetup(int port);

    // The coupled rows of a port into slots[0..68]; the caller owns them.
    static void populate(int port, CGuiObject** slots);
};

namespace interfacesetup {
extern const char* const kTestPort[2];
extern const char* const kClockSource[5];
extern const char* const kE1Term[3];
extern const char* const kDs3Term[4];
// The receive sheet's rows, then the transmit one's, as written.
void fillRx(int port, CGuiObject** slots);
void fillTx(int port, CGuiObject** slots);
}  // namespace interfacesetup
