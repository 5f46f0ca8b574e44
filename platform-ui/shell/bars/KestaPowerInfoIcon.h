// CKestaPowerInfoIcon: the battery icon, one of twelve images from the power
// source and the charge level (odd rows: running on the battery).
#pragma once

#include "platform-ui/shell/bars/KestaTopbarIcon.h"

struct stIPC_powerstat_status;

class CKestaPowerInfoIcon : public CKestaTopbarIcon {
public:
    explicit CKestaPowerInfoIcon(const char* caption) : CKestaTopbarIcon(caption) {}

    const char* onGetIconFileName() override { return "TB_BATT_12states.png"; }
    int onGetPaintIconNumber() override { return 12; }
    int onGetPaintIconIndex() override;

    // The given record, else the root client's; 1 when a status was set.
    int updateStatus(const stIPC_powerstat_status* record);
    // Levels 100, 75, 50, 25, 10, 0; repaints only for a change; 0.
    int setStatus(int onAC, int withBattery, int fullyCharged, int percent);

    int level() const { return m_iLevel; }

private:
    int m_bStatus = 0;
    int m_bOnAC = 1;
    int m_bWithBattery = 0;
    int m_bFullyCharged = 0;
    int m_iLevel = 0;
};

class CKestaPowerInfoIcon_MAPP : public CKestaPowerInfoIcon {
public:
    using CKestaPowerInfoIcon::CKestaPowerInfoIcon;
    const char* onGetIconFileName() override { return "TB_POWER_MAPP_12states.png"; }
};
