// CKestaStorageInfoIcon: the top bar's storage icon, one of eight images
// from the data partition's fill level and the chassis status flag.
#pragma once

#include "platform-ui/shell/bars/KestaTopbarIcon.h"

class CKestaStorageInfoIcon : public CKestaTopbarIcon {
public:
    explicit CKestaStorageInfoIcon(const char* caption) : CKestaTopbarIcon(caption) {}

    const char* onGetIconFileName() override { return "TB_STORAGE_8states.png"; }
    int onGetPaintIconNumber() override { return 8; }
    // 0, 2, 4 or 6 for the levels 0, 25, 50, 75, plus 1 with the flag; -1
    // before the first status.
    int onGetPaintIconIndex() override;

    // Words 4 (level in percent) and 5 (flag) of the chassis status; 0.
    int updateStatus();
    // Repaints only for the first status or a change; 0.
    int setStatus(int percent, int flag);

    int level() const { return m_iLevel; }

private:
    int m_bStatusSet = 0;
    int m_iLevel = -1;
    int m_iFlag = 0;
};

class CKestaStorageInfoIcon_MAPP : public CKestaStorageInfoIcon {
public:
    using CKestaStorageInfoIcon::CKestaStorageInfoIcon;
    const char* onGetIconFileName() override { return "TB_STORAGE_MAPP_8states.png"; }
};
