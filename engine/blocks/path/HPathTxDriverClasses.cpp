/*
 * Maps array writes onto byte registers, either one register per overhead byte or one address and
 * data pair for a whole trace memory.
 */
#include "engine/blocks/path/HPathTxDriverClasses.h"

#include "engine/blocks/path/HPathTxParams.h"
#include "engine/hw/Port.h"

CHpPohDriver::CHpPohDriver(CPort8* c2, CPort8* g1, CPort8* f2, CPort8* h4, CPort8* f3, CPort8* k3, CPort8* n1)
    : m_ppPorts{c2, g1, f2, h4, f3, k3, n1}
{
}

CHpPohDriver::~CHpPohDriver() = default;

void CHpPohDriver::Set(uint32_t index, uint8_t value)
{
    // Must stay ahead of the subtraction: index 0 less HP_POH_C2 would wrap to a huge unsigned
    // number. C2 (2) uses port 0 and N1 (8) port 6.
    if (index < HP_POH_C2 || index > HP_POH_N1)
        return;
    m_ppPorts[index - HP_POH_C2]->Write(value);
}

void CHpPohDriver::Set(const uint8_t* buffer, uint32_t count, uint32_t start)
{
    for (uint32_t i = 0; i < count; ++i)
        Set(start + i, buffer[i]);
}

CTraceDriver::CTraceDriver(CPort8* address, CPort8* data) : m_pAddress(address), m_pData(data) {}

CTraceDriver::~CTraceDriver() = default;

void CTraceDriver::Set(uint32_t index, uint8_t value)
{
    m_pAddress->Write(static_cast<uint8_t>(index));
    m_pData->Write(value);
}
