// A stand-in for the boot and shutdown pages while they are not built: it
// marks its flag done as soon as it is shown, so the sequence goes on.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CDemoSeqPage : public CMainPage {
public:
    CDemoSeqPage(const char* name, int32_t* done);
    int onCreateChild() override;

private:
    int32_t* m_pDone;
};
