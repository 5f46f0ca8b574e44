// The optical module's power and the SFP transmitter. Switching off takes the
// transmit power down first and the receive power 100 ms later, then pulses
// the 2 Mbit/s resynchronisation; each wait ends the batch first, so the
// module sees the gaps. The bits are written, and the gaps made, only when
// they change: while the optics are off, the transmitter's flag changes none.
#pragma once

#include "engine/core/AppliedValues.h"

class CPort8;

class COpticsDriver {
public:
    // resync may be null.
    COpticsDriver(CPort8* rxPower, CPort8* txPower, CPort8* txDisable, CPort8* resync);
    virtual ~COpticsDriver() = default;
    COpticsDriver(const COpticsDriver&) = delete;
    COpticsDriver& operator=(const COpticsDriver&) = delete;

    void SetOptics(bool on);
    void SetTx(bool on);
    // Applies both flags.
    void Set();

    static constexpr unsigned long kPowerDownMs = 100;
    static constexpr unsigned long kResyncMs = 1;

protected:
    // Ends the batch, then sleeps.
    virtual void Wait(CPort8* port, unsigned long ms);

private:
    CPort8* m_pRxPower;
    CPort8* m_pTxPower;
    CPort8* m_pTxDisable;
    CPort8* m_pResync;
    bool m_bOptics = false;
    bool m_bTx = false;
    CAppliedValues m_applied;
};
