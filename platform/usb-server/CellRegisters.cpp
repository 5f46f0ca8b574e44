#include "platform/usb-server/CellRegisters.h"

#include <iterator>

#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

namespace {

// Per set: the receive register, then the transmit ones.
constexpr uint16_t kTransmitCells[] = {kE1TxSaCells, kE1TxAbcdCells, kE1TxIdleCells, kE1TxTsCells};
constexpr int kPerSet = 1 + static_cast<int>(std::size(kTransmitCells));

}  // namespace

int CCellRegisters::Index(uint16_t address)
{
    for (int set = 0; set < 2; ++set) {
        if (address == receiveAddress(set, kE1TsCells))
            return set * kPerSet;
        for (int k = 0; k < kPerSet - 1; ++k)
            if (address == transmitAddress(set, kTransmitCells[k]))
                return set * kPerSet + 1 + k;
    }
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
