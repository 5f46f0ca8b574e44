#include "gui/framework/CMenuEntry.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/CtrlMenuEntry.h"
#include "gui/scheme/UIScheme.h"

#include <new>

char CMenuEntry::MENTRYVLED_BIGICON[128] = "";
char CMenuEntry::MENTRYVLED_SMLICON[128] = "";

CMenuEntry::CMenuEntry(const char* name, int, const _QUORCTRL_MENUENTRYITEM*) : CControlWnd(name, 0, nullptr)
{
    quorlog(CWnd::logLine(0), "start ...");
    setClassName("vmenuentry1");
    quorlog(CWnd::logLine(0), "done!");
}

CMenuEntry::~CMenuEntry()
{
    quorlog(CWnd::logLine(0), "start ...");
    CBitMap::UnloadAllBitMaps(this);
    m_leds.clear();
    quorlog(CWnd::logLine(0), "done!");
}

DWORD CMenuEntry::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

int CMenuEntry::isMenuEntry()
{
    quorlog(7, "called!");
    return 1;
}

void CMenuEntry::getWndFonts(PLOGFONT* font)
{
    CControlWnd::getWndFonts(font);
    if (font)
        *font = g_stUIScheme.fonts[1];
}

// ---- items ----

void CMenuEntry::composeMenuData(const _QUORCTRL_MENUENTRYITEM& item, QUORITEM* out)
{
    quorlog(7, "start ...");
    *out = QUORITEM{};
    out->id = item.id;
    out->mask = item.mask;
    if (item.image && *item.image)
        out->value = reinterpret_cast<DWORD_PTR>(static_cast<BITMAP*>(*CBitMap::LoadBitMap(item.image, this, -1, -1)));
    out->text = const_cast<char*>(item.text);  // the control copies it
    quorlog(7, "done!");
}

int CMenuEntry::addTopMenu(int index, const _QUORCTRL_MENUENTRYITEM* item)
{
    if (index < 0 || !item || m_hWnd == HWND_INVALID)
        return -1;
    QUORITEM kit;
    composeMenuData(*item, &kit);
    return sendWndMessage(this, VMEM_ADDTOPMENU, LOWORD(index), reinterpret_cast<LPARAM>(&kit)) == 0 ? 0 : -1;
}

int CMenuEntry::addSubMenu(int top, int sub, const _QUORCTRL_MENUENTRYITEM* item)
{
    if (top < 0 || !item || m_hWnd == HWND_INVALID)
        return -1;
    QUORITEM kit;
    composeMenuData(*item, &kit);
    return sendWndMessage(this, VMEM_ADDSUBMENU, MAKELONG(top, sub), reinterpret_cast<LPARAM>(&kit)) == 0 ? 0 : -1;
}

int CMenuEntry::getMenuData(int id, _QUORCTRL_MENUENTRYITEM* item)
{
    quorlog(6, "start ...");
    QUORITEM kit{};
    int rc =
        sendWndMessage(this, VMEM_GETMENUDATA, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&kit)) == 0 ? 0 : -1;
    if (rc == 0 && item)
        *item = _QUORCTRL_MENUENTRYITEM{kit.id, kit.mask, nullptr, kit.text};
    quorlog(6, "done!(ret=%d)", rc);
    return rc;
}

int CMenuEntry::setMenuData(int id, const _QUORCTRL_MENUENTRYITEM* item)
{
    quorlog(6, "start ...");
    int rc = -1;
    if (item) {
        QUORITEM kit;
        composeMenuData(*item, &kit);
        rc = sendWndMessage(this, VMEM_SETMENUDATA, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&kit)) == 0 ? 0
                                                                                                                  : -1;
    }
    quorlog(6, "done!(ret=%d)", rc);
    return rc;
}

int CMenuEntry::getSelectMenu(int* id)
{
    if (id)
        *id = -1;
    if (m_hWnd == HWND_INVALID)
        return -1;
    return sendWndMessage(this, VMEM_GETSELECT, reinterpret_cast<WPARAM>(id), 0) == 0 ? 0 : -1;
}

int CMenuEntry::getActiveMenu(int* id)
{
    if (id)
        *id = -1;
    if (m_hWnd == HWND_INVALID)
        return -1;
    return sendWndMessage(this, VMEM_GETACTIVE, reinterpret_cast<WPARAM>(id), 0) == 0 ? 0 : -1;
}

bool CMenuEntry::isLEDMenuActive()
{
    int active = -1;
    return getActiveMenu(&active) == 0 && active == CMainFrame::IDC_UILIB_MENTRY_LEDS;
}

int CMenuEntry::setActiveMenu(int id, int)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    int active = -1;
    getActiveMenu(&active);
    if (id == -1 && (active == CMainFrame::IDC_UILIB_MENTRY_LEDS || active == -1))
        return 0;
    if (sendWndMessage(this, VMEM_SETACTIVE, static_cast<WPARAM>(id), 0) != 0)
        return -1;
    const bool leds = id == CMainFrame::IDC_UILIB_MENTRY_LEDS;
    if (!leds)
        switchLED(0);
    invalidateRect(nullptr, 1, 1);
    if (leds)
        switchLED(1);
    return 0;
}

// ---- window state ----

int CMenuEntry::showWindow(int cmd, int sync)
{
    const bool show = cmd == SW_SHOW || cmd == SW_SHOWNORMAL;
    const bool leds = isLEDMenuActive();
    if (!show) {
        if (leds)
            switchLED(0);
        return CControlWnd::showWindow(SW_HIDE, sync);
    }
    if (!leds)
        return CControlWnd::showWindow(SW_SHOW, sync);
    const int rc = CControlWnd::showWindow(SW_SHOW, 1);
    switchLED(1);
    return rc;
}

int CMenuEntry::markWindowVisible(int visible)
{
    if (!visible)
        switchLED(0);
    return CControlWnd::markWindowVisible(visible);
}

int CMenuEntry::onPaint(CDC* dc)
{
    const int rc = CControlWnd::onPaint(dc);
    if (m_bLEDShown) {
        for (int id : m_leds)
            if (CVLEDControl* led = ledChild(id))
                led->invalidateRect(nullptr, 0, 1);
    }
    return rc;
}

int CMenuEntry::onSelectChanged()
{
    quorlog(5, "start ...");
    int rc = 0;
    if (m_hWnd != HWND_INVALID)
        rc = sendWndMessage(getParent(), VMEM_SELCHANGED, LOWORD(getID()), 0);
    quorlog(5, "done!(ret=%d)", rc);
    return 0;
}

// ---- LED panel ----

CVLEDControl* CMenuEntry::allocVLEDCtrl(int big, int)
{
    return new CVLEDControl(nullptr, big ? MENTRYVLED_BIGICON : MENTRYVLED_SMLICON);
}

CVLEDControl* CMenuEntry::ledChild(int id)
{
    return id >= 1 ? dynamic_cast<CVLEDControl*>(getChild(id)) : nullptr;
}

int CMenuEntry::findLED(int id, int* count)
{
    int position = -1, n = 0;
    for (int led : m_leds) {
        if (position < 0 && id > 0 && led == id)
            position = n;
        ++n;
    }
    if (count)
        *count = n;
    return position;
}

int CMenuEntry::addLEDCtrl(int big, int id, int x, int y, int w, int h)
{
    if (id < 1 || w < 1 || h < 1 || findLED(id, nullptr) >= 0)
        return -1;
    std::list<int> node;
    try {
        node.push_back(id);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    CVLEDControl* led = allocVLEDCtrl(big, id);
    if (!led)
        return -1;
    // A LED without window is no child, so nothing else would delete it.
    if (!led->createWindow(x, y, w, h, id, this, 0, 0))
        delete led;
    m_leds.splice(m_leds.end(), node);
    return 0;
}

int CMenuEntry::addLED1(int id, int row)
{
    if (id < 1 || row < 0 || findLED(id, nullptr) >= 0)
        return -1;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int size = 28;
    return addLEDCtrl(1, id, rc.left + 5 + (40 - size) / 2,
                      rc.top + LED_PANEL_TOP + LED_ROW_HEIGHT * row + (LED_ROW_HEIGHT - size) / 2, size, size);
}

int CMenuEntry::addLED2(int id, int column, int row)
{
    if (id < 1 || column < 0 || column > 1 || row < 0 || findLED(id, nullptr) >= 0)
        return -1;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int size = 20;
    return addLEDCtrl(0, id, rc.left + 4 + size * column + (column + 1) * ((42 - 2 * size) / 3),
                      rc.top + LED_PANEL_TOP + LED_ROW_HEIGHT * row + (LED_ROW_HEIGHT - size) / 2, size, size);
}

int CMenuEntry::setLED(int id, int state)
{
    CVLEDControl* led = findLED(id, nullptr) >= 0 ? ledChild(id) : nullptr;
    if (!led)
        return -1;
    led->setLEDState(state);
    return 0;
}

void CMenuEntry::switchLED(int on)
{
    quorlog(quorAreaLine(CVLEDControl::UILIBVLED_DBGLEVEL, 0), "start(switchOn=%d) ...", on);
    for (int id : m_leds)
        if (CVLEDControl* led = ledChild(id))
            led->showWindow(on ? SW_SHOW : SW_HIDE, 1);
    m_bLEDShown = on != 0 ? 1 : 0;
    quorlog(quorAreaLine(CVLEDControl::UILIBVLED_DBGLEVEL, 0), "done!");
}
