// CKestaBottomBar: the bottom bar with the platform's date and time on the
// right; the module's bottom bar derives from it and adds the test-mode
// button and the remote-access and management-network indicators.
#pragma once

#include "gui/framework/CBottomBar.h"
#include "platform-ui/shell/frame/KestaReportBar.h"

class CKestaBottomBar : public CBottomBar, public CKestaReportBar {
public:
    static constexpr int IDC_TESTMODE = 30141;
    static constexpr int IDC_TIME = 30142;
    static constexpr int IDC_DATE = 30143;
    static constexpr int IDC_CLIACC = 30148;
    static constexpr int IDC_MANNET = 30149;

    explicit CKestaBottomBar(const char* name);

    int createTools() override;
    // id below 0: all; the time icon only once the status has a year.
    int resetContent(int id) override;
    // The widths of the present controls among 30141 to 30143.
    int getTextBarWidth() override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;

    // ---- the bottom bar's own operations, in slot order ----
    // ids: the caller's 64 entries; ended with 0; 1 when any id was listed.
    int isNeedUpBottomIcons(int type, int port, int* ids) override;
    virtual int isWithChildCtrl(int id);

private:
    int widthOf(int id);
};
