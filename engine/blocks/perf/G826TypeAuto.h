// Moves "RX:PERF:G826:TYPE" off a source that has gone (framing changed,
// pattern test switched off) to the first one left, in the order OOS,
// 2M:CRC, 2M:FAS, 34M:FAS, 140M:FAS; with none left it stays, and the
// selection drops G.826 instead. While a test runs the type stays, so that
// a source going off mid-test (G.821's pattern channel switched off) is not
// refused by the type's lock; the type's own rules still guard a chosen G.826.
#pragma once

#include "engine/blocks/perf/PerfSourceTypeAuto.h"

class CG826TypeAuto : public CPerfSourceTypeAuto {
public:
    CG826TypeAuto(CBoolParameter* prbsEn, CBoolParameter* framed2m, CBoolParameter* crc2m, CBoolParameter* framed34m,
                  CBoolParameter* framed140m, CEnumParameter* type, CBoolParameter* measure);
};
