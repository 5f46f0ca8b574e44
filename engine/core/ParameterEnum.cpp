#include <cstdio>
#include <sstream>

#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"
#include "engine/core/RemoteWriter.h"

CEnumParameter::CEnumParameter(CParamManager* manager, int32_t count, const char* name, CBoolParameter* valid,
                               CEnumConverter* converter, int32_t def)
    : CScalarParameter<int32_t>(manager, name, valid, def), m_nCount(count), m_pConverter(converter)
{
}

const char* CEnumParameter::getValueString(uint8_t group) const
{
    if (m_pConverter == nullptr)
        return nullptr;
    return m_pConverter->getValueString(m_current[group]);
}

bool CEnumParameter::Vote(CErrorLogger* logger, uint8_t group)
{
    if (!HasChanged(group))
        return true;
    const int32_t value = m_new[group];
    // Checked both ways: a negative index is refused like one at or above the count.
    if (value < 0 || value >= m_nCount) {
        char text[256];
        // Printed through 32 bits so that a negative value reads the same on every target.
        std::snprintf(text, sizeof text, "Enum %s out of range %lu<%lu", NameOrUnknown(),
                      static_cast<unsigned long>(static_cast<uint32_t>(value)),
                      static_cast<unsigned long>(static_cast<uint32_t>(m_nCount)));
        ReportRange(logger, text);
        return false;
    }
    return VoteRules(logger, group);
}

void CEnumParameter::Info(CRemoteWriter* writer) const
{
    if (m_pName == nullptr || writer == nullptr)
        return;
    std::ostringstream text;
    text << "EnumParam " << m_pName << " Default:" << m_default << " Max:" << m_nCount;
    if (m_pConverter != nullptr) {
        for (int32_t n = 0; n < m_nCount; ++n) {
            const char* name = m_pConverter->getValueString(n);
            text << "\n\r   " << n << " ";
            if (name != nullptr)
                text << name;
            else
                text << n;
        }
    }
    writer->Write(text.str());
}
