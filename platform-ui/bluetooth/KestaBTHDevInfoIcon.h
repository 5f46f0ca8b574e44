// CKestaBTHDevInfoIcon: the top bar's Bluetooth icon: hidden until the
// first maintain message and while no adapter is ready; else the image of
// the paired and connected state (KestaDevInfoIconStates.def). A state that
// did not change repaints nothing.
#pragma once

#include "platform-ui/shell/bars/KestaTopbarIcon.h"

#include <cstdint>

class CKestaBTHDevInfoIcon : public CKestaTopbarIcon {
public:
    explicit CKestaBTHDevInfoIcon(const char* caption) : CKestaTopbarIcon(caption) {}

    // From the Bluetooth client and the network clients of 1004 and 1006.
    int onMaintain(int code) override;
    const char* onGetIconFileName() override { return "TB_BlueTooth_4states.png"; }
    int onGetPaintIconNumber() override { return 4; }
    int onGetPaintIconIndex() override;

    // ---- the icon's own operation ----
    virtual int setStatus(int ready, int paired, int connected);

    // The image of a state, -1 for none.
    static int iconIndexOf(int valid, int ready, int paired, int connected);

private:
    int32_t m_bValid = 0;
    int32_t m_bReady = 0;
    int32_t m_bPaired = 0;
    int32_t m_bConnected = 0;
};
