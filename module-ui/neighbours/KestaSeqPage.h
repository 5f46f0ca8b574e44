// Stand-in of the platform's boot and shutdown pages (31001, 31002) until
// their subsystem builds them: the platform settings count as loaded or
// saved as soon as the page is shown.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CKestaSeqPage : public CMainPage {
public:
    CKestaSeqPage(const char* name, int32_t* done);
    int onCreateChild() override;

private:
    int32_t* m_pDone;
};
