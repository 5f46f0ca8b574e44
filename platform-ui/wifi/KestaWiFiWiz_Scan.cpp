#include "platform-ui/wifi/KestaWiFiWiz_Scan.h"

#include "client/KestaNetClient_wifi.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaTabViews.h"
#include "platform-ui/wifi/KestaWiFiwiz_ScanResult.h"
#include "platform-ui/wifi/KestaWiFiwiz_ScanSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

const _QUORCTRL_TABCONTROLITEM kSubTabs[] = {
    {CKestaWiFiWiz_Scan::IDC_SETUP, "Setup", -1},
    {CKestaWiFiWiz_Scan::IDC_RESULT, "AP List", -1},
};

int place(CWnd* parent, CWnd* view, int id, int bottomMargin)
{
    return parent->placeChild(view, id, WS_VISIBLE, bottomMargin);
}

}  // namespace

CKestaWiFiWiz_Scan::CKestaWiFiWiz_Scan(const char* name, int port)
    : CKestaIpTools_Base(name, port, 2, kSubTabs), m_pWiFi(dynamic_cast<CKestaNetClient_wifi*>(getNetClient()))
{
}

int CKestaWiFiWiz_Scan::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    createSetupUI();
    setCurTabByIndex(0);
    return 0;
}

int CKestaWiFiWiz_Scan::createSetupUI()
{
    deleteSetupUI();
    return place(this, new (std::nothrow) CKestaWiFiwiz_ScanSetup(g_strIPTLTabSetup, m_iPortID), IDC_SETUP,
                 g_stUIScheme.rowGap);
}

int CKestaWiFiWiz_Scan::deleteSetupUI()
{
    return getChild(IDC_SETUP) ? deleteChildWindow(IDC_SETUP) : 0;
}

int CKestaWiFiWiz_Scan::createResultUI()
{
    deleteResultUI();
    return place(this, new (std::nothrow) CKestaWiFiwiz_ScanResult(g_strWiFiApList, m_iPortID), IDC_RESULT, 0);
}

int CKestaWiFiWiz_Scan::deleteResultUI()
{
    return getChild(IDC_RESULT) ? deleteChildWindow(IDC_RESULT) : 0;
}

int CKestaWiFiWiz_Scan::onTabChangeNotify(int id, int index)
{
    using Tab = CKestaWiFiWiz_Scan;
    static const SKestaTabView<Tab> kViews[] = {
        {IDC_SETUP, &Tab::createSetupUI, &Tab::deleteSetupUI},
        {IDC_RESULT, &Tab::createResultUI, &Tab::deleteResultUI},
    };
    return kestaChangeView(*this, id, index, kViews);
}

int CKestaWiFiWiz_Scan::switchToResultTab()
{
    deleteSetupUI();
    createResultUI();
    setCurTabById(IDC_RESULT);
    return 0;
}

int CKestaWiFiWiz_Scan::updateResults()
{
    for (int id : {IDC_SETUP, IDC_RESULT})
        if (CWnd* view = getChild(id))
            postWndMessage(view, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaWiFiWiz_Scan::onMaintain(int)
{
    return updateResults();
}
