// The numeric kinds: range vote and description.
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "engine/core/ErrorLogger.h"
#include "engine/core/Parameter.h"
#include "engine/core/RemoteWriter.h"

namespace {
void Describe(CRemoteWriter* writer, const char* keyword, const char* name, const std::string& def)
{
    if (name == nullptr || writer == nullptr)
        return;
    writer->Write(std::string(keyword) + name + " Default:" + def);
}

template <typename T>
std::string Decimal(T value)
{
    std::ostringstream text;
    text << +value;
    return text.str();
}
}  // namespace

#define NUMBER_PARAMETER(CLASS, TYPE, KEYWORD)                                                                  \
    CLASS::CLASS(CParamManager* manager, const char* name, CBoolParameter* valid, TYPE def, TYPE max, TYPE min) \
        : CScalarParameter<TYPE>(manager, name, valid, def), m_nMax(max), m_nMin(min)                           \
    {                                                                                                           \
    }                                                                                                           \
    TYPE CLASS::getMin(uint8_t) const                                                                           \
    {                                                                                                           \
        return m_nMin;                                                                                          \
    }                                                                                                           \
    TYPE CLASS::getMax(uint8_t) const                                                                           \
    {                                                                                                           \
        return m_nMax;                                                                                          \
    }                                                                                                           \
    void CLASS::Info(CRemoteWriter* writer) const                                                               \
    {                                                                                                           \
        Describe(writer, KEYWORD, m_pName, Decimal(m_default));                                                 \
    }

NUMBER_PARAMETER(CUint8Parameter, uint8_t, "Uint8Param ")
NUMBER_PARAMETER(CUint16Parameter, uint16_t, "Uint16Param ")
NUMBER_PARAMETER(CUint32Parameter, uint32_t, "Uint32Param ")
NUMBER_PARAMETER(CUint64Parameter, uint64_t, "Uint64Param ")

#undef NUMBER_PARAMETER

namespace {
void ReportNumber(CErrorLogger* logger, const char* name, unsigned long min, unsigned long value, unsigned long max)
{
    if (logger == nullptr)
        return;
    char text[256];
    std::snprintf(text, sizeof text, "Number %s out of range %lu<%lu<%lu", name, min, value, max);
    logger->AddError(text);
}
}  // namespace

#define NUMBER_VOTE(CLASS)                                          \
    bool CLASS::Vote(CErrorLogger* logger, uint8_t group)           \
    {                                                               \
        if (!HasChanged(group))                                     \
            return true;                                            \
        const auto value = m_new[group];                            \
        const auto min = getMin(group);                             \
        const auto max = getMax(group);                             \
        if (value < min || value > max) {                           \
            ReportNumber(logger, NameOrUnknown(), min, value, max); \
            return false;                                           \
        }                                                           \
        return VoteRules(logger, group);                            \
    }

NUMBER_VOTE(CUint8Parameter)
NUMBER_VOTE(CUint16Parameter)
NUMBER_VOTE(CUint32Parameter)

#undef NUMBER_VOTE

bool CUint64Parameter::Vote(CErrorLogger* logger, uint8_t group)
{
    if (!HasChanged(group))
        return true;
    const uint64_t value = m_new[group];
    const uint64_t min = getMin(group);
    const uint64_t max = getMax(group);
    if (value < min || value > max) {
        char text[256];
        std::snprintf(text, sizeof text, "Number %s out of range %llu<%llu<%llu", NameOrUnknown(),
                      static_cast<unsigned long long>(min), static_cast<unsigned long long>(value),
                      static_cast<unsigned long long>(max));
        ReportRange(logger, text);
        return false;
    }
    return VoteRules(logger, group);
}

CFloatParameter::CFloatParameter(CParamManager* manager, const char* name, CBoolParameter* valid, float def, float max,
                                 float min)
    : CScalarParameter<float>(manager, name, valid, def), m_fMax(max), m_fMin(min)
{
}

float CFloatParameter::getMin(uint8_t) const
{
    return m_fMin;
}
float CFloatParameter::getMax(uint8_t) const
{
    return m_fMax;
}

bool CFloatParameter::Vote(CErrorLogger* logger, uint8_t group)
{
    if (!HasChanged(group))
        return true;
    const float value = m_new[group];
    const float min = getMin(group);
    const float max = getMax(group);
    // Written as two "outside" tests so that a NaN passes.
    if (value < min || value > max) {
        char text[256];
        std::snprintf(text, sizeof text, "Number %s out of range %f<%f<%f", NameOrUnknown(), static_cast<double>(min),
                      static_cast<double>(value), static_cast<double>(max));
        ReportRange(logger, text);
        return false;
    }
    return VoteRules(logger, group);
}

void CFloatParameter::Info(CRemoteWriter* writer) const
{
    std::ostringstream text;
    text << m_default;
    Describe(writer, "FloatParam ", m_pName, text.str());
}
