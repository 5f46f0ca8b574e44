#include "platform-ui/wifi/KestaWiFiWiz_Connect.h"

#include "platform-ui/wifi/KestaWiFiWiz_ConnStatus.h"
#include "platform-ui/wifi/KestaWiFiwiz_ConnSetup.h"
#include "store/features/FeatureBlocks.h"
#include "store/strtable/QuorStrTable.h"

namespace {

enum EWord { Invalid, Connected, Ended, Active, Any };

struct SState {
    EWord word;
    int state;
    const char* const* text;
};
const SState kStates[] = {
#define KESTA_WIFI_CONNSTATE(word, state, text) {word, state, text},
#include "platform-ui/wifi/KestaWiFiConnStates.def"
#undef KESTA_WIFI_CONNSTATE
};

bool holds(EWord word, const stIPC_WIFICONN_result& r)
{
    switch (word) {
    case Invalid: return r.valid() == 0;
    case Connected: return r.connected() != 0;
    case Ended: return r.ended() != 0;
    case Active: return r.connecting() != 0;
    case Any: return true;
    }
    return false;
}

const _QUORCTRL_TABCONTROLITEM kSubTabs[] = {
    {CKestaWiFiWiz_Connect::IDC_SETUP, "Setup", -1},
    {CKestaWiFiWiz_Connect::IDC_STATUS, "Status", -1},
};

}  // namespace

std::string miscwifi_connstat2overall(const stIPC_WIFICONN_result& result)
{
    for (const SState& s : kStates)
        if (holds(s.word, result) && (s.state < 0 || s.state == result.state()))
            return s.text ? *s.text : "";
    return "";
}

CKestaWiFiWiz_Connect::CKestaWiFiWiz_Connect(const char* name, int port, int mode)
    : CKestaIpTools_Base(name, port, 2, kSubTabs), m_iMode(mode)
{
}

int CKestaWiFiWiz_Connect::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    if (m_iMode == 1) {
        createStatusUI();
        setCurTabById(IDC_STATUS);
    } else {
        createSetupUI();
        setCurTabById(IDC_SETUP);
        m_iMode = 0;
    }
    return 0;
}

int CKestaWiFiWiz_Connect::createSetupUI()
{
    deleteSetupUI();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* setup = new CKestaWiFiwiz_ConnSetup(g_strIPTLTabSetup, m_iPortID, m_iMode == 2 ? 1 : 0);
    if (!setup->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, IDC_SETUP, this, WS_VISIBLE, 0)) {
        delete setup;
        return -1;
    }
    return 0;
}

int CKestaWiFiWiz_Connect::deleteSetupUI()
{
    return getChild(IDC_SETUP) ? deleteChildWindow(IDC_SETUP) : 0;
}

int CKestaWiFiWiz_Connect::createStatusUI()
{
    deleteStatusUI();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* status = new CKestaWiFiWiz_ConnStatus(g_strIPTLTabStatus, m_iPortID);
    if (!status->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, IDC_STATUS, this, WS_VISIBLE,
                              0)) {
        delete status;
        return -1;
    }
    return 0;
}

int CKestaWiFiWiz_Connect::deleteStatusUI()
{
    return getChild(IDC_STATUS) ? deleteChildWindow(IDC_STATUS) : 0;
}

int CKestaWiFiWiz_Connect::onTabChangeNotify(int id, int)
{
    const bool setupCurrent = getChild(IDC_SETUP) != nullptr;
    if ((id == IDC_SETUP && setupCurrent) || (id == IDC_STATUS && getChild(IDC_STATUS)))
        return 0;
    deleteSetupUI();
    deleteStatusUI();
    if (id == IDC_SETUP) {
        createSetupUI();
        setCurTabById(IDC_SETUP);
    } else if (id == IDC_STATUS) {
        createStatusUI();
        setCurTabById(IDC_STATUS);
    } else {
        setCurTabByIndex(-1);
    }
    return 0;
}

int CKestaWiFiWiz_Connect::switchToResultTab()
{
    if (getChild(IDC_STATUS))
        return 0;
    deleteSetupUI();
    createStatusUI();
    setCurTabById(IDC_STATUS);
    return 0;
}

int CKestaWiFiWiz_Connect::onMaintain(int code)
{
    if (CWnd* status = getChild(IDC_STATUS))
        postWndMessage(status, MSG_MAINTAIN, 0, code);
    return 0;
}
