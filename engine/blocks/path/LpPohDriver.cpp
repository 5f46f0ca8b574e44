#include "engine/blocks/path/LpPohDriver.h"

#include "engine/blocks/path/LPathTxParams.h"
#include "engine/hw/Port.h"

CLpPohDriver::CLpPohDriver(CPort8* v5, CPort8* n2, CPort8* k4) : m_pV5(v5), m_pN2(n2), m_pK4(k4) {}

CLpPohDriver::~CLpPohDriver() = default;

void CLpPohDriver::Set(uint32_t index, uint8_t value)
{
    switch (index) {
    case LP_POH_V5: m_pV5->Write(static_cast<uint8_t>(value & kV5Mask)); break;
    case LP_POH_N2: m_pN2->Write(value); break;
    case LP_POH_K4: m_pK4->Write(value); break;
    default: break;
    }
}

void CLpPohDriver::Set(const uint8_t* buffer, uint32_t count, uint32_t start)
{
    for (uint32_t i = 0; i < count; ++i)
        Set(start + i, buffer[i]);
}
