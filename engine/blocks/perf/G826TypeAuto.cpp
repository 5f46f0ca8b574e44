/*
 * Gives the shared source auto two lists: the first pairs each type with the parameter that tells
 * whether its source is present, the second sets the preference. A type belongs in both; the order
 * of the pairs differs from the preference.
 */
#include "engine/blocks/perf/G826TypeAuto.h"

#include "engine/blocks/perf/G826Types.h"

CG826TypeAuto::CG826TypeAuto(CBoolParameter* prbsEn, CBoolParameter* framed2m, CBoolParameter* crc2m,
                             CBoolParameter* framed34m, CBoolParameter* framed140m, CEnumParameter* type,
                             CBoolParameter* measure)
    : CPerfSourceTypeAuto(type, measure,
                          {{G826_OOS, prbsEn},
                           {G826_2M_FAS, framed2m},
                           {G826_2M_CRC, crc2m},
                           {G826_34M_FAS, framed34m},
                           {G826_140M_FAS, framed140m}},
                          {G826_OOS, G826_2M_CRC, G826_2M_FAS, G826_34M_FAS, G826_140M_FAS})
{
}
