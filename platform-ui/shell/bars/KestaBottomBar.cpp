#include "platform-ui/shell/bars/KestaBottomBar.h"

#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/bars/KestaBottomBarIcons.h"
#include "store/strtable/QuorStrTable.h"

#include <initializer_list>

CKestaBottomBar::CKestaBottomBar(const char* name) : CBottomBar(name) {}

void CKestaBottomBar::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getWndFgColors(normal, active, disabled);
}

int CKestaBottomBar::isWithChildCtrl(int id)
{
    return id == IDC_TIME || id == IDC_DATE ? 1 : 0;
}

int CKestaBottomBar::widthOf(int id)
{
    const KESTA_UISCHEME& s = g_stUIScheme;
    switch (id) {
    case IDC_TESTMODE: return s.bottomBarModeWidth;
    case IDC_TIME:
    case IDC_DATE: return s.bottomBarDateWidth / 2;
    default: return s.menuEntryWidth;
    }
}

int CKestaBottomBar::getTextBarWidth()
{
    int width = 0;
    for (int id : {IDC_TESTMODE, IDC_TIME, IDC_DATE})
        if (isWithChildCtrl(id))
            width += widthOf(id);
    return width;
}

int CKestaBottomBar::createTools()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int T = m_rcTools.top, H = m_rcTools.bottom - m_rcTools.top;
    const auto place = [&](int id, CWnd* tool, int x, DWORD exStyle) {
        if (!tool->createWindow(x, T, widthOf(id), H, id, this, 0x8000002, exStyle))
            delete tool;
    };
    int edge = client.right;
    for (int id : {IDC_TESTMODE, IDC_TIME, IDC_DATE}) {
        if (!isWithChildCtrl(id))
            continue;
        edge -= widthOf(id);
        if (id == IDC_TESTMODE) {
            auto* button = new CPushButton(g_strKestaTestMode, g_stUIScheme.bottomBarModeImage);
            button->setWindowFgColor(SysPixelIndex[16], 1, 1);
            place(id, button, edge, 0);
        } else if (id == IDC_TIME) {
            place(id, new CKestaBottomBarIcon_time("time"), edge, WS_EX_TRANSPARENT);
        } else {
            place(id, new CKestaBottomBarIcon_date("date"), edge, WS_EX_TRANSPARENT);
        }
    }
    if (isWithChildCtrl(IDC_CLIACC))
        place(IDC_CLIACC, new CKestaBottomBarIcon_CLIAcc("remote access"), m_rcTools.left + g_stUIScheme.menuEntryWidth,
              WS_EX_TRANSPARENT);
    if (isWithChildCtrl(IDC_MANNET))
        place(IDC_MANNET, new CKestaBottomBarIcon_ManNET("management network"), m_rcTools.left, WS_EX_TRANSPARENT);
    return 0;
}

int CKestaBottomBar::resetContent(int id)
{
    for (int icon : {IDC_DATE, IDC_TIME, IDC_CLIACC, IDC_MANNET}) {
        if (id >= 0 && id != icon)
            continue;
        if (icon == IDC_TIME && kestaStatusYear() <= 0)
            continue;
        if (CWnd* child = getChild(icon))
            postWndMessage(child, MSG_MAINTAIN, 0, 0);
    }
    return 0;
}

int CKestaBottomBar::isNeedUpBottomIcons(int type, int, int* ids)
{
    if (!ids)
        return 0;
    int n = 0;
    const auto list = [&](int id) {
        auto* icon = dynamic_cast<CKestaBarIcon_base*>(getChild(id));
        if (icon && icon->isNeedMaintain() && n < kIds - 1)
            ids[n++] = id;
    };
    if (type == 20000 || type == 20005) {
        list(IDC_DATE);
        list(IDC_TIME);
    }
    if (type == 20000) {
        list(IDC_CLIACC);
        list(IDC_MANNET);
    }
    ids[n] = 0;
    return n > 0 ? 1 : 0;
}
