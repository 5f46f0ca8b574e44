// CSummaryTab: the summary tab's container: the port's summary, then the SDH
// or SONET mapping diagrams of each side while that side carries one
// (SummaryPages.def). The flag is accepted and not used.
#pragma once

#include "module-ui/results/CResultPageCtrl.h"

class CSummaryTab : public CResultPageCtrl {
public:
    CSummaryTab(int port, bool flag);
};
