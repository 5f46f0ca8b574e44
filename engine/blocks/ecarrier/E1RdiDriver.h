// The remote alarm of the 2 Mbit/s transmitter: the A bit of all eight
// NFAS words of the multiframe, in the NFAS bit memory (SaDriver.h has the
// byte format). The alarm injection switches it.
#pragma once

#include "engine/hw/Driver.h"

class CPort8;

class CE1RdiDriver : public CAlarmDriver {
public:
    // port: the write-only NFAS bit memory (not owned).
    explicit CE1RdiDriver(CPort8* port);

    // The eight positions in turn, 0 first.
    void Set(bool on) override;

private:
    CPort8* m_pPort;
};
