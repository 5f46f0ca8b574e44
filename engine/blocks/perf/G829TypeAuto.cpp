/*
 * Ties B1 and B2 to the same sdh parameter but leaves B2 out of the order of preference, so B2 can
 * be kept while SDH is there but is not picked as a replacement.
 */
#include "engine/blocks/perf/G829TypeAuto.h"

#include "engine/blocks/perf/G829Types.h"

CG829TypeAuto::CG829TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CEnumParameter* type, CBoolParameter* measure)
    : CPerfSourceTypeAuto(type, measure, {{G829_OOS, prbsEn}, {G829_B1, sdh}, {G829_B2, sdh}}, {G829_OOS, G829_B1})
{
}
