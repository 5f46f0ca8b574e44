// The module frame's menu: the LED menu, History and the port buttons.
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/shell/BrennToolBox.h"
#include "module-ui/shell/BrennTopBar.h"
#include "module-ui/shell/KestaMenuEntry_sdh.h"

namespace {

constexpr int kLedMenu = CMainFrame::IDC_UILIB_MENTRY_LEDS;
constexpr int kLedRows = 4;
// The buttons start under the LED panel, so that its four LEDs and their
// labels stay whole.
constexpr int kFirstButtonY = CMenuEntry::LED_PANEL_TOP + kLedRows * CMenuEntry::LED_ROW_HEIGHT;
constexpr DWORD kShown = 0x8000002;
constexpr DWORD kHidden = 2;

}  // namespace

CTopBar* CBrennMainFrame::allocTopBar()
{
    return new CBrennTopBar("top");
}

CToolBox* CBrennMainFrame::allocToolBox()
{
    return new CBrennToolBox("toolbox");
}

CMenuEntry* CBrennMainFrame::allocMenuEntry()
{
    return new CKestaMenuEntry_sdh("menu entry", this);
}

int CBrennMainFrame::isWithTopMenu(int menuId)
{
    return menuId == kLedMenu ? 1 : CKestaMainFrame::isWithTopMenu(menuId);
}

int CBrennMainFrame::isWithButton(int id)
{
    if (id == CKestaMenuEntry_sdh::ID_HISTORY)
        return 1;
    return (id == CKestaMenuEntry_sdh::ID_PORT1 || id == CKestaMenuEntry_sdh::ID_PORT2_ON) && isDualMode() ? 1 : 0;
}

void CBrennMainFrame::SwitchToLEDs()
{
    if (CMenuEntry* menu = getMenuEntry())
        menu->setActiveMenu(kLedMenu, 0);
}

int CBrennMainFrame::resetMenuEntry()
{
    const int ret = CKestaMainFrame::resetMenuEntry();
    // The LED menu is the module menu's only top menu: a platform page that
    // selects its own entry (Advanced Tools for the data card page) finds none
    // and leaves the menu without an open one, which the module's pages,
    // selecting none, would keep. The LED panel comes back instead.
    CMenuEntry* menu = getMenuEntry();
    CMainPage* page = getMainPage(0);
    int active = -1;  // stays -1 when no top menu is open
    if (menu && (!page || page->isWithMenuEntry())) {
        menu->getActiveMenu(&active);
        if (active != kLedMenu)
            SwitchToLEDs();
    }
    return ret;
}

int CBrennMainFrame::installMenuEntries()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    auto* menu = dynamic_cast<CKestaMenuEntry_sdh*>(getMenuEntry());
    if (menu == nullptr)
        return 0;
    menu->initRecords();
    const _QUORCTRL_MENUENTRYITEM leds{kLedMenu, 7, "LEFT_Leds_ntb.png", "LEDs"};
    menu->addTopMenu(0, &leds);
    int y = kFirstButtonY;
    auto button = [&](const char* caption, const char* image, int id, DWORD style) {
        auto* b = new CPushButton(caption, image);
        if (!b->createWindow(rc.left, y, w, h, id, menu, style, 0)) {
            delete b;
            return false;
        }
        return true;
    };
    if (isWithButton(CKestaMenuEntry_sdh::ID_HISTORY)) {
        if (!button("History", g_stUIScheme.greenButtonImage, CKestaMenuEntry_sdh::ID_HISTORY, kShown))
            return 0;
        y += h;
    }
    if (isWithButton(CKestaMenuEntry_sdh::ID_PORT1)) {
        if (!button("Port1", "RCTB_BUTTONALLGREEN_3states.PNG", CKestaMenuEntry_sdh::ID_PORT1, kShown) ||
            !button("Port1", g_pBrennuiSetup->image[BRENNUI_BUTTON_GRAY], CKestaMenuEntry_sdh::ID_PORT1_OFF, kHidden))
            return 0;
        y += h;
    }
    if (isWithButton(CKestaMenuEntry_sdh::ID_PORT2_ON)) {
        if (!button("Port2", "RCTB_BUTTONALLGREEN_3states.PNG", CKestaMenuEntry_sdh::ID_PORT2_ON, kHidden) ||
            !button("Port2", g_pBrennuiSetup->image[BRENNUI_BUTTON_GRAY], CKestaMenuEntry_sdh::ID_PORT2, kShown))
            return 0;
        y += h;
    }
    installMenu_SubEntries(kLedMenu, 0);
    menu->setActiveMenu(kLedMenu, 0);
    menu->showWindow(SW_SHOW, 0);
    return 0;
}

int CBrennMainFrame::installMenu_SubEntries(int topMenuId, int topIndex)
{
    if (topMenuId != kLedMenu)
        return CKestaMainFrame::installMenu_SubEntries(topMenuId, topIndex);
    auto* menu = dynamic_cast<CKestaMenuEntry_sdh*>(getChild(IDC_UILIB_MENUENTRY));
    if (menu == nullptr)
        return 0;
    uint8_t *first = nullptr, *second = nullptr;
    menu->getPortSetRecords(&first, &second);
    if (first != nullptr)
        first[CKestaMenuEntry_sdh::REC_DUAL] = isDualMode() ? 1 : 0;
    static const char* const kNames[] = {"Signal", "Frame", "Pattern", "ALM/ERR"};
    // Text only: the labels of the LEDs beside them, which a tap does not open.
    for (int row = 0; row < kLedRows; ++row) {
        const _QUORCTRL_MENUENTRYITEM item{40201 + row, 0x02, nullptr, kNames[row]};
        menu->addSubMenu(topIndex, row, &item);
    }
    for (int row = 0; row < kLedRows; ++row) {
        if (!isDualMode()) {
            menu->addLED1(40201 + row, row);
        } else {
            menu->addLED2(40201 + row, 0, row);
            menu->addLED2(40211 + row, 1, row);
        }
    }
    return 0;
}
