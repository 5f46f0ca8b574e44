#include "platform-ui/shell/panel/LumoSummaryInfoPage.h"

#include "client/KestaClientOBJ_LumoPanel.h"
#include "gui/framework/CStatic.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

CLumoAppInfoCtrl::CLumoAppInfoCtrl(const char* title, int appNumber)
    : CTabControl(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iAppNumber(appNumber),
      m_iBaseID(appNumber * 100)
{
    std::snprintf(m_szTitle, sizeof m_szTitle, "%s", title ? title : "");
}

int CLumoAppInfoCtrl::onCreatePrepare()
{
    const int ret = CTabControl::onCreatePrepare();
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    m_pFirst = panel ? panel->findSubOBJ_PortSet(m_iAppNumber, nullptr) : nullptr;
    m_pSecond = m_pFirst ? panel->findSubOBJ_PortSet(m_iAppNumber, m_pFirst) : nullptr;
    return ret;
}

int CLumoAppInfoCtrl::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* label = new CStatic(m_szTitle, nullptr);
    label->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_iBaseID + 1, this, WS_VISIBLE, 0);
    return 0;
}

CLumoSummaryInfoPage::CLumoSummaryInfoPage(const char* name)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
}

CWnd* CLumoSummaryInfoPage::allocAppInfoWnd(const char* title, int appNumber, DWORD*, DWORD*, RECT*)
{
    return new CLumoAppInfoCtrl(title, appNumber);
}

int CLumoSummaryInfoPage::onCreateChild()
{
    const int n = getAppNumber();
    if (n <= 0)
        return 0;
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int h = client.bottom - client.top;
    for (int a = 1; a <= n; ++a) {
        RECT rc{client.left, client.top + (a - 1) * h / n, client.right, client.top + a * h / n};
        char title[128];
        std::snprintf(title, sizeof title, "%s %d", g_strLumoCFG_TestApp, a);
        DWORD style = WS_VISIBLE, exStyle = 0;
        CWnd* row = allocAppInfoWnd(title, a, &style, &exStyle, &rc);
        if (row)
            row->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 200 + a, this, style, exStyle);
    }
    return 0;
}
