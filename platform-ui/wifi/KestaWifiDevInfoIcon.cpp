#include "platform-ui/wifi/KestaWifiDevInfoIcon.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "store/features/FeatureBlocks.h"

namespace {

struct SStep {
    int32_t floor, value;
};
const SStep kPercentSteps[] = {
#define KESTA_WIFI_PERCENT_STEP(floor, level) {floor, level},
#define KESTA_WIFI_ICON_STATE(floor, image)
#include "platform-ui/wifi/KestaWiFiIconSteps.def"
#undef KESTA_WIFI_PERCENT_STEP
#undef KESTA_WIFI_ICON_STATE
};
const SStep kIconStates[] = {
#define KESTA_WIFI_PERCENT_STEP(floor, level)
#define KESTA_WIFI_ICON_STATE(floor, image) {floor, image},
#include "platform-ui/wifi/KestaWiFiIconSteps.def"
#undef KESTA_WIFI_PERCENT_STEP
#undef KESTA_WIFI_ICON_STATE
};

constexpr int kPort = 1003;
constexpr int kAdapterImage = 4;

}  // namespace

CKestaWifiDevInfoIcon::CKestaWifiDevInfoIcon(const char* caption)
    : CKestaTopbarIcon(caption),
      m_pWiFi(g_pKestaClient ? dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(kPort)) : nullptr)
{
}

int32_t CKestaWifiDevInfoIcon::levelOf(int32_t q)
{
    if (q < 0) {
        if (q >= -35)
            return 100;
        if (q < -94)
            return 0;
        return (q * 100 + 9500) / 60;
    }
    for (const SStep& s : kPercentSteps)
        if (q >= s.floor)
            return s.value;
    return 0;
}

int CKestaWifiDevInfoIcon::iconIndexOf(int plugged, int associated, int32_t level)
{
    if (!plugged)
        return -1;
    if (!associated)
        return kAdapterImage;
    for (const SStep& s : kIconStates)
        if (level >= s.floor)
            return s.value;
    return kAdapterImage;
}

int CKestaWifiDevInfoIcon::onGetPaintIconIndex()
{
    return iconIndexOf(m_bPlugged, m_bAssociated, m_iLevel);
}

int CKestaWifiDevInfoIcon::onMaintain(int)
{
    if (!m_pWiFi)
        return 0;
    const int32_t plugged = m_pWiFi->isDevicePlugged() ? 1 : 0;
    if (plugged != m_bPlugged) {
        m_bPlugged = plugged;
        showWindow(plugged ? SW_SHOW : SW_HIDE, 0);
        return 0;
    }
    const auto* r = reinterpret_cast<const stIPC_WIFICONN_result*>(m_pWiFi->getWiFiStatusPtr());
    const int32_t associated = r && r->connected() ? 1 : 0;
    const int32_t level = r ? levelOf(r->cur_quality()) : 0;
    if (plugged && (associated != m_bAssociated || level != m_iLevel)) {
        m_bAssociated = associated;
        m_iLevel = level;
        invalidateRect(nullptr, 1, 0);
    }
    return 0;
}
