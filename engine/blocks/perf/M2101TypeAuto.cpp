/*
 * Tells the shared source auto which switch feeds each M.2101 layer and in which order to fall
 * back.
 */
#include "engine/blocks/perf/M2101TypeAuto.h"

#include "engine/blocks/perf/M2101Types.h"

// B2 and B3 hang on the same sdh switch, so whenever B3 could be chosen B2 can be too, and the
// fallback order loses nothing by leaving B3 out.
CM2101TypeAuto::CM2101TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CBoolParameter* lowPath,
                               CEnumParameter* type, CBoolParameter* measure)
    : CPerfSourceTypeAuto(type, measure,
                          {{M2101_OOS, prbsEn}, {M2101_B2, sdh}, {M2101_B3, sdh}, {M2101_LPBIP, lowPath}},
                          {M2101_OOS, M2101_LPBIP, M2101_B2})
{
}
