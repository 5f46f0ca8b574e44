#include "gui/demo/DemoFrame.h"

#include "gui/demo/DemoBars.h"
#include "gui/demo/DemoControls.h"
#include "gui/demo/DemoDialog.h"
#include "gui/demo/DemoEditPage.h"
#include "gui/demo/DemoFormPage.h"
#include "gui/demo/DemoInputPage.h"
#include "gui/demo/DemoPage.h"
#include "gui/demo/DemoTabsPage.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/scheme/UIScheme.h"

#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kToolsMenu = 30202;

gal_pixel rgb(int r, int g, int b)
{
    return CDC::RGB2Pixel(r, g, b, 255);
}

// The non-modal dialogs: every size class, frame style and caption colour,
// each at a corner of the dialog area.
const struct {
    const char* title;
    const char* text;
    DWORD flags;
} kDialogs[] = {
    {"large, plain border", "size class 0x10, plain border, green caption, top left", 0x10 | 0x0000 | 0x100 | 0x50000},
    {"medium, thin frame", "size class 0x20, thin frame (no border drawn), red caption, top right",
     0x20 | 0x2000 | 0x200 | 0x60000},
    {"small, thick frame", "size class 0x30, thick frame, yellow caption, bottom left",
     0x30 | 0x3000 | 0x300 | 0x90000},
    {"small, no frame", "size class 0x30, no frame, green caption, bottom right", 0x30 | 0x1000 | 0xA0000},
};

// The side menu: the LED menu with four rows and their big LEDs (one lit,
// one flashing), and the Tools menu, whose items open the pages of tabs.
void fillMenuEntry(CMenuEntry* menu, bool withPages)
{
    const _QUORCTRL_MENUENTRYITEM leds{CMainFrame::IDC_UILIB_MENTRY_LEDS, 0x07, "LEFT_Leds_ntb.png", "LEDs"};
    const _QUORCTRL_MENUENTRYITEM tools{kToolsMenu, 0x07, "LEFT_Tools_ntb.png", "Tools"};
    menu->addTopMenu(0, &leds);
    menu->addTopMenu(1, &tools);
    const char* rows[] = {"Signal", "Frame", "Pattern", "ALM/ERR"};
    const int states[] = {2, 4, 0, 3};
    for (int row = 0; row < 4; ++row) {
        const _QUORCTRL_MENUENTRYITEM item{40201 + row, 0x02, nullptr, rows[row]};
        menu->addSubMenu(0, row, &item);
        menu->addLED1(40201 + row, row);
        menu->setLED(40201 + row, states[row]);
    }
    if (withPages) {
        const _QUORCTRL_MENUENTRYITEM settings{CDemoTabsPage::SETTINGS_ID, 0x06, nullptr, "Settings"};
        const _QUORCTRL_MENUENTRYITEM results{CDemoTabsPage::RESULTS_ID, 0x06, nullptr, "Results"};
        menu->addSubMenu(1, 0, &settings);
        menu->addSubMenu(1, 1, &results);
    }
    menu->setActiveMenu(CMainFrame::IDC_UILIB_MENTRY_LEDS, 0);
}

}  // namespace

CDemoFrame::CDemoFrame(int appindex, const std::string& rootPrefix, const std::string& shot, bool once, bool dialogs,
                       bool form, int wakeFd)
    : CMainFrame("ostrum window kit demo"), m_appindex(appindex), m_rootPrefix(rootPrefix), m_shot(shot), m_once(once),
      m_dialogs(dialogs), m_form(form), m_wakeFd(wakeFd)
{
}

CDemoFrame::~CDemoFrame()
{
    CBitMap::UnloadAllBitMaps(this);
}

void CDemoFrame::showMenu()
{
    m_menu = true;
}

void CDemoFrame::showFrame()
{
    m_whole = true;
}

int CDemoFrame::init(const char*)
{
    // What the platform frame does before its window: the scheme.
    kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
    std::snprintf(g_stUIScheme.rootPrefix, sizeof g_stUIScheme.rootPrefix, "%s", m_rootPrefix.c_str());
    std::snprintf(CVLEDControl::UILIBVLED_DEFICON, sizeof CVLEDControl::UILIBVLED_DEFICON, "%s",
                  "MISC_LEDL_4states.png");
    std::snprintf(CMenuEntry::MENTRYVLED_BIGICON, sizeof CMenuEntry::MENTRYVLED_BIGICON, "MISC_LEDB_4states.png");
    std::snprintf(CMenuEntry::MENTRYVLED_SMLICON, sizeof CMenuEntry::MENTRYVLED_SMLICON, "MISC_LEDL_4states.png");
    if (m_whole) {
        // The bars' skins, and a bottom bar (none on the instrument).
        g_stUIScheme.bottomBarHeight = 40;
        std::snprintf(g_stUIScheme.topBarSkin, sizeof g_stUIScheme.topBarSkin, "TB_BKGROUND.png");
        std::snprintf(g_stUIScheme.bottomBarSkin, sizeof g_stUIScheme.bottomBarSkin, "BB_BKGROUND.png");
    }
    m_button = *CBitMap::LoadBitMap("RCTB_BUTTONGREEN_3states.png", this, -1, -1);
    return 0;
}

int CDemoFrame::onCreateChild()
{
    CMainFrame::onCreateChild();
    // The whole frame has no room left for the frame's own drawing.
    if (m_whole)
        return 0;
    const struct {
        const char* caption;
        gal_pixel background;
    } labels[] = {{"tap me", rgb(200, 40, 40)}, {"or me", rgb(40, 90, 200)}, {"or me too", rgb(200, 140, 0)}};
    for (int i = 0; i < 3; ++i) {
        auto* label = new CDemoLabel(labels[i].caption, labels[i].background);
        if (!label->createWindow(30, 260 + 50 * i, 200, 40, 100 + i, this, WS_VISIBLE, 0))
            delete label;
    }
    auto* gauge = new CDemoGauge;
    if (!gauge->createWindow(620, 240, 170, 170, 200, this, WS_VISIBLE, 0))
        delete gauge;
    return 0;
}

// The page of own controls covers the whole area: the menu entry shows on
// the menu screen and in the whole frame only, the bars in the whole frame.
CMenuEntry* CDemoFrame::allocMenuEntry()
{
    return m_menu || m_whole ? new CMenuEntry("menu entry", 0, nullptr) : nullptr;
}

int CDemoFrame::installMenuEntries()
{
    if (CMenuEntry* menu = getMenuEntry())
        fillMenuEntry(menu, m_whole);
    return 0;
}

CTopBar* CDemoFrame::allocTopBar()
{
    return m_whole ? new CDemoTopBar : nullptr;
}

CBottomBar* CDemoFrame::allocBottomBar()
{
    return m_whole ? new CDemoBottomBar : nullptr;
}

int CDemoFrame::onMenuEntry(int)
{
    // A tapped top menu becomes the active one; a page item opens its page.
    CMenuEntry* menu = getMenuEntry();
    int id = -1;
    if (!menu || menu->getSelectMenu(&id) != 0)
        return 0;
    if (id == IDC_UILIB_MENTRY_LEDS || id == kToolsMenu)
        menu->setActiveMenu(id, 0);
    else if (id == CDemoTabsPage::SETTINGS_ID || id == CDemoTabsPage::RESULTS_ID)
        gotoPage(id, nullptr, 0, 1, 0, 0);
    return 0;
}

int CDemoFrame::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id == CDemoTopBar::ID_CLOSE) {
        if (CMainPage* top = getMainPage(0))
            top->closePage(0);
    } else if (id == CDemoBottomBar::ID_NOTICE) {
        showNotice();
    }
    return 0;
}

void CDemoFrame::showNotice()
{
    // In the middle of the dialog area, gone after five seconds.
    popInfoDialog(78, "Notice", "This notice closes itself after 5 seconds.", MB_OK, 5, this, 0x30, 0);
}

int CDemoFrame::onApp_ShowApp()
{
    // The dialogs open from the main loop, the modal one inside its handler.
    if (m_dialogs)
        PostMessage(m_hWnd, MSG_WNDSPECEXEC, 0, 0);
    else if (m_whole)
        // Results first; Settings goes on top of it in the next tick.
        gotoPage(CDemoTabsPage::RESULTS_ID, nullptr, 0, 0, 0, 0);
    else if (m_menu)
        // A notice that closes itself after 20 seconds, at the right.
        popInfoDialog(77, "Notice", "This notice closes itself after 20 seconds.", MB_OK, 20, this, 0x30 | 0x20000, 0);
    else
        gotoPage(m_form ? CDemoFormPage::PAGE_ID : CDemoPage::PAGE_ID, nullptr, 0, 0, 0, 0);
    return 0;
}

CMainPage* CDemoFrame::allocMainPage(int pageId, void*)
{
    if (pageId == CDemoInputPage::PAGE_ID)
        return new CDemoInputPage;
    if (pageId == CDemoFormPage::PAGE_ID)
        return new CDemoFormPage;
    if (pageId == CDemoEditPage::PAGE_ID)
        return new CDemoEditPage;
    if (pageId == CDemoTabsPage::SETTINGS_ID || pageId == CDemoTabsPage::RESULTS_ID)
        return new CDemoTabsPage(pageId);
    return pageId == CDemoPage::PAGE_ID ? new CDemoPage : nullptr;
}

int CDemoFrame::onRunningTimer()
{
    CMainFrame::onRunningTimer();
    // The page after 15 ticks: its LEDs between their flashes, its bars stepped.
    const int shown = m_whole ? CDemoTabsPage::SETTINGS_ID : m_form ? CDemoFormPage::PAGE_ID : CDemoPage::PAGE_ID;
    ++m_ticks;
    if (m_whole && m_ticks == 1)
        gotoPage(CDemoTabsPage::SETTINGS_ID, nullptr, 0, 1, 0, 0);
    if (m_whole && m_ticks == 2)
        showNotice();
    if (!m_dialogs && m_ticks == 16 && (m_menu || getMainPage(shown)))
        saveShot();
    return 0;
}

int CDemoFrame::onWndSpecExec()
{
    for (const auto& d : kDialogs) {
        auto* dialog = new CDemoDialog(d.title, d.text);
        if (!dialog->show(0, d.flags, 0, 0))
            delete dialog;
    }

    auto* modal = new CDemoDialog("modal: Esc closes the top dialog",
                                  "A modal dialog over the others. Each Escape closes the dialog on top.");
    modal->modal(0, 0x30 | 0x3000 | 0x200, 0, 0);
    return 0;
}

int CDemoFrame::onReceiveIPC(int wait)
{
    if (m_dialogs && getModalDialog() && ++m_modalSteps == 5)
        saveShot();
    // The platform frame waits for its reports here; the demo for its end.
    pollfd p{m_wakeFd, POLLIN, 0};
    if (poll(&p, 1, wait / 1000) > 0)
        exitExec(0);
    return 0;
}

void CDemoFrame::saveShot()
{
    if (m_shotTaken)
        return;
    m_shotTaken = true;
    // The whole screen, dialogs included.
    if (CDC(nullptr, HDC_SCREEN).saveAsImage(m_shot.c_str(), 0, 0, 0, 0)) {
        std::printf("ui_demo: application %d, screenshot %s\n", m_appindex, m_shot.c_str());
    } else {
        std::fprintf(stderr, "ui_demo: the screenshot %s was not written\n", m_shot.c_str());
        m_result = 1;
    }
    std::fflush(stdout);
    if (m_once)
        exitExec(0);
}

int CDemoFrame::onPaint(CDC* dc)
{
    RECT rc;
    getClientRect(&rc);
    // Title band and text.
    dc->setBrushColor(rgb(0, 0, 128));
    dc->fillBox(0, 0, rc.right, 44);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(rgb(255, 255, 255));
    char title[80];
    std::snprintf(title, sizeof title, "ostrum window kit demo: application %d", m_appindex);
    RECT band{0, 0, rc.right, 44};
    dc->drawText(title, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Lines and boxes.
    dc->setPenColor(rgb(255, 255, 255));
    for (int i = 0; i < 8; ++i)
        dc->lineEx(40 + 20 * i, 70, 200 + 40 * i, 220);
    dc->setBrushColor(rgb(0, 160, 0));
    dc->fillBox(560, 70, 90, 60);
    dc->setPenColor(rgb(255, 0, 0));
    dc->rectangle(555, 65, 654, 134);
    dc->setPenType(PT_ON_OFF_DASH);
    dc->rectangle(670, 65, 769, 134);
    dc->setPenType(PT_SOLID);
    // The resource image whole, then its three cells one by one.
    dc->setTextColor(rgb(255, 255, 0));
    dc->textOut(250, 250, "RCTB_BUTTONGREEN_3states.png", 0);
    if (m_button) {
        const int w = static_cast<int>(m_button->bmWidth), h = static_cast<int>(m_button->bmHeight);
        dc->fillBoxWithBitmap(m_button, 250, 275, w, h);
        for (int i = 0; i < 3; ++i)
            dc->fillBoxWithBitmapPart(250 + (w / 3 + 4) * i, 275 + h + 10, w / 3, h, 0, 0, m_button, w / 3 * i, 0);
    } else {
        dc->textOut(250, 275, "(image not found)", 0);
    }
    return 0;
}
