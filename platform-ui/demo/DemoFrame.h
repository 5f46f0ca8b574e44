// The platform frame alone, without a module: the boot and shutdown steps
// are stand-in pages that finish at once.
#pragma once

#include "platform-ui/shell/KestaMainFrame.h"

class CDemoFrame : public CKestaMainFrame {
public:
    using CKestaMainFrame::CKestaMainFrame;
    int isWithModule() override { return 0; }
    CMainPage* allocMainPage(int pageId, void* params) override;
};
