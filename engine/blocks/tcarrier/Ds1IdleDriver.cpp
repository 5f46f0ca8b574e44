/*
 * Fills the idle memory through one port; each byte carries its own cell number, and both calls
 * rewrite all 16 cells.
 */
#include "engine/blocks/tcarrier/Ds1IdleDriver.h"

#include "engine/hw/Port.h"

namespace {

constexpr uint8_t kCells = 16;
constexpr uint16_t kIdleWord = 0xFEFE;

}  // namespace

CDs1IdleDriver::CDs1IdleDriver(CPort8* port) : m_pPort(port) {}

void CDs1IdleDriver::SetAis()
{
    for (uint8_t cell = 0; cell < kCells; ++cell)
        m_pPort->Write(static_cast<uint8_t>(cell | 0x80));
}

void CDs1IdleDriver::SetIdle()
{
    for (uint8_t cell = 0; cell < kCells; ++cell) {
        // Bit n is cell n: cell 3 writes 0x83, cell 8 writes 0x08.
        const bool on = (kIdleWord >> cell) & 1u;
        m_pPort->Write(static_cast<uint8_t>(on ? cell | 0x80 : cell & 0x7F));
    }
}
