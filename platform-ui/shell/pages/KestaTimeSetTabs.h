// The date page's tabs. Each keeps what the user edits apart from the clock:
// while not edited every answer of the daemon overwrites what is shown; the
// first change stops that until "Apply" was sent and an answer carries the
// set word back. A lock flag of the global settings makes a tab read-only.
#pragma once

#include "gui/framework/CComboBox.h"
#include "gui/framework/CTabControl.h"
#include "platform-ui/shell/pages/KestaDateTimeRecord.h"

#include <vector>

class CKestaSetDateTimePage;
struct stKesta_global_setting;

class CTimeSetBaseTab : public CTabControl {
public:
    static constexpr int IDC_APPLY_TOD = 1001;
    static constexpr int IDC_APPLY_TZ = 1002;
    static constexpr int IDC_CLOCK = 1011;
    static constexpr int IDC_APPLY_SPEC1 = 1051;
    static constexpr int IDC_APPLY_SPEC2 = 1052;
    // The lock flags' bytes in the global settings (read only, never written).
    static constexpr int LOCK_TOD_AT = 208;
    static constexpr int LOCK_TZ_AT = 212;

    CTimeSetBaseTab(const char* caption, CKestaSetDateTimePage* page);

    // ---- in slot order ----
    virtual int isAble_ApplyToD() { return 0; }
    virtual int isAble_ApplyTZ() { return 0; }
    virtual int isAble_ApplySpec(int) { return 0; }

    int resetToolBox(int which);
    // A lock flag of the record; 0 without one.
    int isLocked(int at) const;

protected:
    stKesta_global_setting* m_pSetting;
    CKestaSetDateTimePage* m_pPage;
};

// Month 51, day 52, year 53, hour 54, minute 55, second 56; 57 the lock text.
class CDateTimeSetTab : public CTimeSetBaseTab {
public:
    CDateTimeSetTab(const char* caption, CKestaSetDateTimePage* page);

    int onCreateChild() override;
    int onInitChild() override;
    int onTestReport(int type, int port, void* data, int size) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isAble_ApplyToD() override;

    virtual int onCreateChild_more(int) { return 0; }

    int haveTime() const { return m_bHaveTime; }
    int edited() const { return m_bEdited; }
    int applySent() const { return m_bApplySent; }
    const SKestaDateTime& edit() const { return m_tmEdit; }

private:
    // The fields as shown (-1: to be shown again).
    void showField(int id, int value, const char* format, int* shown);

    int m_bHaveTime = 0;
    int m_bEdited = 0;
    int m_bApplySent = 0;
    SKestaDateTime m_tmEdit;
    int m_shown[6] = {-1, -1, -1, -1, -1, -1};
    int m_iLockShown = -1;
};

// The zone list whose drop-down is a 400 x 300 list of its own.
class CComboBox_TimeZone : public CComboBox {
public:
    CComboBox_TimeZone(const char* caption, int count, const _QUORCTRL_COMBOBOXITEM* items)
        : CComboBox(caption, nullptr, count, items, nullptr, nullptr, nullptr, nullptr)
    {
    }
    int showDropDown(int show) override;
};

// The zone list 101 and the lock text 102, the map under them.
class CTimeZoneSetTab : public CTimeSetBaseTab {
public:
    CTimeZoneSetTab(const char* caption, CKestaSetDateTimePage* page);

    int onCreateChild() override;
    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onTestReport(int type, int port, void* data, int size) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isAble_ApplyTZ() override;

    const char* zoneName() const { return m_szZone; }
    int edited() const { return m_bEdited; }
    int applySent() const { return m_bApplySent; }

private:
    int m_bEdited = 0;
    int m_bApplySent = 0;
    char m_szZone[SKestaDateTime::ZONE_SIZE] = {};
    std::vector<_QUORCTRL_COMBOBOXITEM> m_items;
};
