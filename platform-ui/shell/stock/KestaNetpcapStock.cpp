// The packet-capture tool's stock hooks.
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_FRAME_PAGE(netpcap)
KESTA_STOCK_FRAME_COMMAND(netpcap)

int CKestaMainFrame::onMenuEntry_netpcap(int)
{
    return 0;
}
