// The IPTV tester's stock hooks.
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_FRAME_PAGE(iptv)
KESTA_STOCK_TOOLS(iptv)
