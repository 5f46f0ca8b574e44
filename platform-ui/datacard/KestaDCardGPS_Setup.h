// CKestaDCardGPS_Setup: the data card page's setup sub-tab (port 0). A data
// card has no setup of its own here, so the tab has no controls.
#pragma once

#include "platform-ui/datacard/KestaDCardGPS_Base.h"

class CKestaDCardGPS_Setup : public CKestaDCardGPS_Base {
public:
    explicit CKestaDCardGPS_Setup(const char* name) : CKestaDCardGPS_Base(name, 0) {}

    int onInitChild() override { return 0; }
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int onMaintain(int) override { return onInitChild(); }
};
