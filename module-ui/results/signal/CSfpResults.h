// CSfpResults: the plugged optical transceiver's identification: vendor,
// part number, revision, wavelength (nm), nominal rate ("Mbps") and the
// compliance codes (CGuiSfpTransceiverResult), each shown while the port's
// receiver is optical.
#pragma once

#include "module-ui/widgets/CGuiResultGrid.h"

class CSfpResults : public CGuiResultGrid {
public:
    enum { ROWS = 7 };
    static constexpr int LABEL_WIDTH = 130;

    explicit CSfpResults(int port);
    ~CSfpResults() override;

    // Null for an empty slot.
    CGuiObject* getRow(int index) const { return index >= 0 && index < ROWS ? m_ppRows[index] : nullptr; }

private:
    CGuiObject* m_ppRows[ROWS];
};
