#include "engine/hw/Port.h"

#include "engine/core/Thread.h"
#include "engine/hw/MemoryArea.h"

void CPort::FlushBeforeWait(unsigned long ms)
{
    SendNow();
    if (ms != 0)
        CThread::Sleep(ms);
}

CPortResettable::CPortResettable(CMemoryArea* area)
{
    area->RegisterReset(this);
}
