// The WiFi feature's stock hooks.
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_FRAME_PAGE(wifi)
KESTA_STOCK_FRAME_COMMAND(wifi)
KESTA_STOCK_STORE_PAGE(wifi)
KESTA_STOCK_TOP_ICON(wifi)
