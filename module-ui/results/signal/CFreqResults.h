// CFreqResults: the frequency sheet of the signal tab: for every rate the
// receiver measures, its bit rate (while the signal contains the rate) and
// its offset and extremes in ppm (while it is the line), the 2M and 1.5M
// clock-slip reference and slips, and the line level of each electrical
// interface (FreqRows.def). SONET or SDH naming and the slip reference's
// names are chosen once, when the sheet is built.
#pragma once

#include "module-ui/widgets/CGuiResultGrid.h"

#include "kit/gdi.h"

class CFreqResults : public CGuiResultGrid {
public:
    enum { ROWS = 57 };
    static constexpr int LABEL_WIDTH = 180;

    // The slip reference's names by the transmitter's external clock port,
    // and their colours (filled when a sheet is built: the kit has started).
    static const char* const sSlipAlarmRx2UnbalResult[3];
    static const char* const sSlipAlarmRx2BalResult[3];
    static gal_pixel pSlipAlarmResultColor[3];

    // Without `full` the bit-rate, offset and level rows stay empty.
    CFreqResults(int port, bool full);
    ~CFreqResults() override;

    // Null for an empty slot.
    CGuiObject* getRow(int index) const { return index >= 0 && index < ROWS ? m_ppRows[index] : nullptr; }

private:
    CGuiObject* m_ppRows[ROWS];
};
