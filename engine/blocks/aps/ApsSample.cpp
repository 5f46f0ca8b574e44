#include "engine/blocks/aps/ApsSample.h"

#include "engine/hw/Port.h"
#include "engine/hw/UsbArea.h"

namespace {

const uint32_t kAddressMask = CApsSample::kMemoryEntries - 1;

}  // namespace

CApsSample::CApsSample(CSampleManager* manager, CUsbArea* usbArea, CPort16* address, CPort8* data, CPort16* current)
    : CAbstractUint8ArraySample(manager, kMemoryEntries), m_pUsbArea(usbArea), m_pAddress(address), m_pData(data),
      m_pCurrent(current), m_nCount(0), m_nLast(0), m_bHasLast(false)
{
}

void CApsSample::Init(bool readNow)
{
    // Another test of the instance starting (no read) leaves the place read
    // to: only a registration starts from the newest entries again.
    if (!readNow)
        return;
    m_nCount = 0;
    m_bHasLast = false;
}

void CApsSample::Sample()
{
    const uint32_t current = m_pCurrent->Read() & kAddressMask;
    // Unsigned and masked, so the wrap from 16383 to 0 counts as one step.
    const uint32_t count = m_bHasLast ? (current - m_nLast) & kAddressMask : kEntriesPerTick;
    const uint32_t first = (current - count + 1) & kAddressMask;
    m_nCount = count;
    m_nLast = current;
    m_bHasLast = true;
    if (count == 0)
        return;

    // One transaction; the area splits the batch as it fills.
    m_pUsbArea->Lock();
    for (uint32_t i = 0; i < count; ++i) {
        m_pAddress->Write(static_cast<uint16_t>((first + i) & kAddressMask));
        m_pData->PreRead();
    }
    m_pUsbArea->ReadNow();
    for (uint32_t i = 0; i < count; ++i)
        m_pBuffer[i] = m_pData->Gather();
    m_pUsbArea->UnLock();
}
