// What the frame asks a bar for each report it routes: the bar names the
// controls the report changes. The platform's top and bottom bars implement
// it beside their CTopBar or CBottomBar base.
#pragma once

class CKestaReportBar {
public:
    // Room for the control ids, ended by an id below 1.
    static constexpr int kIds = 64;

    virtual ~CKestaReportBar() = default;
    // The top bar's text (control 30122) changes.
    virtual int isNeedUpTopText(int, int) { return 0; }
    // Non-zero when ids holds the top bar's controls to reset.
    virtual int isNeedUpTopIcons(int, int, int*) { return 0; }
    virtual int isNeedUpBottomIcons(int, int, int*) { return 0; }
};
