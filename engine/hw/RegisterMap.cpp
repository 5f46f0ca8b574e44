/*
 * Holds the single USB link and the area pointers of the maps, and answers questions about the
 * link. With no link the queries still answer: not lost, mark 0, and answered.
 */
#include "engine/hw/RegisterMap.h"

#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/UsbArea.h"

CUsbArea* pUsbArea = nullptr;
CPelkeDirectArea* ppUsbAreaTx[2] = {};
CPelkeDirectArea* ppUsbAreaRx[2] = {};
CPelkeSerialArea* ppUsbAreaSerial[2] = {};

bool ModuleLinkLost()
{
    return pUsbArea != nullptr && pUsbArea->IsLinkLost();
}

uint64_t ModuleRequestMark()
{
    return pUsbArea != nullptr ? pUsbArea->RequestMark() : 0;
}

bool ModuleAnsweredAfter(uint64_t mark)
{
    return pUsbArea == nullptr || pUsbArea->AnsweredAfter(mark);
}

uint64_t ModuleQueuedByThisThread()
{
    // Counted per thread by a static function, so it needs no link object.
    return CUsbArea::QueuedByThisThread();
}

void TxUsbAreaCtor()
{
    TxUsbAreaCtor(getUsbServerPort());
}

void TxUsbAreaCtor(unsigned short port)
{
    pUsbArea = new CUsbArea(g_szSDH_SerialNumber, port);
    pUsbArea->DownloadFpga(g_nTestMode == 3 ? 2 : 1);
}

void TxUsbAreaDtor()
{
    // The areas were constructed with this pointer, so the maps must be deleted before it.
    delete pUsbArea;
    pUsbArea = nullptr;
}
