// The stock answers of the top bar's and the menu entry's feature hooks: no
// Bluetooth, WiFi, data-card or capture feature in this build, so none adds
// a control, names an icon to refresh or takes a menu item. A feature's own
// definitions replace this source in a program.
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

CWnd* CKestaTopBar::allocChildCtrl_bluetooth(int)
{
    return nullptr;
}

int CKestaTopBar::isNeedUpTopIcons_bluetooth(int, int, int*)
{
    return 0;
}

CWnd* CKestaTopBar::allocChildCtrl_wifi(int)
{
    return nullptr;
}

int CKestaTopBar::isNeedUpTopIcons_wifi(int, int, int*)
{
    return 0;
}

int CKestaTopBar::createTools_ext1(int, int, int)
{
    return 0;
}

int CKestaTopBar::isNeedUpTopText_ext1(int, int)
{
    return 0;
}

int CKestaTopBar::isNeedUpTopIcons_ext1(int, int, int*)
{
    return 0;
}

int CKestaTopBar::resetContent_ext1(int)
{
    return 0;
}

int CKestaMainFrame::onMenuEntry_netpcap(int)
{
    return 0;
}

int CKestaMainFrame::onMenuEntry_fman(int)
{
    return 0;
}
