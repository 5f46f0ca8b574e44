#include "engine/blocks/generic/AdcCodecDrivers.h"

#include "engine/hw/Port.h"

namespace {

struct SRegisterValue {
    uint8_t reg;
    uint8_t value;
};

const SRegisterValue kAdcSettings[] = {{0, 0x80}, {2, 0x0B}, {3, 0x01}, {4, 0x00}};
const SRegisterValue kCodecSettings[] = {{4, 0x02}, {4, 0x86}, {1, 0x00}, {6, 0xD4}, {5, 0x3E}, {5, 0x51}, {5, 0xBB}};

// The first half of a handshake: the lock, then address, data and start.
void Begin(CPort8* address, CPort8* data, CPort8* start, uint8_t reg, uint8_t value)
{
    address->GlobalLock();
    address->Write(reg);
    data->Write(value);
    start->Write(static_cast<uint8_t>(1));
}

void End(CPort8* address, CPort8* start)
{
    start->Write(static_cast<uint8_t>(0));
    address->GlobalUnlock();
}

}  // namespace

CAdcDriver::CAdcDriver(CPort8* address, CPort8* data, CPort8* start, CPort8* inProgress)
    : m_pAddress(address), m_pData(data), m_pStart(start), m_pInProgress(inProgress)
{
}

void CAdcDriver::Write(uint8_t reg, uint8_t value)
{
    Begin(m_pAddress, m_pData, m_pStart, reg, value);
    // Each read sends what is queued ahead of it, so the first one carries
    // the start bit to the chip.
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        if (m_pInProgress->Read() == 0)
            break;
    }
    End(m_pAddress, m_pStart);
}

void CAdcDriver::Configure()
{
    for (const SRegisterValue& s : kAdcSettings)
        Write(s.reg, s.value);
}

CCodecDriver::CCodecDriver(CPort8* address, CPort8* data, CPort8* start, CPort8* complete)
    : m_pAddress(address), m_pData(data), m_pStart(start), m_pComplete(complete)
{
}

void CCodecDriver::Write(uint8_t reg, uint8_t value)
{
    Begin(m_pAddress, m_pData, m_pStart, reg, value);
    m_pComplete->Read();
    m_pStart->FlushBeforeWait(kWriteMs);
    End(m_pAddress, m_pStart);
}

void CCodecDriver::Configure()
{
    for (const SRegisterValue& s : kCodecSettings)
        Write(s.reg, s.value);
}
