/*
 * Programs the ADC and the codec one register at a time, each write framed by Begin and End. The
 * drivers differ in how they wait between the two: the ADC polls its status port, the codec waits
 * a fixed time.
 */
#include "engine/blocks/generic/AdcCodecDrivers.h"

#include "engine/hw/Port.h"

namespace {

struct SRegisterValue {
    uint8_t reg;
    uint8_t value;
};

const SRegisterValue kAdcSettings[] = {{0, 0x80}, {2, 0x0B}, {3, 0x01}, {4, 0x00}};
// Order matters: registers 4 and 5 are written more than once, so the last value sent is the one
// that stands.
const SRegisterValue kCodecSettings[] = {{4, 0x02}, {4, 0x86}, {1, 0x00}, {6, 0xD4}, {5, 0x3E}, {5, 0x51}, {5, 0xBB}};

}  // namespace

CHandshakeDriver::CHandshakeDriver(CPort8* address, CPort8* data, CPort8* start, CPort8* status)
    : m_pAddress(address), m_pData(data), m_pStart(start), m_pStatus(status)
{
}

void CHandshakeDriver::Begin(uint8_t reg, uint8_t value)
{
    // Every Begin needs its End, or the global lock stays held.
    m_pAddress->GlobalLock();
    m_pAddress->Write(reg);
    m_pData->Write(value);
    m_pStart->Write(static_cast<uint8_t>(1));
}

void CHandshakeDriver::End()
{
    m_pStart->Write(static_cast<uint8_t>(0));
    m_pAddress->GlobalUnlock();
}

void CAdcDriver::Write(uint8_t reg, uint8_t value)
{
    Begin(reg, value);
    // Each read sends what is queued ahead of it, so the first one carries
    // the start bit to the chip.
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        if (m_pStatus->Read() == 0)
            break;
    }
    End();
}

void CAdcDriver::Configure()
{
    for (const SRegisterValue& s : kAdcSettings)
        Write(s.reg, s.value);
}

void CCodecDriver::Write(uint8_t reg, uint8_t value)
{
    Begin(reg, value);
    // The value is dropped; the read sends the queued start bit ahead of the wait.
    m_pStatus->Read();
    m_pStart->FlushBeforeWait(kWriteMs);
    End();
}

void CCodecDriver::Configure()
{
    for (const SRegisterValue& s : kCodecSettings)
        Write(s.reg, s.value);
}
