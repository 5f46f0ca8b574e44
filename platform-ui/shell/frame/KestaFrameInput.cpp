// CKestaMainFrame: the input filter that keeps taps and keys away from the
// windows under a dialog (but not the rest of a press they took before it
// opened), and the menu entry (top menus, the selected item's page or call,
// LEDs, visibility per page).
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/FrameworkLog.h"
#include "store/strtable/QuorStrTable.h"

namespace {

int32_t hookLine()
{
    return quorAreaLine(CMainFrame::INPUTHOOK_DBGLEVEL, 0);
}

int32_t menuLine()
{
    return quorAreaLine(CMainFrame::FRAMEEXEC_DBGLEVEL, 0);
}

bool isMouse(int message)
{
    return message >= MSG_FIRSTMOUSEMSG && message <= MSG_LASTMOUSEMSG;
}

bool isPress(int message)
{
    return message == MSG_LBUTTONDOWN || message == MSG_RBUTTONDOWN || message == MSG_LBUTTONDBLCLK ||
           message == MSG_RBUTTONDBLCLK;
}

// What a dialog or popup on top keeps from the main window: 1 drops it.
int keptFrom(CMainFrame* frame, CWnd* target, HWND window, int message)
{
    CDialog* modal = CWnd::getModalDialog();
    CDialog* top = modal ? modal : frame->getPopupDialog(0);
    if (!top)
        return 0;
    const int32_t line = hookLine();
    if (target != frame) {
        if (target == static_cast<CWnd*>(top))
            return 0;
        quorlog(line,
                "hwnd=%p, frame=%p, msg=%s, disable input message(msg=0x%.8X) to non-top popup windows(pDstWnd=%p)",
                reinterpret_cast<void*>(window), static_cast<void*>(frame), Message2Str(message),
                static_cast<unsigned>(message), static_cast<void*>(target));
        return 1;
    }
    if (modal) {
        if (message != MSG_LBUTTONDOWN && message != MSG_RBUTTONDOWN)
            return 0;
        quorlog(line, "hwnd=%p, frame=%p, msg=%s, disable mouse message(msg=0x%.8X) that out range of a modal dialog",
                reinterpret_cast<void*>(window), static_cast<void*>(frame), Message2Str(message),
                static_cast<unsigned>(message));
        SetActiveWindow(frame->getHwnd());
        return 1;
    }
    quorlog(line,
            isMouse(message)
                ? "hwnd=%p, frame=%p, msg=%s, disable mouse message(0x%.8X) neither on topbar nor bottombar"
                : "hwnd=%p, frame=%p, msg=%s, disable key message(0x%.8X) neither on topbar nor bottombar",
            reinterpret_cast<void*>(window), static_cast<void*>(frame), Message2Str(message),
            static_cast<unsigned>(message));
    return 1;
}

}  // namespace

int uiplus_hook_kestainput(HWND window, int message, WPARAM wParam, LPARAM)
{
    if (message < MSG_FIRSTMOUSEMSG || message > MSG_LASTKEYMSG)
        return 0;
    CMainFrame* frame = AfxGetMainFrame();
    CWnd* target = CWnd::fromHwnd(window);
    if (!frame || !target || !target->isMainWindow())
        return 0;
    auto* kesta = dynamic_cast<CKestaMainFrame*>(frame);
    // The rest of a press the window took before a popup opened over it (a
    // popup the press itself opened) is that press's: its control gets its
    // release, and the kit's routing ends the press there.
    if (kesta && isMouse(message) && !isPress(message) && window == kesta->m_hPressWindow) {
        if (!(wParam & (KS_LEFTBUTTON | KS_RIGHTBUTTON)))
            kesta->m_hPressWindow = 0;
        return 0;
    }
    const int kept = keptFrom(frame, target, window, message);
    if (kesta && !kept && isPress(message))
        kesta->m_hPressWindow = window;
    return kept;
}

WNDPROC CKestaMainFrame::getFrameInputHook()
{
    return uiplus_hook_kestainput;
}

// ---- menu entry ----

int CKestaMainFrame::installMenuEntries()
{
    CMenuEntry* menu = getMenuEntry();
    if (!menu)
        return 0;
    const _QUORCTRL_MENUENTRYITEM items[] = {
#define KESTA_TOP_MENU(Id, Icon, Caption) {Id, 7, Icon, Caption},
#define KESTA_MENU_PAGE(Id)
#define KESTA_MENU_CALL(Id, Call)
#include "platform-ui/shell/frame/KestaMenuEntries.def"
#undef KESTA_TOP_MENU
#undef KESTA_MENU_PAGE
#undef KESTA_MENU_CALL
    };
    int index = 0;
    for (const auto& item : items)
        if (isWithTopMenu(item.id))
            menu->addTopMenu(index++, &item);
    index = 0;
    for (const auto& item : items)
        if (isWithTopMenu(item.id))
            installMenu_SubEntries(item.id, index++);
    return 0;
}

int CKestaMainFrame::isWithTopMenu(int)
{
    return 0;
}

int CKestaMainFrame::installMenu_SubEntries(int, int)
{
    return 0;
}

int CKestaMainFrame::onMenuEntry(int message)
{
    CMenuEntry* menu = getMenuEntry();
    int selected = -1;
    if (!menu || menu->getSelectMenu(&selected) != 0)
        return -1;
    onMenuEntry_netpcap(message);
    onMenuEntry_fman(message);
    quorlog(menuLine(), "message code = %d, selId=%d", message, selected);
    switch (selected) {
#define KESTA_TOP_MENU(Id, Icon, Caption) \
    case Id:                              \
        menu->setActiveMenu(Id, 0);       \
        return 0;
#define KESTA_MENU_PAGE(Id)                \
    case Id:                               \
        gotoPage(Id, nullptr, 0, 0, 0, 0); \
        return 0;
#define KESTA_MENU_CALL(Id, Call) \
    case Id:                      \
        Call;                     \
        return 0;
#include "platform-ui/shell/frame/KestaMenuEntries.def"
#undef KESTA_TOP_MENU
#undef KESTA_MENU_PAGE
#undef KESTA_MENU_CALL
    default: return -1;
    }
}

int CKestaMainFrame::resetMenuEntry()
{
    CMenuEntry* menu = getMenuEntry();
    if (!menu)
        return -1;
    CMainPage* page = getMainPage(0);
    if (!page || !page->isRelateMenuEntry()) {
        int active = -1;
        menu->getActiveMenu(&active);
        if (active != IDC_UILIB_MENTRY_LEDS)
            menu->setActiveMenu(-1, 0);
    }
    menu->showWindow(!page || page->isWithMenuEntry() ? SW_SHOW : SW_HIDE, 0);
    return 0;
}

int CKestaMainFrame::updateLED(int index, int state)
{
    if (CMenuEntry* menu = getMenuEntry())
        menu->setLED(index, state);
    return 0;
}

// The current page changes on these three.
int CKestaMainFrame::onGotoPage()
{
    const int ret = CMainFrame::onGotoPage();
    resetMenuEntry();
    return ret;
}

int CKestaMainFrame::onClosePage(int pageId, int force)
{
    const int ret = CMainFrame::onClosePage(pageId, force);
    resetMenuEntry();
    return ret;
}

int CKestaMainFrame::onPageStackSwitched(int maintain)
{
    const int ret = CMainFrame::onPageStackSwitched(maintain);
    resetMenuEntry();
    return ret;
}
