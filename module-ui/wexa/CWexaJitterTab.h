// CWexaJitterTab: the results pages' "Jitter" tab: two sheets, "HP1+LP"
// and "HP2+LP", one a filter setting (WexaJitterFilters.def).
#pragma once

#include "module-ui/widgets/COwnedTabs.h"

class CWexaJitterTab : public COwnedTabs<2> {
public:
    explicit CWexaJitterTab(int port);

    bool CanFocus() override { return true; }
};
