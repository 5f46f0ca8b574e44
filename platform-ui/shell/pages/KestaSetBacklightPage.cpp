#include "platform-ui/shell/pages/KestaSetBacklightPage.h"

#include "client/KestaClient.h"
#include "platform-ui/shell/pages/KestaBacklightTabs.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr DWORD kTabStyle = 0x8000000;

const _QUORCTRL_TABCONTROLITEM* tabItems()
{
    static _QUORCTRL_TABCONTROLITEM tabs[3];
    tabs[0] = {CKestaSetBacklightPage::TAB_BATTERY, g_strBatteryPower, 0};
    tabs[1] = {CKestaSetBacklightPage::TAB_AC, g_strACPower, 0};
    tabs[2] = {CKestaSetBacklightPage::TAB_BRIGHTNESS, g_strBrightness, 0};
    return tabs;
}

}  // namespace

CKestaSetBacklightPage::CKestaSetBacklightPage(const char* caption, int fromSettings)
    : CMainPage(caption, 3, tabItems()), m_iFromSettings(fromSettings)
{
    m_pSetting = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
}

int CKestaSetBacklightPage::getTopNavigationText(char* buf, size_t size)
{
    if (!buf)
        return 1;
    if (m_iFromSettings)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Settings,
                      g_strSet_Backlight);
    else
        std::snprintf(buf, size, ">%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Backlight);
    return 1;
}

int CKestaSetBacklightPage::onCreateChild()
{
    createBatteryUI();
    setCurTabById(TAB_BATTERY);
    return CMainPage::onCreateChild();
}

int CKestaSetBacklightPage::onTabChangeNotify(int id, int index)
{
    int current = -1, currentIndex = -1;
    getCurTab(&current, &currentIndex);
    if (current == id && getChild(id))
        return 0;
    if (current > 0)
        deleteChildWindow(current);
    int rc = -1;
    if (id == TAB_BATTERY)
        rc = createBatteryUI();
    else if (id == TAB_AC)
        rc = createAcPowerUI();
    else if (id == TAB_BRIGHTNESS)
        rc = createBrightnessUI();
    if (rc == 0)
        setCurTabByIndex(index);
    return 0;
}

int CKestaSetBacklightPage::placeTab(CWnd* tab, int id)
{
    return placeChild(tab, id, kTabStyle);
}

int CKestaSetBacklightPage::createBatteryUI()
{
    deleteBatteryUI();
    return placeTab(new CBatterySetTab(g_strBatteryPower, m_pSetting), TAB_BATTERY);
}

int CKestaSetBacklightPage::deleteBatteryUI()
{
    return deleteChildWindow(TAB_BATTERY);
}

int CKestaSetBacklightPage::createAcPowerUI()
{
    deleteAcPowerUI();
    return placeTab(new CAcPowerSetTab(g_strACPower, m_pSetting), TAB_AC);
}

int CKestaSetBacklightPage::deleteAcPowerUI()
{
    return deleteChildWindow(TAB_AC);
}

int CKestaSetBacklightPage::createBrightnessUI()
{
    deleteBrightnessUI();
    return placeTab(new CBrightSetTab(g_strBrightness, m_pSetting), TAB_BRIGHTNESS);
}

int CKestaSetBacklightPage::deleteBrightnessUI()
{
    return deleteChildWindow(TAB_BRIGHTNESS);
}
