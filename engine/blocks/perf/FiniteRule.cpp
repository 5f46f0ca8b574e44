/*
 * Votes on the value that ReadNew returns for the group: only NaN is refused, infinities pass.
 */
#include "engine/blocks/perf/FiniteRule.h"

#include <cmath>

#include "engine/core/Parameter.h"

CFiniteRule::CFiniteRule(const char* message, CFloatParameter* param)
    : CRule(message), m_pParam(param), m_registration(this, {param})
{
}

bool CFiniteRule::Vote(uint8_t group)
{
    return !std::isnan(m_pParam->ReadNew(group));
}
