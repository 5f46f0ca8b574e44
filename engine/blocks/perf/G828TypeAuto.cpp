/*
 * Hands the base class the two lists behind the G.828 type auto: the parameter that enables each
 * source, and the order of preference.
 */
#include "engine/blocks/perf/G828TypeAuto.h"

#include "engine/blocks/perf/G828Types.h"

// The order comes from the second list, not the first: with prbsEn off and both sdh and lowPath
// on, LPBIP is met before B3.
CG828TypeAuto::CG828TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CBoolParameter* lowPath, CEnumParameter* type,
                             CBoolParameter* measure)
    : CPerfSourceTypeAuto(type, measure, {{G828_OOS, prbsEn}, {G828_B3, sdh}, {G828_LPBIP, lowPath}},
                          {G828_OOS, G828_LPBIP, G828_B3})
{
}
