// CKestaWifiDevInfoIcon: the top bar's WiFi icon (control 30137): hidden
// while no WiFi adapter is plugged; else the adapter image, or while an
// access point is associated the step of the link level
// (KestaWiFiIconSteps.def). Unchanged values repaint nothing.
#pragma once

#include "platform-ui/shell/bars/KestaTopbarIcon.h"

#include <cstdint>

class CKestaNetClient_wifi;

class CKestaWifiDevInfoIcon : public CKestaTopbarIcon {
public:
    explicit CKestaWifiDevInfoIcon(const char* caption);

    // From the WiFi client of port 1003.
    int onMaintain(int code) override;
    const char* onGetIconFileName() override { return "TB_WIFI_11states.png"; }
    int onGetPaintIconNumber() override { return 11; }
    int onGetPaintIconIndex() override;

    // The link level of a quality: negative in dBm (0 to 100), else in
    // percent (one of the percent steps).
    static int32_t levelOf(int32_t quality);
    // The image of a state, -1 for none.
    static int iconIndexOf(int plugged, int associated, int32_t level);

    static constexpr int ID = 30137;

private:
    CKestaNetClient_wifi* m_pWiFi;  // borrowed
    int32_t m_bPlugged = 0;
    int32_t m_bAssociated = 0;
    int32_t m_iLevel = 0;
};
