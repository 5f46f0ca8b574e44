#include "platform-ui/shell/pages/KestaBacklightTabs.h"

#include "gui/framework/CTrackBar.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/KestaRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <utility>

namespace {

constexpr DWORD kNoteStyle = 0x8004000;
constexpr DWORD kLabelStyle = 0x8000000;
constexpr DWORD kCheckStyle = 0x8000010;
constexpr DWORD kComboStyle = 0x8000000;
constexpr DWORD kBarStyle = 0x8000002;
constexpr DWORD kBarExStyle = 32;

// The idle-time lists: value in seconds and its text.
const _QUORCTRL_COMBOBOXITEM* batteryTimes(int* count)
{
    static _QUORCTRL_COMBOBOXITEM items[7];
    const char* const texts[] = {g_strTurnOffBackLightSec10, g_strTurnOffBackLightSec30, g_strTurnOffBackLightMin1,
                                 g_strTurnOffBackLightMin2,  g_strTurnOffBackLightMin3,  g_strTurnOffBackLightMin4,
                                 g_strTurnOffBackLightMin5};
    const int seconds[] = {10, 30, 60, 120, 180, 240, 300};
    for (int i = 0; i < 7; ++i)
        items[i] = {seconds[i], texts[i]};
    *count = 7;
    return items;
}

const _QUORCTRL_COMBOBOXITEM* acTimes(int* count)
{
    static _QUORCTRL_COMBOBOXITEM items[10];
    const char* const texts[] = {g_strACTurnOffBackLightMin1, g_strACTurnOffBackLightMin2, g_strACTurnOffBackLightMin3,
                                 g_strACTurnOffBackLightMin4, g_strACTurnOffBackLightMin5, g_strACTurnOffBackLightMin6,
                                 g_strACTurnOffBackLightMin7, g_strACTurnOffBackLightMin8, g_strACTurnOffBackLightMin9,
                                 g_strACTurnOffBackLightMin10};
    for (int i = 0; i < 10; ++i)
        items[i] = {60 * (i + 1), texts[i]};
    *count = 10;
    return items;
}

int clientWidth(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    return rc.right - rc.left;
}

}  // namespace

// ---- idle-time tabs ----

CBacklightOffTab::CBacklightOffTab(const char* caption, stKesta_global_setting* record, int firstWord)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pSetting(record), m_iFirstWord(firstWord)
{
}

int32_t* CBacklightOffTab::onWord() const
{
    if (!m_pSetting)
        return nullptr;
    stKesta_screen_setting& s = m_pSetting->screen_setting;
    return m_iFirstWord == 0 ? &s.bl_off_battery_on : &s.bl_off_AC_on;
}

int32_t* CBacklightOffTab::timeWord() const
{
    if (!m_pSetting)
        return nullptr;
    stKesta_screen_setting& s = m_pSetting->screen_setting;
    return m_iFirstWord == 0 ? &s.bl_off_battery_time : &s.bl_off_AC_time;
}

int CBacklightOffTab::onInitChild()
{
    CTabControl::onInitChild();
    int32_t* on = onWord();
    int32_t* time = timeWord();
    if (!on)
        return 0;
    setChildChecked(101, *on ? 1 : 0);
    // A stored time the list does not hold selects nothing.
    CKestaRowTable::selectById(this, 102, *time);
    enableChildWindow(102, *on ? 1 : 0);
    enableChildWindow(103, *on ? 1 : 0);
    return 0;
}

int CBacklightOffTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    int32_t* on = onWord();
    int32_t* time = timeWord();
    if (id == 101 && code == 0) {
        if (on)
            *on = *on ? 0 : 1;
    } else if (id == 102) {
        if (time)
            *time = static_cast<int>(code);
    } else {
        return CTabControl::onCommand(id, code, sender);
    }
    onInitChild();
    return 0;
}

int CBatterySetTab::onCreateChild()
{
    const int w = clientWidth(this);
    const int r = g_stUIScheme.rowHeight;
    int n = 0;
    const _QUORCTRL_COMBOBOXITEM* items = batteryTimes(&n);
    // The warning comes first in the table; the rows below it start at index 1.
    const _QUOR_CTRLDATA rows[] = {
        {"quorstatic", kNoteStyle, 30, 30, w - 3 * r, 2 * r, 0, g_strBatteryInfoText1, nullptr, nullptr, 0, nullptr},
        {"quorstatic", kLabelStyle, 30, 90, 400, r, 0, g_strBatteryInfoText2, nullptr, nullptr, 0, nullptr},
        {"vcheckbox", kCheckStyle, 30, 130, 400, r, 101, g_strBatteryInfoText3, nullptr, nullptr, 0, nullptr},
        {"vcombobox", kComboStyle, 30, 170, 150, r, 102, "", g_strTurnOffBacklight, nullptr, n,
         const_cast<_QUORCTRL_COMBOBOXITEM*>(items)},
        {"quorstatic", kNoteStyle, 30, 210, w - 3 * r, 2 * r, 103, g_strBatteryInfoText4, nullptr, nullptr, 0, nullptr},
    };
    initControls(1, 5, rows);
    return CTabControl::onCreateChild();
}

int CAcPowerSetTab::onCreateChild()
{
    const int w = clientWidth(this);
    const int r = g_stUIScheme.rowHeight;
    int n = 0;
    const _QUORCTRL_COMBOBOXITEM* items = acTimes(&n);
    const _QUOR_CTRLDATA rows[] = {
        {"quorstatic", kLabelStyle, 30, 30, 400, r, 0, g_strACPowerInfo, nullptr, nullptr, 0, nullptr},
        {"vcheckbox", kCheckStyle, 30, 90, 400, r, 101, g_strBatteryInfoText3, nullptr, nullptr, 0, nullptr},
        {"vcombobox", kComboStyle, 30, 130, 150, r, 102, "", g_strTurnOffBacklight, nullptr, n,
         const_cast<_QUORCTRL_COMBOBOXITEM*>(items)},
        {"quorstatic", kNoteStyle, 30, 170, w - 3 * r, 2 * r, 103, g_strBatteryInfoText4, nullptr, nullptr, 0, nullptr},
    };
    initControls(1, 4, rows);
    return CTabControl::onCreateChild();
}

// ---- brightness ----

CBrightSetTab::CBrightSetTab(const char* caption, stKesta_global_setting* record)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pSetting(record)
{
}

int CBrightSetTab::onCreateChild()
{
    const _QUOR_CTRLDATA rows[] = {
        {"quorstatic", kLabelStyle, 50, 30, 400, 20, 0, g_strBrightnessLevel, nullptr, nullptr, 0, nullptr},
        {"quorstatic", kLabelStyle, 200, 90, 150, 20, 0, g_strBrightnessLevelBattery, nullptr, nullptr, 0, nullptr},
        {"quorstatic", kLabelStyle, 228, 312, 28, 20, 71, "", nullptr, nullptr, 0, nullptr},
        {"quorstatic", kLabelStyle, 360, 90, 150, 20, 0, g_strBrightnessLevelAc, nullptr, nullptr, 0, nullptr},
        {"quorstatic", kLabelStyle, 378, 312, 28, 20, 72, "", nullptr, nullptr, 0, nullptr},
    };
    initControls(1, 5, rows);
    CTabControl::onCreateChild();
    for (const auto& bar : {std::pair<int, int>{73, 220}, std::pair<int, int>{74, 370}}) {
        auto* track = new CTrackBar("", LEVEL_LOW, LEVEL_HIGH);
        if (track->createWindow(bar.second, 130, 28, 180, bar.first, this, kBarStyle, kBarExStyle) != 0)
            delete track;
    }
    return 0;
}

int CBrightSetTab::onInitChild()
{
    CTabControl::onInitChild();
    if (!m_pSetting)
        return 0;
    const stKesta_screen_setting& s = m_pSetting->screen_setting;
    char text[16];
    for (const auto& row : {std::pair<int, int>{73, s.br_level_battery}, std::pair<int, int>{74, s.br_level_AC}}) {
        if (auto* bar = dynamic_cast<CTrackBar*>(getChild(row.first)))
            bar->setPos(row.second);
        std::snprintf(text, sizeof text, "%d", row.second);
        setChildCaption(row.first - 2, text);
    }
    return 0;
}

int CBrightSetTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id != 73 && id != 74)
        return CTabControl::onCommand(id, code, sender);
    const int level = static_cast<int>(code);
    // The bar only moves within its range; anything else is not a position.
    if (m_pSetting && level >= LEVEL_LOW && level <= LEVEL_HIGH) {
        if (id == 73)
            m_pSetting->screen_setting.br_level_battery = level;
        else
            m_pSetting->screen_setting.br_level_AC = level;
    }
    onInitChild();
    if (CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame)
        frame->updateBLCtrl();
    return 0;
}
