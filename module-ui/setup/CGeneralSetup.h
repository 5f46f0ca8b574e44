// CGeneralSetup: the General tab of the setup page: one column of the
// port's settings that belong to no signal layer (alarm sound, APS
// decoding, SDH or SONET naming, STS-1 bulk columns, results on start, auto
// save, measurement clock and its external input, laser override). A row
// whose engine object is not built is left out (its slot stays null).
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CGeneralSetup : public CConfigGridPage {
public:
    static constexpr int ROWS = 11;

    explicit CGeneralSetup(int port);
    ~CGeneralSetup() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

namespace generalsetup {
// The names of the two external clock inputs, by value.
extern const char* const kClockPort[2];
}  // namespace generalsetup
