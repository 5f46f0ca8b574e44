// The module's init page (41101): starts the engine thread, which brings the
// module hardware up, shows "Initializing" while it runs and "Done" once it
// has ended; then the first port takes the settings saved as "autosave" at
// the last exit (when there are any; what transmits by itself comes back
// stopped, BrennPowerOnStopped) and the frame's module-settings-loaded
// flag is set. The engine object tells the page when its bring-up is over
// (a posted call); another thread is looked at once a second. User-interface
// thread only; it waits on the engine thread only for the moment between the
// notice and the thread's end.
#pragma once

#include "platform-ui/shell/pages/KestaStorePage_tmpl.h"

#include <cstdint>

class CThread;

class CBrennInitPage : public CKestaStorePage_initload {
public:
    static constexpr int PAGE_ID = 41101;

    CBrennInitPage(const char* name, int32_t* loadedFlag);
    ~CBrennInitPage() override;

    // The heading and the status field; posts the page its first maintenance. 0.
    int onCreateChild() override;
    // Every maintenance call: the status of the engine thread. 0.
    int onMaintain(int code) override;
    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
    // Starts the engine thread (none without an engine object). 0.
    int onInitCells() override;

    // The code of the call the engine's notice posts.
    static constexpr int MAINTAIN_BROUGHT_UP = 1;

protected:
    // The thread the page starts and watches: the engine object's (null
    // without one, which counts as ended).
    virtual CThread* getEngineThread();
};
