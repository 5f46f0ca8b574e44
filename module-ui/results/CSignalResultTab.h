// CSignalResultTab: the signal tab's container: level (only with the flag),
// frequency, SFP, optical power and temperature (SignalPages.def). The flag
// goes on to the frequency sheet.
#pragma once

#include "module-ui/results/CResultPageCtrl.h"

class CSignalResultTab : public CResultPageCtrl {
public:
    CSignalResultTab(int port, bool flag);
};
