// Stand-in of the module's init page (41101) until its subsystem builds it:
// starts the engine thread (the module bring-up), shows "Initializing" while
// it runs and "Done" after, loads the module settings of port 1 from
// ostrum-prof/autosave when they were saved, and sets the loaded flag.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CStatic;

class CBrennInitPage : public CMainPage {
public:
    CBrennInitPage(const char* name, int32_t* loadedFlag);

    int onCreateChild() override;
    int onTimer(int timerId) override;

    static constexpr int PAGE_ID = 41101;
    static constexpr int TIMER_POLL = 1034;
    static constexpr int IDC_STATE = 100;

private:
    void finish();

    int32_t* m_pLoaded;
    CStatic* m_pState = nullptr;
    bool m_bStarted = false;
    bool m_bDone = false;
};
