#include "platform-ui/wifi/KestaWiFiWizPage.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/shell/controls/KestaRowById.h"
#include "platform-ui/wifi/KestaWiFiTexts.h"
#include "platform-ui/wifi/KestaWiFiWizInfoDlg.h"
#include "platform-ui/wifi/KestaWiFiWiz_Connect.h"
#include "platform-ui/wifi/KestaWiFiWiz_Network.h"
#include "platform-ui/wifi/KestaWiFiWiz_Scan.h"
#include "platform-ui/wifi/KestaWiFiWiztlBox.h"
#include "store/features/FeatureBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

enum ENeeds { None, AP, IP };

struct STab {
    int id;
    const char* const* caption;
    ENeeds needs;
};
const STab kTabs[] = {
#define KESTA_WIFI_TAB(id, caption, needs) {id, &caption, needs},
#define KESTA_WIFI_NEED(needs, text)
#include "platform-ui/wifi/KestaWiFiWizTabs.def"
#undef KESTA_WIFI_TAB
#undef KESTA_WIFI_NEED
};

struct SNeed {
    ENeeds needs;
    const char* const* text;
};
const SNeed kNeeds[] = {
#define KESTA_WIFI_TAB(id, caption, needs)
#define KESTA_WIFI_NEED(needs, text) {needs, &text},
#include "platform-ui/wifi/KestaWiFiWizTabs.def"
#undef KESTA_WIFI_TAB
#undef KESTA_WIFI_NEED
};

struct SCommand {
    unsigned int id;
    int (CKestaWiFiWizPage::*action)();
};
const SCommand kCommands[] = {
#define KESTA_WIFI_BUTTON(id, caption, image, row, ask, action) {id, &CKestaWiFiWizPage::action},
#include "platform-ui/wifi/KestaWiFiWizButtons.def"
#undef KESTA_WIFI_BUTTON
};

}  // namespace

CKestaWiFiWizPage::CKestaWiFiWizPage(const char* name, int port)
    : CKestaIpToolsPage(name, port), m_pWiFi(dynamic_cast<CKestaNetClient_wifi*>(getNetClient()))
{
}

int CKestaWiFiWizPage::gotoWiFiWizPage()
{
    return g_pQUORMainFrame ? g_pQUORMainFrame->gotoPage(PAGE_ID, nullptr, 0, 1, 0, 0) : -1;
}

int CKestaWiFiWizPage::modalWiFiWizInfo()
{
    auto* client =
        g_pKestaClient ? dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(PORT_ID)) : nullptr;
    if (!client || !client->isWiFiAPConnected())
        return 0;
    const auto* result = reinterpret_cast<const stIPC_WIFICONN_result*>(client->getWiFiStatusPtr());
    if (auto* dialog = new (std::nothrow) CKestaWiFiWizInfoDlg(g_strWiFiInformation, result))
        dialog->modal(CKestaWiFiWizInfoDlg::ID, 0, 0, 0);
    return 0;
}

// ---- tabs ----

int CKestaWiFiWizPage::isWithSubTab(int id, char* caption, size_t size)
{
    const STab* t = kestaRowById(kTabs, id);
    if (caption)
        std::snprintf(caption, size, "%s", t ? *t->caption : "");
    return t ? 1 : 0;
}

int CKestaWiFiWizPage::getInitSubTabs(int* setupId, int* statusId)
{
    if (setupId)
        *setupId = -1;
    int id = 102;
    if (m_pWiFi && m_pWiFi->isAbleNetDisconnect())
        id = 106;
    else if (m_pWiFi && m_pWiFi->isAbleWiFiDisconnectAP())
        id = 104;
    if (statusId)
        *statusId = id;
    return 0;
}

CKestaIpTools_Base* CKestaWiFiWizPage::allocStatusUI(int id, int mode)
{
    switch (id) {
    case 102: return new CKestaWiFiWiz_Scan("Scan", m_iPortID);
    case 104: return new CKestaWiFiWiz_Connect("Connect", m_iPortID, mode);
    case 106: return new CKestaWiFiWiz_Network("Network", m_iPortID, mode);
    default: return nullptr;
    }
}

int CKestaWiFiWizPage::onTabChangeNotify(int id, int index)
{
    if (id == getTestTabID())
        return -1;
    const STab* t = kestaRowById(kTabs, id);
    const bool associated = m_pWiFi && m_pWiFi->isWiFiAPConnected();
    const bool up = m_pWiFi && m_pWiFi->isNetConnected();
    ENeeds missing = None;
    if (t && t->needs >= AP && !associated)
        missing = AP;
    else if (t && t->needs >= IP && !up)
        missing = IP;
    for (const SNeed& n : kNeeds)
        if (missing != None && n.needs == missing) {
            popInfoDialog(30072, g_strInformation, *n.text, 0, 2, this, 0x20, 0);
            return -1;
        }
    return CKestaIpToolsPage::onTabChangeNotify(id, index);
}

int CKestaWiFiWizPage::switchToTab(int id, int mode)
{
    const int current = getTestTabID();
    if (current == id)
        return 0;
    if (current)
        deleteTab(current);
    createStatusUI(id, mode);
    setCurTabById(id);
    return 1;
}

int CKestaWiFiWizPage::switchToScanResults()
{
    switchToTab(102, 1);
    if (CKestaIpTools_Base* tab = getTestTab(); tab && getTestTabID() == 102)
        tab->switchToResultTab();
    return 0;
}

int CKestaWiFiWizPage::switchToAPTab(int mode)
{
    switchToTab(104, mode);
    if (mode == 1)
        if (CKestaIpTools_Base* tab = getTestTab(); tab && getTestTabID() == 104)
            tab->switchToResultTab();
    return 0;
}

int CKestaWiFiWizPage::switchToNetStatus()
{
    switchToTab(106, 1);
    if (CKestaIpTools_Base* tab = getTestTab(); tab && getTestTabID() == 106)
        tab->switchToResultTab();
    return 0;
}

// ---- tool box ----

CToolBox* CKestaWiFiWizPage::allocToolBox()
{
    return new CKestaWiFiWiztlBox("WiFiWiz toolbox", this);
}

int CKestaWiFiWizPage::isAbleStartScan()
{
    return getChild(102) && m_pWiFi && m_pWiFi->isAbleWiFiScanStart() ? 1 : 0;
}

int CKestaWiFiWizPage::isAbleStopScan()
{
    return getChild(102) && m_pWiFi && m_pWiFi->isAbleWiFiScanStop() ? 1 : 0;
}

int CKestaWiFiWizPage::isAbleConnectAP()
{
    return m_pWiFi && m_pWiFi->isAbleWiFiConnectAP() ? 1 : 0;
}

int CKestaWiFiWizPage::isAbleDisconnectAP()
{
    return m_pWiFi && m_pWiFi->isAbleWiFiDisconnectAP() ? 1 : 0;
}

int CKestaWiFiWizPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    for (const SCommand& c : kCommands)
        if (c.id == id) {
            if (code == 0)
                (this->*c.action)();
            return 0;
        }
    return CKestaIpToolsPage::onCommand(id, code, sender);
}

int CKestaWiFiWizPage::sendScan(int on)
{
    switchToScanResults();
    unsigned char* setup = m_pWiFi ? m_pWiFi->getScanSetupPtr() : nullptr;
    if (!setup)
        return 0;
    stIPC_WIFISCAN_setup command;
    std::memcpy(command.wire, setup, sizeof command.wire);
    command.set_scan_switch(on);
    // The reports belong to the client: the frame is the reply window and
    // routes them there.
    sendTestCommand(10210, m_iPortID, command.wire, static_cast<int>(sizeof command.wire), g_pQUORMainFrame);
    return 0;
}

int CKestaWiFiWizPage::startWiFiScan()
{
    return sendScan(1);
}

int CKestaWiFiWizPage::stopWiFiScan()
{
    return sendScan(0);
}

int CKestaWiFiWizPage::connectAP()
{
    auto* setup = m_pWiFi ? reinterpret_cast<stIPC_WIFICONN_setup*>(m_pWiFi->getWiFiSetupPtr()) : nullptr;
    if (!setup)
        return 0;
    if (setup->essid().empty()) {
        modalInfoDialog(30072, g_strInformation, kWiFiSelectAP, MB_OK, 0, this, 0x20, 0);
        return 0;
    }
    if (setup->with_enc() && setup->enckey().empty()) {
        switchToAPTab(2);
        return 0;
    }
    switchToAPTab(1);
    m_pWiFi->connectAP();
    return 0;
}

int CKestaWiFiWizPage::disconnectAP()
{
    switchToAPTab(1);
    if (m_pWiFi)
        m_pWiFi->disconnectAP();
    return 0;
}

// ---- upkeep ----

int CKestaWiFiWizPage::isNeedMaintain(int port, int type, int* value)
{
    if (CKestaIpToolsPage::isNeedMaintain(port, type, value))
        return 1;
    if (port != m_iPortID || (type != 20210 && type != 20211))
        return 0;
    if (value)
        *value = 0;
    return 1;
}

int CKestaWiFiWizPage::onMaintain(int code)
{
    CKestaIpToolsPage::onMaintain(code);
    // A ping never outlives the association.
    if (m_pWiFi && m_pWiFi->isAbleWiFiConnectAP())
        stopIPTest();
    return 0;
}

int CKestaWiFiWizPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        std::snprintf(buf, size, ">%s->%s->%s", g_strKestaHome, g_strMenuEntry_Tools, g_strWiFiWiz);
    return 1;
}
