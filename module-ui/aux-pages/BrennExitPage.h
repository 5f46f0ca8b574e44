// The module's exit page (41103): at each maintenance call it saves the
// first port's settings as the profile "autosave" (with its HTML copy),
// shows "Saved" or "Not saved", and sets the frame's module-settings-saved
// flag either way, so that the shutdown goes on. The save runs on the
// user-interface thread and blocks it while the files are written.
#pragma once

#include "platform-ui/shell/pages/KestaStorePage_tmpl.h"

#include <cstdint>

class CBrennExitPage : public CKestaStorePage_exitsave {
public:
    static constexpr int PAGE_ID = 41103;

    CBrennExitPage(const char* name, int32_t* savedFlag);
    ~CBrennExitPage() override;

    // The heading and the status field; posts the page its first maintenance. 0.
    int onCreateChild() override;
    // Saves "autosave" again (each save overwrites it) and shows the outcome. 0.
    int onMaintain(int code) override;
    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
};
