// The bottom bar's icons: the platform's date and time from the root
// client's status clock (empty before the first status), and the remote-
// access and management-network indicators of the module's bottom bar.
#pragma once

#include "platform-ui/shell/bars/KestaBarIcon_base.h"

class CKestaBottomBarIcon_date : public CKestaBarIcon_base {
public:
    using CKestaBarIcon_base::CKestaBarIcon_base;
    // "YYYY-MM-DD".
    int onGetPaintText(char* buf, size_t size) override;
};

class CKestaBottomBarIcon_time : public CKestaBarIcon_base {
public:
    using CKestaBarIcon_base::CKestaBarIcon_base;
    // "hh:mm:ss".
    int onGetPaintText(char* buf, size_t size) override;
};

// The icon at the left edge in its own size, the text one bar height right.
class CKestaBottomBarIcon_ManNET : public CKestaBarIcon_base {
public:
    using CKestaBarIcon_base::CKestaBarIcon_base;
    int getPaint_iconrect(int w, int h, RECT* rc) override;
    int getPaint_textrect(RECT* rc) override;
    const char* onGetIconFileName() override { return "BB_ManNET_2states.png"; }
    int onGetPaintIconNumber() override { return 2; }
    int onGetPaintIconIndex() override { return 0; }
};

class CKestaBottomBarIcon_CLIAcc : public CKestaBottomBarIcon_ManNET {
public:
    using CKestaBottomBarIcon_ManNET::CKestaBottomBarIcon_ManNET;
    const char* onGetIconFileName() override { return "BB_CLIAcc_2states.png"; }
    int onGetPaintText(char* buf, size_t size) override;
};

// The status clock's year field (years since 1900), 0 without a status.
int kestaStatusYear();
