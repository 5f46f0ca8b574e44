// The DS1 transmitter's timeslot switches: nothing while the VF channel
// owns them (CVfSingleExecutableDs1); all 25 cells on, the framing bit
// included, while an alarm indicator is on (AIS, LOF, the loopback
// emulation's AIS); else the receive half's selection by low rate, framing
// and mask. The VF flag is the transmitter's own.
#pragma once

#include "engine/blocks/tcarrier/Ds1TSExecutable.h"

class CDs1TxTSExecutable : public CDs1TSExecutable {
public:
    using CDs1TSExecutable::CDs1TSExecutable;
    bool Execute() override;
};
