/*
 * Turns typed settings into writes on the register port handed over at construction. A Set call
 * makes one port call and returns; sending is a separate step, through SendNow or WaitOnHardware
 * where the driver has them. The reset driver differs, since it flushes and waits between its two
 * writes. No driver here remembers the last value, so setting the same value twice writes it
 * twice.
 */
#include "engine/hw/Driver.h"

#include "engine/hw/Port.h"

CBoolDriver::CBoolDriver(CPort8* port, uint8_t valueTrue, uint8_t valueFalse)
    : m_pPort(port), m_nTrue(valueTrue), m_nFalse(valueFalse)
{
}

CBoolDriver::~CBoolDriver() = default;

// Both bytes come from the constructor, so a register with inverted logic needs only swapped
// values: with 0 for true and 1 for false, Set(true) writes 0.
void CBoolDriver::Set(bool value)
{
    m_pPort->Write(value ? m_nTrue : m_nFalse);
}

CUint8Driver::CUint8Driver(CPort8* port) : m_pPort(port) {}

CUint8Driver::~CUint8Driver() = default;

void CUint8Driver::Set(bool value)
{
    m_pPort->Write(static_cast<uint8_t>(value ? 1 : 0));
}

// A plain int fits this overload and the bool one equally well and does not compile, so callers
// pass a real uint8_t or bool.
void CUint8Driver::Set(uint8_t value)
{
    m_pPort->Write(value);
}

uint8_t CUint8Driver::ReadBack()
{
    // No flush needed: a hardware read sends the queued writes ahead of it in
    // its own batch, so the value read reflects them.
    return m_pPort->Read();
}

void CUint8Driver::SendNow()
{
    // Without a port this does nothing, as does WaitOnHardware; Set and ReadBack need one.
    if (m_pPort)
        m_pPort->SendNow();
}

void CUint8Driver::WaitOnHardware(unsigned long ms)
{
    if (m_pPort)
        m_pPort->FlushBeforeWait(ms);
}

CUint16Driver::CUint16Driver(CPort16* port) : m_pPort(port) {}

CUint16Driver::~CUint16Driver() = default;

void CUint16Driver::Set(uint16_t value)
{
    m_pPort->Write(value);
}

CUint32Driver::CUint32Driver(CPort32* port) : m_pPort(port) {}

CUint32Driver::~CUint32Driver() = default;

void CUint32Driver::Set(uint32_t value)
{
    m_pPort->Write(value);
}

CUint8ResetDriver::CUint8ResetDriver(CPort8* port, int32_t pulseMs) : m_pPort(port), m_nPulseMs(pulseMs) {}

CUint8ResetDriver::~CUint8ResetDriver() = default;

// With a pulse time of 20 the order is 1, flush, 20 ms, 0. With 0 or -5 the 1 is still flushed,
// with a wait of 0, before the 0 is written.
void CUint8ResetDriver::Reset()
{
    m_pPort->Write(static_cast<uint8_t>(1));
    // The 1 must reach the module before the pulse time starts. A negative
    // pulse time holds nothing (it must not become an endless sleep).
    m_pPort->FlushBeforeWait(m_nPulseMs > 0 ? static_cast<unsigned long>(m_nPulseMs) : 0);
    m_pPort->Write(static_cast<uint8_t>(0));
}

CUint8ArrayDriver::CUint8ArrayDriver(CPort8Array* port) : m_pPort(port) {}

CUint8ArrayDriver::~CUint8ArrayDriver() = default;

void CUint8ArrayDriver::Set(uint32_t index, uint8_t value)
{
    m_pPort->Write(index, value);
}

void CUint8ArrayDriver::Set(const uint8_t* buffer, uint32_t count, uint32_t start)
{
    m_pPort->Write(buffer, count, start);
}

CAlarmDriver::~CAlarmDriver() = default;

CUint8AlarmDriver::CUint8AlarmDriver(CPort8* port, uint8_t valueOn, uint8_t valueOff)
    : m_pPort(port), m_nOn(valueOn), m_nOff(valueOff)
{
}

CUint8AlarmDriver::~CUint8AlarmDriver() = default;

// The caller chooses both values, so an alarm that is active when low works by passing 0 as the on
// value.
void CUint8AlarmDriver::Set(bool on)
{
    m_pPort->Write(on ? m_nOn : m_nOff);
}

CUint16AlarmDriver::CUint16AlarmDriver(CPort16* port, uint16_t valueOn, uint16_t valueOff)
    : m_pPort(port), m_nOn(valueOn), m_nOff(valueOff)
{
}

CUint16AlarmDriver::~CUint16AlarmDriver() = default;

void CUint16AlarmDriver::Set(bool on)
{
    m_pPort->Write(on ? m_nOn : m_nOff);
}
