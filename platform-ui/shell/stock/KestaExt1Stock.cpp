// The ext1 tools' stock hooks.
#include "platform-ui/shell/stock/KestaStockHooks.h"

KESTA_STOCK_FRAME_PAGE(ext1)
KESTA_STOCK_FRAME_COMMAND(ext1)
KESTA_STOCK_FRAME_MAINTAIN(ext1)
KESTA_STOCK_TOOLS(ext1)
KESTA_STOCK_STORE_PAGE(ext1)

int CKestaInitPage::onAllLoaded_ext1()
{
    return 1;
}

int CKestaTopBar::createTools_ext1(int, int, int)
{
    return 0;
}

int CKestaTopBar::isNeedUpTopText_ext1(int, int)
{
    return 0;
}

int CKestaTopBar::isNeedUpTopIcons_ext1(int, int, int*)
{
    return 0;
}

int CKestaTopBar::resetContent_ext1(int)
{
    return 0;
}
