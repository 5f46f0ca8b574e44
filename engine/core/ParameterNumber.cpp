// The numeric kinds: limits, range vote and description. Their configuration
// lines are written beside the other kinds' (ParamConfigText.cpp).
#include <cstdio>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/ErrorLogger.h"
#include "engine/core/Parameter.h"
#include "engine/core/RemoteWriter.h"

namespace {

// "Number NAME out of range MIN<VALUE<MAX": the integers as unsigned decimals
// (the 64-bit kind in full), a float with six decimals.
template <typename T>
std::string RangeText(const char* name, T min, T value, T max)
{
    char text[256];
    if constexpr (std::is_same_v<T, float>)
        std::snprintf(text, sizeof text, "Number %s out of range %f<%f<%f", name, static_cast<double>(min),
                      static_cast<double>(value), static_cast<double>(max));
    else if constexpr (std::is_same_v<T, uint64_t>)
        std::snprintf(text, sizeof text, "Number %s out of range %llu<%llu<%llu", name,
                      static_cast<unsigned long long>(min), static_cast<unsigned long long>(value),
                      static_cast<unsigned long long>(max));
    else
        std::snprintf(text, sizeof text, "Number %s out of range %lu<%lu<%lu", name, static_cast<unsigned long>(min),
                      static_cast<unsigned long>(value), static_cast<unsigned long>(max));
    return text;
}

}  // namespace

template <typename T>
CNumberParameter<T>::CNumberParameter(CParamManager* manager, const char* name, CBoolParameter* valid, T def, T max,
                                      T min, const char* keyword)
    : CScalarParameter<T>(manager, name, valid, def), m_max(max), m_min(min), m_pKeyword(keyword)
{
}

template <typename T>
T CNumberParameter<T>::getMin(uint8_t) const
{
    return m_min;
}

template <typename T>
T CNumberParameter<T>::getMax(uint8_t) const
{
    return m_max;
}

template <typename T>
bool CNumberParameter<T>::Vote(CErrorLogger* logger, uint8_t group)
{
    if (!this->HasChanged(group))
        return true;
    const T value = this->m_new[group];
    const T min = getMin(group);
    const T max = getMax(group);
    if (value < min || value > max) {
        this->ReportRange(logger, RangeText(this->NameOrUnknown(), min, value, max).c_str());
        return false;
    }
    return this->VoteRules(logger, group);
}

template <typename T>
void CNumberParameter<T>::Info(CRemoteWriter* writer) const
{
    if (this->m_pName == nullptr || writer == nullptr)
        return;
    // "KEYWORD NAME Default:VALUE", the value in the stream's default form.
    std::ostringstream text;
    text << m_pKeyword << ' ' << this->m_pName << " Default:" << +this->m_default;
    writer->Write(text.str());
}

template class CNumberParameter<uint8_t>;
template class CNumberParameter<uint16_t>;
template class CNumberParameter<uint32_t>;
template class CNumberParameter<uint64_t>;
template class CNumberParameter<float>;
