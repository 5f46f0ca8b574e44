// CKestaTopBar: the platform's top bar. On the left the module button and
// the page's title and navigation lines, on the right the close, lock and
// home controls, the storage and power icons and the features' icons. Which
// controls exist is isWithChildCtrl; which reports refresh which controls
// is isNeedUpTopText and isNeedUpTopIcons. The module's top bar derives
// from it.
#pragma once

#include "gui/framework/CTopBar.h"
#include "platform-ui/shell/frame/KestaReportBar.h"

class CKestaTopBar : public CTopBar, public CKestaReportBar {
public:
    // Control ids.
    static constexpr int IDC_MODBUTTON = 30121;
    static constexpr int IDC_TOPTEXT = 30122;
    static constexpr int IDC_NAVTEXT = 30123;
    static constexpr int IDC_CLOSE = 30131;
    static constexpr int IDC_LOCK = 30132;
    static constexpr int IDC_HOME = 30134;
    static constexpr int IDC_STORAGE = 30135;
    static constexpr int IDC_POWER = 30136;
    static constexpr int IDC_WIFI = 30137;
    static constexpr int IDC_BLUETOOTH = 30138;
    // The two text lines are drawn this far in from their left edge, so that
    // a first letter whose hook reaches left of its start (the "J" of
    // "Jitter") is whole.
    static constexpr int TEXT_INSET = 1;

    explicit CKestaTopBar(const char* name);

    int createTools() override;
    // id below 0: every control.
    int resetContent(int id) override;
    int getTextBarWidth() override;
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;

    // ---- the top bar's own operations, in slot order ----
    int isNeedUpTopText(int type, int port) override;
    // ids: the caller's 64 entries, all 0; ended with 0.
    int isNeedUpTopIcons(int type, int port, int* ids) override;
    virtual int isWithChildCtrl(int id);
    // The control of id 30121 to 30136 with its styles, else null (styles 0).
    virtual CWnd* allocChildCtrl(int id, DWORD* style, DWORD* exStyle);
    // Feature hooks: the features define them (stock answers without them).
    // An isNeedUpTopIcons_ hook writes its ids from the given position,
    // where at least two entries are free, and returns 1 when it wrote any.
    virtual CWnd* allocChildCtrl_bluetooth(int id);
    virtual int isNeedUpTopIcons_bluetooth(int type, int port, int* ids);
    virtual CWnd* allocChildCtrl_wifi(int id);
    virtual int isNeedUpTopIcons_wifi(int type, int port, int* ids);
    virtual int createTools_ext1(int x, int size, int reserved);
    virtual int isNeedUpTopText_ext1(int type, int port);
    virtual int isNeedUpTopIcons_ext1(int type, int port, int* ids);
    virtual int resetContent_ext1(int id);

protected:
    // Makes control id at the rectangle when the bar has it; 1 when made.
    int makeTool(int id, int x, int y, int w, int h);
};
