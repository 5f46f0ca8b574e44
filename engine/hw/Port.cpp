/*
 * Sends queued writes ahead of a wait, and enters resettable ports in their area's list.
 */
#include "engine/hw/Port.h"

#include "engine/hw/HardwareWait.h"
#include "engine/hw/MemoryArea.h"

void CPort::FlushBeforeWait(unsigned long ms)
{
    SendNow();
    if (ms != 0)
        HardwareWait(ms);
}

CPortResettable::CPortResettable(CMemoryArea* area)
{
    // Only the pointer is stored: Reset is still pure virtual while this constructor runs.
    area->RegisterReset(this);
}
