// CAlarmsErrorsTab: the alarms/errors tab's container: the skylines (only
// with the flag), then the alarm and error grids of each layer the received
// signal holds, from the line outwards (AlarmsErrorsPages.def).
#pragma once

#include "module-ui/results/CResultPageCtrl.h"

class CAlarmsErrorsTab : public CResultPageCtrl {
public:
    CAlarmsErrorsTab(int port, bool flag);
};
