#include "module-ui/widgets/CGuiEnumParameter.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CComboBox.h"

#include <cstdio>

CGuiEnumParameter::CGuiEnumParameter(CEnumParameter* parameter, const char* title, const char* const* names,
                                     CBoolParameter* condition)
    : CGuiComboParameter(parameter, title, CONTROL_ID, parameter->getNumberOfEnums(), condition), m_pEnum(parameter),
      m_ppNames(names)
{
}

CGuiEnumParameter::~CGuiEnumParameter()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

bool CGuiEnumParameter::isOffered(int value) const
{
    return value >= 0 && value < static_cast<int>(m_offered.size()) && m_offered[static_cast<size_t>(value)] != 0;
}

int CGuiEnumParameter::getValue()
{
    return m_pEnum->Read(getGroup());
}

bool CGuiEnumParameter::setValue(int value)
{
    if (m_pEnum->Read(getGroup()) == value)
        return false;
    return writeTransaction([&] { m_pEnum->Write(value, getGroup()); });
}

bool CGuiEnumParameter::Test(int value)
{
    return trialTransaction([&] { m_pEnum->Write(value, getGroup()); });
}

void CGuiEnumParameter::buildChoices(const int32_t* order)
{
    if (!IsValid())
        return;
    m_nChoiceCount = 0;
    const int n = static_cast<int>(m_choices.size());
    for (int k = 0; k < n; ++k) {
        const int v = order ? order[k] : k;
        if (v < 0 || v >= n)
            continue;  // a table entry outside the values: nothing to offer
        offer(v, Test(v), m_ppNames[v]);
    }
}

void CGuiEnumParameter::CreateData()
{
    buildChoices(nullptr);
}

bool CGuiEnumParameter::HasDataChanged()
{
    const int n = static_cast<int>(m_offered.size());
    for (int v = 0; v < n; ++v)
        if (Test(v) != wasOffered(v))
            return true;
    return false;
}

int CGuiEnumParameter::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != CONTROL_ID || code >= m_offered.size() || !m_pCombo)
        return 0;
    setValue(static_cast<int>(code));
    return m_pCombo->setCurItemById(m_pEnum->Read(getGroup()));
}

void CGuiEnumParameter::onPrint()
{
    CGuiParameter::onPrint();
    const int v = m_pEnum->Read(getGroup());
    if (v >= 0 && v < static_cast<int>(m_offered.size()) && m_ppNames[v])
        std::printf("\t%s", m_ppNames[v]);
    else
        std::printf("\t%d", v);
}

// ---- the reordered, dual and dual reordered variants ----

CGuiReorderEnumParameter::CGuiReorderEnumParameter(CEnumParameter* parameter, const char* title,
                                                   const char* const* names, const int32_t* order,
                                                   CBoolParameter* condition)
    : CGuiEnumParameter(parameter, title, names, condition), m_pOrder(order)
{
}

void CGuiReorderEnumParameter::CreateData()
{
    buildChoices(m_pOrder);
}

CGuiDualEnumParameter::CGuiDualEnumParameter(CEnumParameter* first, CEnumParameter* second, const char* title,
                                             const char* const* names, CBoolParameter* condition)
    : CGuiEnumParameter(first, title, names, condition), m_pSecond(second)
{
}

bool CGuiDualEnumParameter::setValue(int value)
{
    if (m_pEnum->Read(getGroup()) == value)
        return false;
    return writeTransaction([&] {
        m_pEnum->Write(value, getGroup());
        m_pSecond->Write(value, getGroup());
    });
}

bool CGuiDualEnumParameter::Test(int value)
{
    return trialTransaction([&] {
        m_pEnum->Write(value, getGroup());
        m_pSecond->Write(value, getGroup());
    });
}

CGuiDualReorderEnumParameter::CGuiDualReorderEnumParameter(CEnumParameter* first, CEnumParameter* second,
                                                           const char* title, const char* const* names,
                                                           const int32_t* order, CBoolParameter* condition)
    : CGuiDualEnumParameter(first, second, title, names, condition), m_pOrder(order)
{
}

void CGuiDualReorderEnumParameter::CreateData()
{
    buildChoices(m_pOrder);
}
