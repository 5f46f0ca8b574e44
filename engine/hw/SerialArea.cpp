#include "engine/hw/SerialArea.h"

#include <cstdio>

#include "engine/hw/UsbArea.h"

std::mutex CPelkeSerialArea::areaMutex;

CPelkeSerialArea::CPelkeSerialArea(CUsbArea* usb, uint32_t base, uint32_t size, const char* name, const char* tag)
    : CMemoryArea(size, name, tag), m_pUsb(usb), m_nBase(base)
{
}

void CPelkeSerialArea::SendNow()
{
    m_pUsb->SendNow();
}
void CPelkeSerialArea::SendDelay()
{
    m_pUsb->SendDelay();
}
void CPelkeSerialArea::GlobalLock()
{
    m_pUsb->GlobalLock();
}
void CPelkeSerialArea::GlobalUnlock()
{
    m_pUsb->GlobalUnlock();
}

void CPelkeSerialArea::Write32(uint32_t reg, uint32_t value)
{
    const uint8_t strobe = static_cast<uint8_t>(reg << 5);
    if (ShouldPrint(reg)) {
        if (getDebug() == 1)
            std::printf(":DEBUG:UINT32:%s 0x%X,0x%X;\n", getName(), reg, value);
        else if (getDebug() == 2)
            std::printf("%s\no0 %X\no1 %X\no2 %X\no3 %X\no3 0\n", getTag(), value & 0xFFu, (value >> 8) & 0xFFu,
                        (value >> 16) & 0xFFu, unsigned{strobe});
    }
    std::lock_guard<std::mutex> lock(areaMutex);
    // Always a matched pair, even when the batch is empty at the lock or was
    // flushed by another thread before the unlock.
    m_pUsb->GlobalLockAlways();
    for (uint32_t i = 0; i < 4; ++i)
        m_pUsb->Write(m_nBase + i, static_cast<uint8_t>(value >> (8 * i)));
    // The strobe must be held across the delay: queued as one step.
    m_pUsb->WriteThenDelay(m_nBase + 4, strobe);
    m_pUsb->Write(m_nBase + 4, 0);
    m_pUsb->GlobalUnlockAlways();
}
