// The Bluetooth feature's hooks of the platform shell. The boot and shutdown
// pages keep their stock answers: they load and save nothing for Bluetooth.
#include "platform-ui/bluetooth/KestaBthShell.h"
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_STORE_PAGE(bluetooth)

CMainPage* CKestaMainFrame::allocMainPage_bluetooth(int pageId, void*)
{
    return kestaBthAllocPage(pageId);
}

int CKestaMainFrame::onCommand_bluetooth(unsigned int id, unsigned int code, CWnd*)
{
    return kestaBthOnCommand(this, id, code);
}

int CKestaMainFrame::onMaintain_bluetooth()
{
    return 0;
}

int CKestaMainFrame::onExecClose_bluetooth()
{
    kestaBthUnpairAtClose(this);
    return 0;
}

CWnd* CKestaTopBar::allocChildCtrl_bluetooth(int id)
{
    return kestaBthAllocIcon(id);
}

int CKestaTopBar::isNeedUpTopIcons_bluetooth(int type, int port, int* ids)
{
    return kestaBthTopIcons(type, port, ids);
}
