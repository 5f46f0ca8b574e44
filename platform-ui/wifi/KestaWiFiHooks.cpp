// The WiFi feature's hooks of the platform shell.
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"
#include "platform-ui/wifi/KestaWiFiShell.h"

CMainPage* CKestaMainFrame::allocMainPage_wifi(int pageId, void*)
{
    return kestaWiFiAllocPage(pageId);
}

int CKestaMainFrame::onCommand_wifi(unsigned int id, unsigned int code, CWnd*)
{
    return kestaWiFiOnCommand(this, id, code);
}

CWnd* CKestaTopBar::allocChildCtrl_wifi(int id)
{
    return kestaWiFiAllocIcon(id);
}

int CKestaTopBar::isNeedUpTopIcons_wifi(int type, int port, int* ids)
{
    return kestaWiFiTopIcons(type, port, ids);
}

int CKestaInitPage::onCreateChild_wifi(int y, int* nextY, DWORD labelStyle, DWORD valueStyle)
{
    return kestaWiFiStoreRow(this, y, nextY, labelStyle, valueStyle);
}

int CKestaInitPage::onInitCells_wifi()
{
    return kestaWiFiStoreCell(this, 0);
}

int CKestaExitPage::onCreateChild_wifi(int y, int* nextY, DWORD labelStyle, DWORD valueStyle)
{
    return kestaWiFiStoreRow(this, y, nextY, labelStyle, valueStyle);
}

int CKestaExitPage::onInitCells_wifi()
{
    return kestaWiFiStoreCell(this, 1);
}
