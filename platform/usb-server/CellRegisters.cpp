#include "platform/usb-server/CellRegisters.h"

#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

int CCellRegisters::Index(uint16_t address)
{
    for (int set = 0; set < 2; ++set)
        if (address == receiveAddress(set, kE1TsCells))
            return set;
    return -1;
}

bool CCellRegisters::IsCellRegister(uint16_t address)
{
    return Index(address) >= 0;
}

void CCellRegisters::Written(uint16_t address, uint8_t value)
{
    const int index = Index(address);
    if (index >= 0)
        cells_[index][value & 0x7F] = (value & 0x80) != 0;
}

bool CCellRegisters::Cells(uint16_t address, std::bitset<kCells>* cells) const
{
    const int index = Index(address);
    if (index < 0)
        return false;
    *cells = cells_[index];
    return true;
}

}  // namespace usbsim
