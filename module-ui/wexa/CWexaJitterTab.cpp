#include "module-ui/wexa/CWexaJitterTab.h"

#include "module-ui/wexa/CWexaJitterMeasSheet.h"

CWexaJitterTab::CWexaJitterTab(int port)
{
    int index = 0;
#define JITTER_FILTER(First, Caption, List, Cur, CurPass, Max, MaxPass)                           \
    m_pEntries[index] = new CTabParameter(Caption, index, new CWexaJitterMeasSheet(port, First)); \
    ++index;
#include "module-ui/wexa/WexaJitterFilters.def"
#undef JITTER_FILTER
    showTabs();
}
