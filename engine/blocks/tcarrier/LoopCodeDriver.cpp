/*
 * Loads one loop-code detector: the length first, then all 16 pattern cells.
 */
#include "engine/blocks/tcarrier/LoopCodeDriver.h"

#include "engine/hw/Port.h"

namespace {

constexpr uint8_t kCells = 16;

}  // namespace

CLoopCodeDriver::CLoopCodeDriver(CPort8* code, CPort8* length) : m_pCode(code), m_pLength(length) {}

void CLoopCodeDriver::SetValue(uint8_t code, uint8_t length)
{
    m_pLength->Write(static_cast<uint8_t>((length - 1) & 0x0F));
    for (uint8_t cell = 0; cell < kCells; ++cell) {
        // Code 0x10 writes cell 4 as 0x84 and the others as their bare number.
        const bool on = cell < 8 && (code & (1u << cell)) != 0;
        m_pCode->Write(static_cast<uint8_t>(on ? (cell | 0x80) : cell));
    }
}
