#include "engine/blocks/tcarrier/Ds1DLDriver.h"

#include "engine/hw/Port.h"

namespace {

constexpr uint16_t kIdleWord = 0x7EFF;
constexpr uint8_t kHalf = 16;

}  // namespace

CDs1DLDriver::CDs1DLDriver(CPort8* port) : m_pPort(port) {}

void CDs1DLDriver::SetOn(uint8_t cell)
{
    m_pPort->Write(static_cast<uint8_t>(cell | 0x80));
}

void CDs1DLDriver::SetOff(uint8_t cell)
{
    m_pPort->Write(static_cast<uint8_t>(cell & 0x7F));
}

void CDs1DLDriver::Idle()
{
    for (uint8_t cell = 0; cell < kCells; ++cell) {
        if ((kIdleWord >> (cell % kHalf)) & 1u)
            SetOn(cell);
        else
            SetOff(cell);
    }
}
