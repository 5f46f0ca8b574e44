// The WiFi feature's stock hooks; the wizard page's hook is the WiFi
// library's.
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_FRAME_COMMAND(wifi)
KESTA_STOCK_STORE_PAGE(wifi)
KESTA_STOCK_TOP_ICON(wifi)
