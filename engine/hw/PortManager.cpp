/*
 * Brings up the USB link first, because the maps' areas are built on it, and takes it down last,
 * once the ports and areas are gone.
 */
#include "engine/hw/PortManager.h"

#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"

void AppPortManagerCtor(int count)
{
    AppPortManagerCtor(count, getUsbServerPort());
}

void AppPortManagerCtor(int count, unsigned short port)
{
    TxUsbAreaCtor(port);
    PortsTxCtor(count);
    PortsRxCtor(count);
    SerialPortsCtor(count);
}

void AppPortManagerDtor()
{
    SerialPortsDtor();
    PortsTxDtor();
    PortsRxDtor();
    TxUsbAreaDtor();
}
