// The transmitter's timeslot switches: the receive half's selection
// (CE1TSExecutable) on the transmit register, except that an injected alarm
// (an indicator that is on) puts the test signal into all 32 timeslots, 0
// first, over timeslots 0 and 16 too. Nothing while the VF channel owns the
// switches. Runs from a transaction or from the thread that switches an
// indicator, one run at a time.
#pragma once

#include "engine/blocks/ecarrier/E1TSExecutable.h"

class CE1TxTSExecutable : public CE1TSExecutable {
public:
    // vf: the transmit VF flag, the one CVfSingleExecutableE1 beside it acts on.
    CE1TxTSExecutable(CBoolParameter* vf, CEnumParameter* framing, CEnumParameter* lowRate, CUint32Parameter* mask,
                      CTSDriver* driver);
    bool Execute() override;
};
