#include "platform-ui/wifi/KestaWiFiWiz_Network.h"

#include "client/KestaNetClient_wifi.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpTools_IPV4Setup.h"
#include "platform-ui/iptools/KestaNetConn.h"
#include "platform-ui/shell/controls/KestaTabViews.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

const _QUORCTRL_TABCONTROLITEM kSubTabs[] = {
    {CKestaWiFiWiz_Network::IDC_SETUP, "Setup", -1},
    {CKestaWiFiWiz_Network::IDC_STATUS, "Status", -1},
};

}  // namespace

CKestaWiFiWiz_Network::CKestaWiFiWiz_Network(const char* name, int port, int mode)
    : CKestaIpTools_Base(name, port, 2, kSubTabs), m_pWiFi(dynamic_cast<CKestaNetClient_wifi*>(getNetClient())),
      m_iMode(mode)
{
}

int CKestaWiFiWiz_Network::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    if (m_iMode != 0) {
        createStatusUI();
        setCurTabById(IDC_STATUS);
    } else {
        createIpSetupUI();
        setCurTabById(IDC_SETUP);
    }
    return 0;
}

int CKestaWiFiWiz_Network::createIpSetupUI()
{
    deleteIpSetupUI();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Room below for the page's tool row.
    const int h = rc.bottom - rc.top - g_stUIScheme.rowHeight - g_stUIScheme.rowGap;
    auto* setup = new (std::nothrow)
        CKestaIpTools_IPV4Setup(g_strIPTLTabSetup, m_iPortID, m_pWiFi ? m_pWiFi->getStoreOBJ_NetSetup() : nullptr);
    if (setup && !setup->createWindow(rc.left, rc.top, rc.right - rc.left, h, IDC_SETUP, this, WS_VISIBLE, 0)) {
        delete setup;
        return 0;
    }
    // Opened while the network is up it is read-only at once, not only from
    // the next refresh on.
    applyReadOnly();
    return 0;
}

int CKestaWiFiWiz_Network::deleteIpSetupUI()
{
    return getChild(IDC_SETUP) ? deleteChildWindow(IDC_SETUP) : 0;
}

int CKestaWiFiWiz_Network::createStatusUI()
{
    deleteStatusUI();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* status = new (std::nothrow) CKestaNetConn_INET4(g_strWiFiInet4Status, m_iPortID);
    if (!status)
        return -1;
    if (!status->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, IDC_STATUS, this, WS_VISIBLE,
                              0)) {
        delete status;
        return -1;
    }
    return 0;
}

int CKestaWiFiWiz_Network::deleteStatusUI()
{
    return getChild(IDC_STATUS) ? deleteChildWindow(IDC_STATUS) : 0;
}

int CKestaWiFiWiz_Network::onTabChangeNotify(int id, int index)
{
    using Tab = CKestaWiFiWiz_Network;
    static const SKestaTabView<Tab> kViews[] = {
        {IDC_SETUP, &Tab::createIpSetupUI, &Tab::deleteIpSetupUI},
        {IDC_STATUS, &Tab::createStatusUI, &Tab::deleteStatusUI},
    };
    return kestaChangeView(*this, id, index, kViews);
}

int CKestaWiFiWiz_Network::switchToResultTab()
{
    deleteIpSetupUI();
    createStatusUI();
    setCurTabById(IDC_STATUS);
    return 0;
}

int CKestaWiFiWiz_Network::onMaintain(int code)
{
    if (CWnd* status = getChild(IDC_STATUS))
        postWndMessage(status, MSG_MAINTAIN, 0, code);
    applyReadOnly();
    return 0;
}

void CKestaWiFiWiz_Network::applyReadOnly()
{
    if (CWnd* setup = getChild(IDC_SETUP); setup && m_pWiFi)
        setup->setReadOnly(m_pWiFi->isAbleNetDisconnect() ? 1 : 0, 1);
}
