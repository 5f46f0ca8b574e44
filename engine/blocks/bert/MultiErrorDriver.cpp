#include "engine/blocks/bert/MultiErrorDriver.h"

#include "engine/hw/Port.h"

void CMultiErrorDriver::Enable()
{
    m_pEnable->Write(1);
}

void CMultiErrorDriver::Disable()
{
    m_pEnable->Write(0);
}
