// CKestaSetBacklightPage: the backlight page (32103): when the backlight
// turns itself off on battery and on AC, and how bright it is, one tab each,
// editing the screen part of the global settings in place.
#pragma once

#include "gui/framework/CMainPage.h"

struct stKesta_global_setting;

class CKestaSetBacklightPage : public CMainPage {
public:
    static constexpr int TAB_BATTERY = 101;
    static constexpr int TAB_AC = 102;
    static constexpr int TAB_BRIGHTNESS = 103;

    // fromSettings: opened from the settings list.
    CKestaSetBacklightPage(const char* caption, int fromSettings);

    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return m_iFromSettings ? 32101 : 32103; }
    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;

    // ---- in slot order; the creates 0 or -1 (not allocated) ----
    virtual int createBatteryUI();
    virtual int deleteBatteryUI();
    virtual int createAcPowerUI();
    virtual int deleteAcPowerUI();
    virtual int createBrightnessUI();
    virtual int deleteBrightnessUI();

    stKesta_global_setting* record() const { return m_pSetting; }

private:
    int placeTab(CWnd* tab, int id);

    int m_iFromSettings;
    stKesta_global_setting* m_pSetting = nullptr;
};
