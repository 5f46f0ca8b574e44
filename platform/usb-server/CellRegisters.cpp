#include "platform/usb-server/CellRegisters.h"

#include <iterator>

#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

namespace {

// Per set: the receive registers, then the transmit ones.
constexpr uint16_t kReceiveCells[] = {kE1TsCells, kDs1TsCells, kDs1InbandUpCells, kDs1InbandDownCells, kPattWordCells};
constexpr uint16_t kTransmitCells[] = {kE1TxSaCells,  kE1TxAbcdCells,  kE1TxIdleCells,
                                       kE1TxTsCells,  kDs1TxIdleCells, kDs1TxDataLinkCells,
                                       kDs1TxTsCells, kDs1TxAbcdCells, kPattWordCells};
constexpr int kReceiveCount = static_cast<int>(std::size(kReceiveCells));
constexpr int kPerSet = kReceiveCount + static_cast<int>(std::size(kTransmitCells));
static_assert(2 * kPerSet == kCellRegisterCount, "one bit array per register and set");

}  // namespace

int CCellRegisters::Index(uint16_t address)
{
    for (int set = 0; set < 2; ++set) {
        for (int k = 0; k < kReceiveCount; ++k)
            if (address == receiveAddress(set, kReceiveCells[k]))
                return set * kPerSet + k;
        for (int k = 0; k < kPerSet - kReceiveCount; ++k)
            if (address == transmitAddress(set, kTransmitCells[k]))
                return set * kPerSet + kReceiveCount + k;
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
