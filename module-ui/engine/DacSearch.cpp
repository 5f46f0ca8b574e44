#include "module-ui/engine/DacCalibration.h"

#include "engine/core/Thread.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"

namespace {

constexpr unsigned long kStartSettleMs = 100;
constexpr unsigned long kAddressSettleMs = 5;

bool stopping(const CThread* owner)
{
    return owner != nullptr && !owner->ShouldRun();
}

bool linkUp()
{
    return pUsbArea != nullptr && pUsbArea->IsConnected();
}

// Calibration mode on, DAC writes off, address 0; then the DAC settles.
void beginCalibration(int instance)
{
    ppPortCalEn[instance]->Write(1);
    ppPortDac1We[instance]->Write(0);
    ppPortDacAddr[instance]->Write(0);
    ppPortDacAddr[instance]->FlushBeforeWait(kStartSettleMs);
}

// Selects the address with DAC writes off, lets it settle, then opens writes.
void selectAddress(int instance, int address)
{
    ppPortDac1We[instance]->Write(0);
    ppPortDacAddr[instance]->Write(static_cast<uint8_t>(address));
    ppPortDacAddr[instance]->FlushBeforeWait(kAddressSettleMs);
    ppPortDac1We[instance]->Write(1);
}

void endCalibration(int instance)
{
    ppPortDac1We[instance]->Write(0);
    ppPortCalEn[instance]->Write(0);
    ppPortCalEn[instance]->SendNow();
}

}  // namespace

bool BrennCalDac(int instance, uint16_t* table, const CThread* owner)
{
    if (!linkUp())
        return false;
    beginCalibration(instance);
    // Not reset between addresses: the codes rise with the address.
    uint32_t code = 0;
    for (int a = 0; a < kDacAddresses; ++a) {
        if (stopping(owner)) {
            endCalibration(instance);
            return false;
        }
        selectAddress(instance, a);
        while (code <= kDacMaxCode) {
            table[a] = static_cast<uint16_t>(code);
            ppPortDacData[instance]->Write(static_cast<uint16_t>(code));
            if ((ppPortDac1Comp[instance]->Read() & 1) == 0)
                break;
            ++code;
        }
        if (code > kDacMaxCode) {
            // The comparator never cleared: this and every later address get the top code.
            ppPortDacData[instance]->Write(kDacMaxCode);
            table[a] = kDacMaxCode;
        }
    }
    endCalibration(instance);
    // Reads over a dead link all yield 0: such a table is no measurement.
    return linkUp();
}

void BrennReCalDac(int instance, const uint16_t* table)
{
    beginCalibration(instance);
    for (int a = 0; a < kDacAddresses; ++a) {
        selectAddress(instance, a);
        ppPortDacData[instance]->Write(table[a]);
    }
    endCalibration(instance);
}
