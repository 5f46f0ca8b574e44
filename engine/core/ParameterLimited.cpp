// Limited kinds: limits that follow other parameters' pending values.
#include <cfloat>

#include "engine/core/Parameter.h"

CFloatLimitedParameter::CFloatLimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                               float def, CFloatParameter* maxParam, CFloatParameter* minParam)
    : CLimitedParameter(manager, name, valid, def, FLT_MAX, -FLT_MAX, maxParam, minParam)
{
}

CUint8LimitedParameter::CUint8LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                               uint8_t def, CUint8Parameter* maxParam, uint8_t min)
    : CLimitedParameter(manager, name, valid, def, UINT8_MAX, min, maxParam, nullptr)
{
}

CUint8LimitedParameter::CUint8LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                               uint8_t def, CUint8Parameter* maxParam, CUint8Parameter* minParam)
    : CLimitedParameter(manager, name, valid, def, UINT8_MAX, 0, maxParam, minParam)
{
}

CUint32LimitedParameter::CUint32LimitedParameter(CParamManager* manager, const char* name, CBoolParameter* valid,
                                                 uint32_t def, CUint32Parameter* maxParam, CUint32Parameter* minParam)
    : CLimitedParameter(manager, name, valid, def, UINT32_MAX, 0, maxParam, minParam)
{
}
