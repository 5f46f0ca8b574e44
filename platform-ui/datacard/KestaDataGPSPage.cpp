#include "platform-ui/datacard/KestaDataGPSPage.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/datacard/KestaDCardGPSToolBox.h"
#include "platform-ui/datacard/KestaDCardGPS_Setup.h"
#include "platform-ui/datacard/KestaDCardGPS_Status.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <initializer_list>
#include <new>

int32_t CKestaDataGPSPage::m_iUiSubTab = CKestaDataGPSPage::IDT_STATUS;

CKestaDataGPSPage::CKestaDataGPSPage(const char* name)
    : CMainPage(name, 1, std::initializer_list<_QUORCTRL_TABCONTROLITEM>{{IDT_STATUS, g_strDGPSStatus, -1}}.begin())
{
}

int CKestaDataGPSPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        std::snprintf(buf, size, "%s -> %s -> %s", g_strKestaHome, g_strKestaAdvancedTools, g_strDGPSNavPage);
    return 1;
}

int CKestaDataGPSPage::isNeedMaintain(int, int type, int* value)
{
    const bool need = type == DATACARD_REPORT;
    if (value)
        *value = need ? 0 : -1;
    return need ? 1 : 0;
}

CToolBox* CKestaDataGPSPage::allocToolBox()
{
    return new (std::nothrow) CKestaDCardGPSToolBox(g_strMenuEntry_Tools, this);
}

CKestaDCardGPS_Base* CKestaDataGPSPage::allocSetupTab()
{
    return new (std::nothrow) CKestaDCardGPS_Setup("Setup");
}

CKestaDCardGPS_Base* CKestaDataGPSPage::allocStatusTab()
{
    return new (std::nothrow) CKestaDCardGPS_Status("Status", PORT_ID);
}

CWnd* CKestaDataGPSPage::getSubTab()
{
    if (CWnd* setup = getChild(IDT_SETUP))
        return setup;
    return getChild(IDT_STATUS);
}

int CKestaDataGPSPage::createTab(int id, CKestaDCardGPS_Base* tab)
{
    m_iUiSubTab = id;
    if (!tab) {
        quorlog(0, "alloc control data for tab %d failed!", id);
        return 0;
    }
    placeChild(tab, id);
    return 0;
}

int CKestaDataGPSPage::createSetupUI()
{
    deleteSetupUI();
    return createTab(IDT_SETUP, allocSetupTab());
}

int CKestaDataGPSPage::createStatusUI()
{
    deleteStatusUI();
    return createTab(IDT_STATUS, allocStatusTab());
}

int CKestaDataGPSPage::deleteSetupUI()
{
    if (getChild(IDT_SETUP))
        deleteChildWindow(IDT_SETUP);
    return 0;
}

int CKestaDataGPSPage::deleteStatusUI()
{
    if (getChild(IDT_STATUS))
        deleteChildWindow(IDT_STATUS);
    return 0;
}

int CKestaDataGPSPage::onCreateChild()
{
    CMainPage::onCreateChild();
    if (m_iUiSubTab == IDT_STATUS)
        createStatusUI();
    else
        createSetupUI();
    setCurTabById(m_iUiSubTab);
    return 0;
}

int CKestaDataGPSPage::onTabChangeNotify(int id, int)
{
    const int current = getChild(IDT_SETUP) ? IDT_SETUP : getChild(IDT_STATUS) ? IDT_STATUS : 0;
    if (id == current)
        return 0;
    if (current == IDT_SETUP)
        deleteSetupUI();
    else if (current == IDT_STATUS)
        deleteStatusUI();
    if (id == IDT_SETUP)
        createSetupUI();
    else if (id == IDT_STATUS)
        createStatusUI();
    else
        m_iUiSubTab = -1;
    setCurTabById(m_iUiSubTab);
    resetToolBox(-1);
    return 0;
}

int CKestaDataGPSPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == CKestaDCardGPSToolBox::IDC_DIALUP && code == 0) {
        const int32_t port = PORT_ID;
        gotoPage(IP_TOOLS_PAGE, &port, sizeof port, 1, 0, 0);
    }
    return 0;
}

int CKestaDataGPSPage::onMaintain(int)
{
    if (CWnd* tab = getSubTab())
        postWndMessage(tab, MSG_MAINTAIN, 0, 0);
    resetToolBox(-1);
    return 0;
}

int CKestaDataGPSPage::doSendDgpsDial(int port, CWnd* reply)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    if (!net || !net->getNetSetupPtr(nullptr))
        return 0;
    net->netConnect(1, reply);
    return 1;
}
