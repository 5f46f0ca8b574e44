#include "engine/blocks/ecarrier/E1IdleDriver.h"

#include <cstdint>

#include "engine/hw/Port.h"

namespace {

constexpr unsigned kAisPattern = 0xFFFF;
constexpr unsigned kIdlePattern = 0xABAB;
constexpr uint8_t kPatternBits = 16;

}  // namespace

CE1IdleDriver::CE1IdleDriver(CPort8* port) : m_pPort(port) {}

void CE1IdleDriver::SetAis()
{
    SetPattern(kAisPattern);
}

void CE1IdleDriver::SetIdle()
{
    SetPattern(kIdlePattern);
}

void CE1IdleDriver::SetPattern(unsigned pattern)
{
    for (uint8_t i = 0; i < kPatternBits; ++i)
        m_pPort->Write(static_cast<uint8_t>(i | ((pattern >> i) & 1u) << 7));
}
