#include "engine/blocks/generic/IsdnRxVoiceDriver.h"

#include <cstdio>

#include "engine/core/Thread.h"
#include "engine/hw/Port.h"

namespace {

const unsigned long kWaitStepMs = 100;
const int kWaitSteps = 10;

}  // namespace

CIsdnRxVoiceDriver::CIsdnRxVoiceDriver(CPort16* writeAddress, CPort16* readAddress, CPort8* autoIncrement,
                                       CPort8* resetWriteAddress, CPort8* data)
    : m_pWriteAddress(writeAddress), m_pReadAddress(readAddress), m_pAutoIncrement(autoIncrement),
      m_pResetWriteAddress(resetWriteAddress), m_pData(data), m_nLastAddr(0), m_bStarted(false)
{
}

CIsdnRxVoiceDriver::~CIsdnRxVoiceDriver() = default;

void CIsdnRxVoiceDriver::Initialise()
{
    m_pResetWriteAddress->Write(static_cast<uint8_t>(1));
    m_pReadAddress->Write(static_cast<uint16_t>(0));
    m_pAutoIncrement->Write(static_cast<uint8_t>(1));
    // Not part of a parameter transaction: nobody else would send them.
    m_pResetWriteAddress->SendNow();
    m_nLastAddr = 0;
    m_bStarted = false;
}

// The address is 16 bits read as two bytes: two reads that differ may have
// straddled a change, and a third one is taken. Addresses beyond the ring
// are folded into it, so that no count is ever taken from a wild value.
uint32_t CIsdnRxVoiceDriver::ReadWriteAddress(uint32_t* first, uint32_t* second)
{
    *first = m_pWriteAddress->Read() % kRingSize;
    *second = m_pWriteAddress->Read() % kRingSize;
    if (*first != *second)
        *second = m_pWriteAddress->Read() % kRingSize;
    return *second;
}

uint32_t CIsdnRxVoiceDriver::Read(uint8_t* buffer, uint32_t maximum)
{
    if (!m_bStarted) {
        m_bStarted = true;
        m_pResetWriteAddress->Write(static_cast<uint8_t>(0));
        m_pResetWriteAddress->SendNow();
    }

    uint32_t addr1 = 0;
    uint32_t addr2 = 0;
    uint32_t addr = ReadWriteAddress(&addr1, &addr2);
    for (int waited = 0; addr == m_nLastAddr; ++waited) {
        if (waited == kWaitSteps) {
            std::printf("CIsdnRxVoiceDriver timeout\n");
            return 0;
        }
        CThread::Sleep(kWaitStepMs);
        addr = ReadWriteAddress(&addr1, &addr2);
    }

    const uint32_t available = (addr + kRingSize - m_nLastAddr) % kRingSize;
    uint32_t count = available;
    if (available > maximum) {
        std::printf("nReadBytes %d nAddr1 %d nAddr2 %d m_nLastAddr %d\n", static_cast<int>(available),
                    static_cast<int>(addr1), static_cast<int>(addr2), static_cast<int>(m_nLastAddr));
        count = maximum;
    }
    for (uint32_t i = 0; i < count; ++i)
        buffer[i] = m_pData->Read();
    m_nLastAddr = (m_nLastAddr + count) % kRingSize;
    return count;
}
