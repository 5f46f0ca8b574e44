// The Bluetooth feature's stock hooks.
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_FRAME_PAGE(bluetooth)
KESTA_STOCK_FRAME_COMMAND(bluetooth)
KESTA_STOCK_FRAME_MAINTAIN(bluetooth)
KESTA_STOCK_STORE_PAGE(bluetooth)
KESTA_STOCK_TOP_ICON(bluetooth)

int CKestaMainFrame::onExecClose_bluetooth()
{
    return 0;
}
