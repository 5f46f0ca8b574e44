#include "platform-ui/shell/bars/KestaTopBar.h"

#include "client/KestaClient.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CStatic.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/bars/KestaAppButton.h"
#include "platform-ui/shell/bars/KestaPowerInfoIcon.h"
#include "platform-ui/shell/bars/KestaStorageInfoIcon.h"
#include "store/KestaRecords.h"

#include <initializer_list>

namespace {

constexpr int kHomePage = 31005;
constexpr int kModButtonWidth = 100;

// A text line of the bar: as the plain label draws it, TEXT_INSET in.
class CBarText : public CStatic {
public:
    CBarText() : CStatic("", nullptr) {}
    int onPaint(CDC* dc) override
    {
        const char* text = GetWindowCaption(getHwnd());
        if (text == nullptr || *text == 0)
            return 0;
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        rc.left += CKestaTopBar::TEXT_INSET;
        dc->setBkMode(BM_TRANSPARENT);
        dc->setTextColor(GetVCtrlFgColor(getHwnd(), 0));
        dc->drawText(text, -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        return 0;
    }
};

// Finds the list's end again after a hook wrote into it.
int endOf(const int* ids)
{
    int n = 0;
    while (n < CKestaReportBar::kIds - 1 && ids[n] != 0)
        ++n;
    return n;
}

}  // namespace

CKestaTopBar::CKestaTopBar(const char* name) : CTopBar(name) {}

int CKestaTopBar::getTextBarWidth()
{
    return g_stUIScheme.topBarTextWidth;
}

void CKestaTopBar::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    const gal_pixel c = CDC::RGB2Pixel(180, 199, 232, 255);
    if (normal)
        *normal = c;
    if (active)
        *active = c;
    if (disabled)
        *disabled = c;
}

void CKestaTopBar::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CWnd::getWndFgColors(normal, active, disabled);
}

int CKestaTopBar::isWithChildCtrl(int id)
{
    switch (id) {
    case IDC_MODBUTTON:
    case IDC_LOCK:
    case IDC_STORAGE:
    case IDC_POWER:
    case IDC_WIFI:
    case IDC_BLUETOOTH: return 0;
    default: return 1;
    }
}

CWnd* CKestaTopBar::allocChildCtrl(int id, DWORD* style, DWORD* exStyle)
{
    DWORD s = 0, ex = WS_EX_TRANSPARENT;
    CWnd* made = nullptr;
    switch (id) {
    case IDC_MODBUTTON:
        made = new CKestaModButton("module button", CKestaClient::getAppIndex(), nullptr);
        s = 0x8008000;
        ex = 0;
        break;
    case IDC_TOPTEXT:
    case IDC_NAVTEXT:
        made = new CBarText;
        s = 0x8000000;
        break;
    case IDC_CLOSE:
        made = new CPushButton("", "TB_CLOSE_3states.png");
        s = 0x8000002;
        break;
    case IDC_LOCK:
        made = new CStatic("", "TB_LOCK_1State.png");
        s = 0;
        break;
    case IDC_HOME:
        made = new CPushButton("", "TB_HOME_3states.png");
        s = 2;
        break;
    case IDC_STORAGE:
        made = new CKestaStorageInfoIcon("storage");
        s = 0x8008000;
        break;
    case IDC_POWER:
        made = new CKestaPowerInfoIcon("power");
        s = 0x8008000;
        break;
    default: ex = 0; break;
    }
    if (style)
        *style = s;
    if (exStyle)
        *exStyle = ex;
    return made;
}

int CKestaTopBar::makeTool(int id, int x, int y, int w, int h)
{
    if (!isWithChildCtrl(id))
        return 0;
    DWORD style = 0x8000, exStyle = WS_EX_TRANSPARENT;
    CWnd* tool = nullptr;
    if (id == IDC_BLUETOOTH)
        tool = allocChildCtrl_bluetooth(id);
    else if (id == IDC_WIFI)
        tool = allocChildCtrl_wifi(id);
    else
        tool = allocChildCtrl(id, &style, &exStyle);
    if (!tool)
        return 0;
    // A control whose window cannot be made belongs to nobody.
    if (!tool->createWindow(x, y, w, h, id, this, style, exStyle)) {
        delete tool;
        return 0;
    }
    return 1;
}

int CKestaTopBar::createTools()
{
    const KESTA_UISCHEME& s = g_stUIScheme;
    const int W = s.topBarIconWidth, H = s.topBarIconHeight;
    const int L = m_rcTools.left, T = m_rcTools.top, B = m_rcTools.bottom, R = m_rcTools.right;
    const int X = getTextBarWidth();
    const int offset = makeTool(IDC_MODBUTTON, L - X, T, kModButtonWidth, B - T) ? kModButtonWidth : 0;
    const int half = (B - T) / 2;
    makeTool(IDC_TOPTEXT, L - X + offset, T, X - offset, half);
    makeTool(IDC_NAVTEXT, L - X + offset, T + half, X - offset, half);
    makeTool(IDC_CLOSE, R - W, T, W, H);
    makeTool(IDC_LOCK, R - W, T, W, H);
    int edge = R - W;
    for (int id : {IDC_HOME, IDC_STORAGE, IDC_POWER})
        if (makeTool(id, edge - W, T, W, H))
            edge -= W;
    makeTool(IDC_BLUETOOTH, edge - W, T, W, H);
    makeTool(IDC_WIFI, edge - W, T, W, H);
    createTools_ext1(edge, H, 0);
    return 0;
}

int CKestaTopBar::resetContent(int id)
{
    const bool all = id < 0;
    CMainFrame* frame = AfxGetMainFrame();
    CMainPage* page = frame ? frame->getMainPage(0) : nullptr;
    char text[256];
    if (all || id == IDC_TOPTEXT) {
        text[0] = 0;
        if (!(page && page->getTopText(text, sizeof text)) && !(frame && frame->getTopText(text, sizeof text)))
            text[0] = 0;
        setChildCaption(IDC_TOPTEXT, text);
    }
    if (all || id == IDC_NAVTEXT) {
        text[0] = 0;
        if (!(page && page->getTopNavigationText(text, sizeof text)) &&
            !(frame && frame->getTopNavigationText(text, sizeof text)))
            text[0] = 0;
        setChildCaption(IDC_NAVTEXT, text);
    }
    if (all || id == IDC_CLOSE || id == IDC_LOCK) {
        const stKesta_global_setting* g = g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
        const bool locked = g && g->screen_locked;
        showChildWindow(IDC_LOCK, locked ? SW_SHOW : SW_HIDE);
        const bool pages = frame && frame->getMainPageNumber() > 1;
        showChildWindow(IDC_CLOSE, !locked && pages ? SW_SHOW : SW_HIDE);
    }
    if (all || id == IDC_HOME)
        showChildWindow(IDC_HOME, page && page->getID() == kHomePage ? SW_HIDE : SW_SHOW);
    if (all || id == IDC_STORAGE)
        if (auto* icon = dynamic_cast<CKestaStorageInfoIcon*>(getChild(IDC_STORAGE)))
            icon->updateStatus();
    if (all || id == IDC_POWER)
        if (auto* icon = dynamic_cast<CKestaPowerInfoIcon*>(getChild(IDC_POWER)))
            icon->updateStatus(nullptr);
    for (int feature : {IDC_BLUETOOTH, IDC_WIFI})
        if (all || id == feature)
            if (CWnd* icon = getChild(feature))
                sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
    resetContent_ext1(id);
    return 0;
}

int CKestaTopBar::isNeedUpTopText(int type, int port)
{
    return isNeedUpTopText_ext1(type, port) || (type >= 20103 && type <= 20109) ? 1 : 0;
}

int CKestaTopBar::isNeedUpTopIcons(int type, int port, int* ids)
{
    if (!ids)
        return 0;
    int n = endOf(ids);
    if (type == 20000 && n < kIds - 1)
        ids[n++] = IDC_STORAGE;
    if ((type == 20000 || type == 20003) && n < kIds - 1)
        ids[n++] = IDC_POWER;
    ids[n] = 0;
    // The features' icons refresh on their own reports too: a hook that
    // wrote makes the list count.
    int wrote = 0;
    const auto ask = [&](int (CKestaTopBar::*hook)(int, int, int*)) {
        if (n < kIds - 1 && (this->*hook)(type, port, ids + n))
            wrote = 1;
        n = endOf(ids);
        ids[n] = 0;
    };
    ask(&CKestaTopBar::isNeedUpTopIcons_ext1);
    ask(&CKestaTopBar::isNeedUpTopIcons_bluetooth);
    ask(&CKestaTopBar::isNeedUpTopIcons_wifi);
    ids[kIds - 1] = 0;
    return type == 20000 || type == 20003 || (wrote && ids[0] != 0) ? 1 : 0;
}
