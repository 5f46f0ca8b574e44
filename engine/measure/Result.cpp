#include "engine/measure/Result.h"

#include <ostream>
#include <string>

#include "engine/core/EnumConverter.h"
#include "engine/core/RemoteWriter.h"
#include "engine/measure/ResultDisplay.h"
#include "engine/measure/ResultFloatText.h"
#include "engine/measure/ResultManager.h"

namespace {

const char* NameText(const CResult& result)
{
    return result.getName() ? result.getName() : "";
}

void InfoLine(CRemoteWriter* writer, const char* tag, const CResult& result)
{
    if (writer != nullptr)
        writer->Write(std::string(tag) + " " + NameText(result));
}

}  // namespace

CResult::CResult(CResultManager* manager, const char* name, bool save)
    : m_bSave(save), m_pName(name), m_pManager(manager)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g) {
        m_bValid[g].store(false);
        m_bSuppressed[g].store(false);
    }
    if (m_pManager != nullptr)
        m_pManager->Register(this);
}

CResult::~CResult()
{
    if (m_pManager != nullptr)
        m_pManager->Unregister(this);
}

void CResult::Invalidate(uint8_t group)
{
    m_bValid[group].store(false, std::memory_order_release);
}

void CResult::ClearHistory(uint8_t) {}

// Bool.

CBoolResult::CBoolResult(CResultManager* manager, const char* name, bool save) : CResult(manager, name, save)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g)
        m_bValue[g].store(false);
}

void CBoolResult::Write(bool value, uint8_t group)
{
    m_bValue[group].store(value);
    Validate(group);
}

void CBoolResult::Read(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group))
        stream << kInvalidResultText;
    else
        stream << (Read(group) ? "TRUE" : "FALSE");
}

void CBoolResult::Save(std::ostream& stream, uint8_t group) const
{
    if (IsValid(group))
        stream << "BoolResult " << NameText(*this) << ' ' << (Read(group) ? 1 : 0) << std::endl;
}

void CBoolResult::Info(CRemoteWriter* writer) const
{
    InfoLine(writer, "BoolResult", *this);
}

CHistoryBoolResult::CHistoryBoolResult(CResultManager* manager, const char* name) : CBoolResult(manager, name, false) {}

void CHistoryBoolResult::ClearHistory(uint8_t group)
{
    Invalidate(group);
}

// Float.

CFloatResult::CFloatResult(CResultManager* manager, const char* name, bool save, bool ratio)
    : CResult(manager, name, save), m_bRatio(ratio)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g) {
        m_fValue[g].store(0.0f);
        m_bNaN[g].store(true);
    }
}

void CFloatResult::Write(float value, uint8_t group)
{
    m_fValue[group].store(value);
    m_bNaN[group].store(false);
    Validate(group);
}

void CFloatResult::Read(std::ostream& stream, uint8_t group) const
{
    if (m_bRatio) {
        char text[32];
        FormatFloatResult(text, sizeof text, *this, group, kRatioFormat);
        stream << text;
    } else if (const char* mark = FloatResultMark(*this, group)) {
        stream << mark;
    } else {
        stream << Read(group);
    }
}

void CFloatResult::Save(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group))
        return;
    stream << "FloatResult " << NameText(*this) << ' '
           << (IsNaN(group) ? std::string("NaN") : FormatResultFloat(Read(group))) << std::endl;
}

void CFloatResult::Info(CRemoteWriter* writer) const
{
    InfoLine(writer, "FloatResult", *this);
}

// Enumeration.

CEnumResult::CEnumResult(CResultManager* manager, const char* name, const CEnumConverter* converter, bool save)
    : CResult(manager, name, save), m_pConverter(converter)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g)
        m_nValue[g].store(0);
}

void CEnumResult::Write(int32_t value, uint8_t group)
{
    m_nValue[group].store(value);
    Validate(group);
}

void CEnumResult::Read(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group)) {
        stream << kInvalidResultText;
        return;
    }
    const int32_t value = Read(group);
    const char* text = m_pConverter ? m_pConverter->getValueString(value) : nullptr;
    if (text != nullptr)
        stream << text;
    else
        stream << value;
}

void CEnumResult::Save(std::ostream& stream, uint8_t group) const
{
    if (IsValid(group))
        stream << "EnumResult " << NameText(*this) << ' ' << Read(group) << std::endl;
}

void CEnumResult::Info(CRemoteWriter* writer) const
{
    InfoLine(writer, "EnumResult", *this);
}
