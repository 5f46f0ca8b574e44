// Moves "RX:PERF:G828:TYPE" off a source that has gone to the first one
// left, in the order OOS (pattern test on), LPBIP (a low-order path), B3
// (SDH); with none left it stays, and the selection drops G.828 instead.
// While a test runs the type stays, as G.826's does, so that a source going
// off mid-test is not refused by the type's lock.
#pragma once

#include "engine/blocks/perf/PerfSourceTypeAuto.h"

class CG828TypeAuto : public CPerfSourceTypeAuto {
public:
    CG828TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CBoolParameter* lowPath, CEnumParameter* type,
                  CBoolParameter* measure);
};
