// CKestaDataGPSInfoIcon: the top bar's data card icon (control 38111). It
// shows while a device is detected and hides when it goes; the image tells
// a connected dial-up on port 1005 (3), one dropped during the icon's life
// (2) and none yet (0). A state that did not change repaints nothing.
#pragma once

#include "platform-ui/shell/bars/KestaTopbarIcon.h"

#include <cstdint>

class CKestaDataGPSInfoIcon : public CKestaTopbarIcon {
public:
    explicit CKestaDataGPSInfoIcon(const char* caption) : CKestaTopbarIcon(caption) {}

    // From the data-card client and port 1005's connection.
    int onMaintain(int code) override;
    const char* onGetIconFileName() override { return "TB_DcardGPS_5states.png"; }
    int onGetPaintIconNumber() override { return 5; }
    int onGetPaintIconIndex() override;

    // ---- the icon's own operation ----
    virtual int setStatus(int device, int connected);

private:
    int32_t m_bKnown = 0;
    int32_t m_bWasConnected = 0;
    int32_t m_bDevice = 0;
    int32_t m_bConnected = 0;
};
