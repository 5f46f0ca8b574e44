// Moves "RX:PERF:G829:TYPE" off a source that has gone: to OOS while the
// pattern test is on, else to B1 while the signal carries SDH; never to B2,
// whose far end the user chooses. With neither it stays, and the selection
// drops G.829 instead. While a test runs the type stays, as G.826's does.
#pragma once

#include "engine/blocks/perf/PerfSourceTypeAuto.h"

class CG829TypeAuto : public CPerfSourceTypeAuto {
public:
    CG829TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CEnumParameter* type, CBoolParameter* measure);
};
