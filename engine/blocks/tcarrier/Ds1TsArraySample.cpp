#include "engine/blocks/tcarrier/Ds1TsArraySample.h"

#include "engine/hw/Port.h"

CDs1TsArraySample::CDs1TsArraySample(CSampleManager* manager, CPort8* data, CPort16* address, uint32_t count)
    : CAbstractUint8ArraySample(manager, count), m_pData(data), m_pAddress(address)
{
}

void CDs1TsArraySample::PreRead()
{
    for (uint32_t i = 0; i < m_nSize; ++i) {
        m_pAddress->Write(static_cast<uint16_t>(i));
        m_pData->PreRead();
    }
}

void CDs1TsArraySample::Gather()
{
    for (uint32_t i = 0; i < m_nSize; ++i)
        m_pBuffer[i] = m_pData->Gather();
}
