#include "engine/blocks/section/OpticsDriver.h"

#include <cstdint>

#include "engine/hw/Port.h"

namespace {

void Bit(CPort8* port, bool on)
{
    port->Write(static_cast<uint8_t>(on ? 1 : 0));
}

}  // namespace

COpticsDriver::COpticsDriver(CPort8* rxPower, CPort8* txPower, CPort8* txDisable, CPort8* resync)
    : m_pRxPower(rxPower), m_pTxPower(txPower), m_pTxDisable(txDisable), m_pResync(resync)
{
}

void COpticsDriver::SetOptics(bool on)
{
    m_bOptics = on;
    Set();
}

void COpticsDriver::SetTx(bool on)
{
    m_bTx = on;
    Set();
}

void COpticsDriver::Wait(CPort8* port, unsigned long ms)
{
    port->FlushBeforeWait(ms);
}

void COpticsDriver::Set()
{
    if (m_applied.Unchanged(m_bOptics ? std::vector<double>{1, m_bTx ? 1.0 : 0.0} : std::vector<double>{0}))
        return;
    // The power bits are active low: 0 powers the module.
    if (m_bOptics) {
        Bit(m_pTxPower, false);
        Bit(m_pRxPower, false);
        Bit(m_pTxDisable, !m_bTx);
        return;
    }
    Bit(m_pTxPower, true);
    Wait(m_pTxPower, kPowerDownMs);
    Bit(m_pRxPower, true);
    Bit(m_pTxDisable, false);
    if (m_pResync != nullptr) {
        Bit(m_pResync, true);
        Wait(m_pResync, kResyncMs);
        Bit(m_pResync, false);
    }
}
