// The Net Wiz page.
#include "platform-ui/iptools/KestaDarAdaPage.h"

#include "base/qolog.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/iptools/KestaDarAdaBox.h"
#include "platform-ui/iptools/KestaDarAda_Discovery.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <initializer_list>
#include <new>

namespace {

constexpr int kDiscoveryReport = 20120;

// Filled when a page is made: the texts are the loaded language's.
_QUORCTRL_TABCONTROLITEM g_stDarAdaTabs[2];

const _QUORCTRL_TABCONTROLITEM* darAdaTabs()
{
    g_stDarAdaTabs[0] = {CKestaDarAdaPage::IDC_CABLETEST, g_strDarAdaCableTest, -1};
    g_stDarAdaTabs[1] = {CKestaDarAdaPage::IDC_DISCOVERY, g_strDarAdaDiscovery, -1};
    return g_stDarAdaTabs;
}

}  // namespace

CKestaDarAdaPage::CKestaDarAdaPage(const char* name, int port) : CMainPage(name, 2, darAdaTabs()), m_iPortID(port) {}

int CKestaDarAdaPage::onCreateChild()
{
    quorlog(2, "start ...");
    CMainPage::onCreateChild();
    if (!isWithCableTest())
        delTabById(IDC_CABLETEST);
    updateWindow(1);
    createDiscoveryUI();
    setCurTabById(IDC_DISCOVERY);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaDarAdaPage::createDiscoveryUI()
{
    deleteDiscoveryUI();
    return placeChild(new (std::nothrow) CKestaDarAda_Discovery(g_strDarAdaDiscovery, m_iPortID), IDC_DISCOVERY);
}

int CKestaDarAdaPage::deleteDiscoveryUI()
{
    return deleteChildWindow(IDC_DISCOVERY);
}

CKestaIpTools_Base* CKestaDarAdaPage::getTestTab()
{
    for (int id : {IDC_DISCOVERY, IDC_CABLETEST})
        if (auto* tab = dynamic_cast<CKestaIpTools_Base*>(getChild(id)))
            return tab;
    return nullptr;
}

int CKestaDarAdaPage::startDarAdaTest()
{
    CKestaIpTools_Base* tab = getTestTab();
    if (!tab)
        return -1;
    tab->switchToResultTab();
    return tab->startTest();
}

int CKestaDarAdaPage::stopDarAdaTest()
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->stopTest() : -1;
}

int CKestaDarAdaPage::onMaintain(int arg)
{
    if (CKestaIpTools_Base* tab = getTestTab())
        postWndMessage(tab, MSG_MAINTAIN, 0, arg);
    resetToolBox(-1);
    return 0;
}

int CKestaDarAdaPage::onPopupClosed(int id, int result)
{
    if (id == CMainFrame::IDD_UILIB_CLOSEPAGE && result == IDYES)
        continueClosePage(1);
    return 0;
}

int CKestaDarAdaPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    if (id == CMD_START)
        startDarAdaTest();
    else if (id == CMD_STOP)
        stopDarAdaTest();
    return 0;
}

int CKestaDarAdaPage::onClose()
{
    if (CKestaIpTools_Base* tab = getTestTab())
        sendWndMessage(tab, MSG_CLOSE, 0, 0);
    return 0;
}

int CKestaDarAdaPage::onTabChangeNotify(int id, int index)
{
    CKestaIpTools_Base* tab = getTestTab();
    const int current = tab ? tab->getID() : 0;
    if (id == current)
        return 0;
    if (current == IDC_DISCOVERY)
        deleteDiscoveryUI();
    else if (current == IDC_CABLETEST)
        deleteCableTestUI(IDC_CABLETEST);
    if (id == IDC_DISCOVERY)
        createDiscoveryUI();
    else if (id == IDC_CABLETEST)
        createCableTestUI(IDC_CABLETEST);
    if (id == IDC_DISCOVERY || id == IDC_CABLETEST)
        setCurTabById(id);
    else
        setCurTabByIndex(-1);
    (void)index;
    if (CMainFrame* frame = AfxGetMainFrame())
        if (CToolBox* box = frame->getToolBox())
            box->resetContent(-1);
    return 0;
}

int CKestaDarAdaPage::isAbleClose(int force)
{
    CKestaIpTools_Base* tab = getTestTab();
    const int able = tab ? tab->isAbleClose(force) : 1;
    if (!able && !force)
        popCloseDialog();
    return able;
}

int CKestaDarAdaPage::isNeedMaintain(int portId, int reportType, int* arg)
{
    const bool mine = reportType == kDiscoveryReport && portId == m_iPortID;
    if (arg)
        *arg = mine ? 0 : -1;
    return mine ? 1 : 0;
}

const char* CKestaDarAdaPage::getCloseTitle()
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->getCloseTitle() : nullptr;
}

const char* CKestaDarAdaPage::getCloseInfo()
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->getCloseInfo() : nullptr;
}

int CKestaDarAdaPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        std::snprintf(buf, size, ">%s->%s->%s", g_strKestaHome, g_strMenuEntry_Tools, g_strNetWiz);
    return 1;
}

CToolBox* CKestaDarAdaPage::allocToolBox()
{
    return new (std::nothrow) CKestaDarAdaBox("DarAda toolbox", this);
}

CStoreOBJ_base* CKestaDarAdaPage::getSavingOBJ(char* name, size_t size)
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->getSavingOBJ(name, size) : nullptr;
}

int CKestaDarAdaPage::saveResultBegin(CStoreOBJ_base* store, const char* name)
{
    CMainPage::saveResultBegin(store, name);
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->saveResultBegin(store, name) : -1;
}

int CKestaDarAdaPage::saveResultEnd(CStoreOBJ_base* store, const char* name, int result)
{
    CKestaIpTools_Base* tab = getTestTab();
    return tab ? tab->saveResultEnd(store, name, result) : -1;
}
