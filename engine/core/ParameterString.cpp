#include "engine/core/Parameter.h"
#include "engine/core/RemoteWriter.h"

CStringParameter::CStringParameter(CParamManager* manager, const char* name, CBoolParameter* valid, const char* def)
    : CParameter(manager, name, valid), m_pDefault(def)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g) {
        m_current[g] = def ? def : "";
        m_new[g] = m_current[g];
        m_kept[g] = m_current[g];
    }
}

void CStringParameter::Write(const char* value, uint8_t group)
{
    m_bDirectWrite[group] = true;
    WriteCalc(value, group);
}

void CStringParameter::WriteCalc(const char* value, uint8_t group)
{
    const std::string text = value ? value : "";
    const bool differs = text != m_new[group];
    m_new[group] = text;
    AfterWrite(differs, false, group);
}

void CStringParameter::Commit(uint8_t group)
{
    m_current[group] = m_new[group];
    m_bDirectWrite[group] = false;
}

void CStringParameter::Recover(uint8_t group)
{
    m_new[group] = m_current[group];
    m_bDirectWrite[group] = false;
}

void CStringParameter::Restore(uint8_t group)
{
    m_new[group] = m_kept[group];
    RegisterChangeOnly(group);
}

void CStringParameter::Reset(uint8_t group)
{
    m_current[group] = m_pDefault ? m_pDefault : "";
    m_new[group] = m_current[group];
}

void CStringParameter::Copy(CParameter* source, uint8_t group)
{
    auto* from = dynamic_cast<CStringParameter*>(source);
    if (from == nullptr)
        return;
    // A copy of the text: source and target may be the same object.
    const std::string text = from->m_current[group];
    Write(text.c_str(), group);
}

void CStringParameter::Info(CRemoteWriter* writer) const
{
    if (m_pName == nullptr || writer == nullptr)
        return;
    writer->Write(std::string("StringParam ") + m_pName + " Default:" + (m_pDefault ? m_pDefault : ""));
}
