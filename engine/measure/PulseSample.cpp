#include "engine/measure/PulseSample.h"

#include "engine/hw/Port.h"
#include "engine/hw/UsbArea.h"

namespace {

// How long the start register is held at 1.
const unsigned long kStartPulseMs = 1;

}  // namespace

CPulseSample::CPulseSample(CSampleManager* manager, CUsbArea* usbArea, CPort16* address, CPort16* data, CPort8* start,
                           uint32_t size)
    : CSample(manager), m_pBuffer(new uint16_t[size]()), m_nSize(size), m_pAddress(address), m_pData(data),
      m_pStart(start), m_nPointsRead(0), m_bStarted(false), m_pUsbArea(usbArea)
{
}

void CPulseSample::Init(bool)
{
    m_nPointsRead = 0;
    m_bStarted = false;
}

void CPulseSample::Sample()
{
    if (!m_bStarted) {
        m_bStarted = true;
        // The 1 and the 0 travel in two batches, so that the module sees a
        // pulse; nobody else would send the 0 in time.
        m_pStart->Write(static_cast<uint8_t>(1));
        m_pStart->FlushBeforeWait(kStartPulseMs);
        m_pStart->Write(static_cast<uint8_t>(0));
        m_pStart->SendNow();
        return;
    }
    if (m_nPointsRead >= m_nSize)
        return;

    // The whole shape in one transaction; the area splits the batch as it fills.
    m_pUsbArea->Lock();
    for (uint32_t i = m_nPointsRead; i < m_nSize; ++i) {
        m_pAddress->Write(static_cast<uint16_t>(i));
        m_pData->PreRead();
    }
    m_pUsbArea->ReadNow();
    for (uint32_t i = m_nPointsRead; i < m_nSize; ++i)
        m_pBuffer[i] = m_pData->Gather();
    m_nPointsRead = m_nSize;
    m_pUsbArea->UnLock();
}
