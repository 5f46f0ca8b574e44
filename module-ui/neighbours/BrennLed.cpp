#include "module-ui/neighbours/BrennLed.h"

int CBrennLed::Init()
{
    m_bInit = true;
    return 0;
}

int CBrennLed::Update(CBrennLed* led, CWnd*)
{
    if (led)
        ++led->m_nUpdates;
    return 0;
}
