#include "engine/measure/AudioSample.h"

#include "engine/hw/Port.h"

CAudioSample::CAudioSample(CSampleManager* manager, CPort16* data, CPort8* complete, CPort8* resetWrite,
                           CPort8* resetRead, uint32_t size)
    : CSample(manager), m_pBuffer(new complex[size]), m_nSize(size), m_pData(data), m_pComplete(complete),
      m_pResetWrite(resetWrite), m_pResetRead(resetRead), m_nStored(0), m_bComplete(false), m_bStatusQueued(false)
{
}

// The delays keep the 1 apart from the 0 in the batch, so that the module
// sees the pulse. The writes leave with the next batch.
void CAudioSample::Pulse(CPort8* port)
{
    port->Write(static_cast<uint8_t>(1));
    port->SendDelay();
    port->Write(static_cast<uint8_t>(0));
    port->SendDelay();
}

void CAudioSample::Init(bool)
{
    m_nStored = 0;
    m_bComplete = false;
    Pulse(m_pResetWrite);
}

void CAudioSample::PreRead()
{
    m_bStatusQueued = !m_bComplete;
    if (m_bStatusQueued) {
        Pulse(m_pResetRead);
        m_pComplete->PreRead();
        m_nStored = 0;
    }
    for (uint32_t i = 0; i < kPointsPerTick; ++i)
        m_pData->PreRead();
}

void CAudioSample::Gather()
{
    if (m_bStatusQueued)
        m_bComplete = m_pComplete->Gather() != 0;
    for (uint32_t i = 0; i < kPointsPerTick; ++i) {
        const int16_t value = static_cast<int16_t>(m_pData->Gather());
        if (m_nStored < m_nSize)
            m_pBuffer[m_nStored++] = static_cast<double>(value);
    }
}

void CAudioSample::Sample() {}

std::unique_ptr<complex[]> CAudioSample::Read()
{
    std::unique_ptr<complex[]> full(new complex[m_nSize]);
    full.swap(m_pBuffer);
    m_nStored = 0;
    m_bComplete = false;
    Pulse(m_pResetWrite);
    return full;
}
