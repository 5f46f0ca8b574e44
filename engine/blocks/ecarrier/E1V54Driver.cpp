#include "engine/blocks/ecarrier/E1V54Driver.h"

#include <cstdint>

#include "engine/hw/Port.h"

namespace {

enum : uint8_t { kLoopNone = 0, kLoopUp = 1, kLoopDown = 2 };

}  // namespace

CE1V54Driver::CE1V54Driver(CPort8* port) : m_pPort(port) {}

void CE1V54Driver::SetOff()
{
    m_pPort->Write(kLoopNone);
}

void CE1V54Driver::SetUp()
{
    m_pPort->Write(kLoopNone);
    m_pPort->Write(kLoopUp);
}

void CE1V54Driver::SetDown()
{
    m_pPort->Write(kLoopNone);
    m_pPort->Write(kLoopDown);
}
