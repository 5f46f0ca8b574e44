// The slots of a 2 Mbit/s pulse test as a passed test leaves them, for the
// report and save benches.
#pragma once

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "module-ui/report/tests/support/SlotObjects.h"

#include <cmath>
#include <vector>

// A 2 Mbit/s line with the pulse test on; both pulses a Gaussian of 360
// points, every measure 0.5, the verdict a pass.
inline void PassedE1Pulse(reporttest::CSlotObjects& o)
{
    o.choice(ppParamRxPdhHiRate, 0);
    o.flag(ppParamRx2mLine, true);
    std::vector<float> pulse;
    for (int i = 0; i < 360; ++i)
        pulse.push_back(float(std::exp(-std::pow((i - 180) / 60.0, 2))));
    o.values(ppResult2MPosPulse, pulse);
    o.values(ppResult2MNegPulse, pulse);
    for (auto* r :
         {&ppResult2MPosPulseWidth, &ppResult2MPosPulseOver, &ppResult2MPosPulseRise, &ppResult2MPosPulseUnder,
          &ppResult2MPosPulseFall, &ppResult2MNegPulseWidth, &ppResult2MNegPulseOver, &ppResult2MNegPulseRise,
          &ppResult2MNegPulseUnder, &ppResult2MNegPulseFall})
        o.result(*r, 0.5f);
    o.state(ppResult2MPulsePass, 0);
}
