// The file manager's stock hooks.
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_FRAME_PAGE(fman)
KESTA_STOCK_FRAME_COMMAND(fman)

int CKestaMainFrame::onMenuEntry_fman(int)
{
    return 0;
}
