// Stand-in of the module's exit page (41103) until its subsystem builds it:
// saves the settings of port 1 as the profile ostrum-prof/autosave (with its
// HTML copy) before the program ends and sets the saved flag.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CBrennExitPage : public CMainPage {
public:
    CBrennExitPage(const char* name, int32_t* savedFlag);

    int onCreateChild() override;

    static constexpr int PAGE_ID = 41103;

private:
    int32_t* m_pSaved;
};
