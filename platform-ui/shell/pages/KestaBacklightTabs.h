// The backlight page's tabs. The idle-time tabs edit words 0 and 1 (battery)
// or 2 and 3 (AC) of the screen settings; the brightness tab words 4 and 5,
// applied at once through the frame. A null record: nothing shown or kept.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

struct stKesta_global_setting;

// Shared by the battery and AC tabs: check box 101 (turn off when idle),
// list 102 (the idle time) and note 103, enabled only while 101 is set.
class CBacklightOffTab : public CTabControl {
public:
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

protected:
    CBacklightOffTab(const char* caption, stKesta_global_setting* record, int firstWord);
    // The tab's two words; null without a record.
    int32_t* onWord() const;
    int32_t* timeWord() const;

    stKesta_global_setting* m_pSetting;
    int m_iFirstWord;
};

class CBatterySetTab : public CBacklightOffTab {
public:
    CBatterySetTab(const char* caption, stKesta_global_setting* record) : CBacklightOffTab(caption, record, 0) {}
    int onCreateChild() override;
};

class CAcPowerSetTab : public CBacklightOffTab {
public:
    CAcPowerSetTab(const char* caption, stKesta_global_setting* record) : CBacklightOffTab(caption, record, 2) {}
    int onCreateChild() override;
};

// Track bars 73 (battery) and 74 (AC), 1 to 63, their levels in 71 and 72.
class CBrightSetTab : public CTabControl {
public:
    static constexpr int LEVEL_LOW = 1;
    static constexpr int LEVEL_HIGH = 63;

    CBrightSetTab(const char* caption, stKesta_global_setting* record);
    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    stKesta_global_setting* m_pSetting;
};
