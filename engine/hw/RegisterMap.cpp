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
    delete pUsbArea;
    pUsbArea = nullptr;
}
