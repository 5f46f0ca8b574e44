// CTempResults: the temperature sheet of the signal tab: a label and the
// three temperatures of the port's temperature result, in decimal without
// a unit; "*" while the result is not valid or lacks the byte.
#pragma once

#include "module-ui/widgets/CGuiResultGrid.h"

class CTempResults : public CGuiResultGrid {
public:
    enum { ROWS = 4 };
    static constexpr int LABEL_WIDTH = 130;

    explicit CTempResults(int port);
    ~CTempResults() override;

    // Null for a row that is not there.
    CGuiObject* getRow(int index) const { return index >= 0 && index < ROWS ? m_ppRows[index] : nullptr; }

private:
    CGuiObject* m_ppRows[ROWS];
};
