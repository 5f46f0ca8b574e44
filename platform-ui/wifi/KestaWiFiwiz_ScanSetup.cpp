#include "platform-ui/wifi/KestaWiFiwiz_ScanSetup.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/StoreOBJ_base.h"
#include "store/features/FeatureBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr DWORD kEditStyle = 0x8400000;
constexpr unsigned int kProfileLoaded = 60101;
constexpr int kTextBuffer = 64;

CKestaNetClient_wifi* wifiOf(int port)
{
    return g_pKestaClient ? dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(port)) : nullptr;
}

}  // namespace

CKestaWiFiwiz_ScanSetup::CKestaWiFiwiz_ScanSetup(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(port), m_pWiFi(wifiOf(port)),
      m_pProfile(m_pWiFi ? m_pWiFi->getWiFiScanProfOBJ() : nullptr),
      m_pSetup(m_pProfile ? static_cast<stIPC_WIFISCAN_setup*>(m_pProfile->getStoreBuffPtr()) : nullptr)
{
}

CWnd* CKestaWiFiwiz_ScanSetup::allocStoreBox(const char* caption)
{
    return m_pProfile ? new (std::nothrow) CKestaStoreComboBox(caption, m_pProfile, nullptr) : nullptr;
}

int CKestaWiFiwiz_ScanSetup::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int row = g_stUIScheme.rowHeight;
    const int top = rc.top + g_stUIScheme.firstRowOffset;
    if (!getChild(IDC_PROFILE))
        if (CWnd* box = allocStoreBox(g_strProfileTitle))
            if (!box->createWindow(rc.left, top, rc.right - rc.left, row, IDC_PROFILE, this, WS_VISIBLE, 0))
                delete box;
    static _QUORCTRL_EDITLIMITS timeoutLimits{{TIMEOUT_MIN, TIMEOUT_MAX}};
    CKestaRowTable rows(this, top + (getChild(IDC_PROFILE) ? row : 0));
    rows.control(IDC_ESSID, g_strWifiSpecificEssid, "quorsledit", kEditStyle, "", nullptr);
    rows.control(IDC_TIMEOUT, g_strWifiTimeout, "quornumedit", kEditStyle, "", &timeoutLimits);
    rows.create(this);
    if (!getChild(IDC_ESSID) || !getChild(IDC_TIMEOUT))
        return -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaWiFiwiz_ScanSetup::onMaintain(int)
{
    if (!m_pSetup)
        return 0;
    setChildCaption(IDC_ESSID, m_pSetup->essid().c_str());
    setChildCaption(IDC_TIMEOUT, std::to_string(m_pSetup->timeout()).c_str());
    return 0;
}

int CKestaWiFiwiz_ScanSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PROFILE && code == kProfileLoaded) {
        onMaintain(0);
        return 0;
    }
    if (code != EDITN_CHANGED || !m_pSetup || (id != IDC_ESSID && id != IDC_TIMEOUT))
        return 0;
    char text[kTextBuffer] = "";
    if (getChildCaption(static_cast<int>(id), text, sizeof text) != 0)
        return 0;
    if (id == IDC_ESSID) {
        // The field keeps 31 bytes and its zero.
        m_pSetup->set_essid(text);
    } else {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(text, &end, 10);
        // A text that is not a number in range keeps the stored time-out.
        if (errno == 0 && end != text && *end == '\0' && value >= TIMEOUT_MIN && value <= TIMEOUT_MAX)
            m_pSetup->set_timeout(static_cast<int32_t>(value));
    }
    onMaintain(0);
    return 0;
}
