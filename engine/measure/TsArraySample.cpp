#include "engine/measure/TsArraySample.h"

#include "engine/hw/Port.h"

CTsArraySample::CTsArraySample(CSampleManager* manager, CPort8* data, CPort16* address, uint32_t size)
    : CAbstractUint8ArraySample(manager, size), m_pData(data), m_pAddress(address)
{
}

void CTsArraySample::PreRead()
{
    for (uint32_t i = 0; i < m_nSize; ++i) {
        m_pAddress->Write(static_cast<uint16_t>(i));
        m_pData->PreRead();
    }
}

void CTsArraySample::Gather()
{
    for (uint32_t i = 0; i < m_nSize; ++i)
        m_pBuffer[i] = m_pData->Gather();
}
