// Moves "RX:PERF:M2101:TYPE" off a layer that has gone to the first one
// left, in the order OOS, LPBIP, B2 (never B3); with none left it stays and
// the type's rules decide. While a test runs the type stays, so that a
// source going off mid-test (G.821's pattern channel switched off) is not
// refused by the type's lock.
#pragma once

#include "engine/blocks/perf/PerfSourceTypeAuto.h"

class CM2101TypeAuto : public CPerfSourceTypeAuto {
public:
    CM2101TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CBoolParameter* lowPath, CEnumParameter* type,
                   CBoolParameter* measure);
};
