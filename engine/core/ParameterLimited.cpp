// Limited kinds: limits that follow other parameters' pending values.
#include <cfloat>

#include "engine/core/Parameter.h"

CFloatLimitedParameter::CFloatLimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                               float def, CFloatParameter* maxParam, CFloatParameter* minParam)
    : CFloatParameter(manager, name, valid, def, FLT_MAX, -FLT_MAX), m_pMax(maxParam), m_pMin(minParam)
{
}

float CFloatLimitedParameter::getMin(uint8_t group) const
{
    return m_pMin != nullptr ? m_pMin->ReadNew(group) : m_min;
}

float CFloatLimitedParameter::getMax(uint8_t group) const
{
    return m_pMax != nullptr ? m_pMax->ReadNew(group) : m_max;
}

CUint8LimitedParameter::CUint8LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                               uint8_t def, CUint8Parameter* maxParam, uint8_t min)
    : CUint8Parameter(manager, name, valid, def, UINT8_MAX, min), m_pMax(maxParam), m_pMin(nullptr)
{
}

CUint8LimitedParameter::CUint8LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                               uint8_t def, CUint8Parameter* maxParam, CUint8Parameter* minParam)
    : CUint8Parameter(manager, name, valid, def, UINT8_MAX, 0), m_pMax(maxParam), m_pMin(minParam)
{
}

uint8_t CUint8LimitedParameter::getMin(uint8_t group) const
{
    return m_pMin != nullptr ? m_pMin->ReadNew(group) : m_min;
}

uint8_t CUint8LimitedParameter::getMax(uint8_t group) const
{
    return m_pMax != nullptr ? m_pMax->ReadNew(group) : m_max;
}

CUint32LimitedParameter::CUint32LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                                 uint32_t def, CUint32Parameter* maxParam, CUint32Parameter* minParam)
    : CUint32Parameter(manager, name, valid, def, UINT32_MAX, 0), m_pMax(maxParam), m_pMin(minParam)
{
}

uint32_t CUint32LimitedParameter::getMin(uint8_t group) const
{
    return m_pMin != nullptr ? m_pMin->ReadNew(group) : m_min;
}

uint32_t CUint32LimitedParameter::getMax(uint8_t group) const
{
    return m_pMax != nullptr ? m_pMax->ReadNew(group) : m_max;
}
