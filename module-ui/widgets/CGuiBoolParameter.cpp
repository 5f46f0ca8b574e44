#include "module-ui/widgets/CGuiBoolParameter.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CComboBox.h"

#include <cstdio>

const char* const CGuiBoolParameter::m_pStaticText[2] = {"OFF", "ON"};

CGuiBoolParameter::CGuiBoolParameter(CBoolParameter* parameter, const char* title, const char* const* names,
                                     CBoolParameter* condition)
    : CGuiComboParameter(parameter, title, CONTROL_ID, 2, condition), m_pBool(parameter), m_ppNames(names)
{
}

CGuiBoolParameter::~CGuiBoolParameter()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

bool CGuiBoolParameter::getValue()
{
    return m_pBool->Read(getGroup());
}

bool CGuiBoolParameter::setValue(bool value)
{
    if (m_pBool->Read(getGroup()) == value)
        return false;
    return writeTransaction([&] { m_pBool->Write(value, getGroup()); });
}

bool CGuiBoolParameter::Test(bool value)
{
    return trialTransaction([&] { m_pBool->Write(value, getGroup()); });
}

void CGuiBoolParameter::CreateData()
{
    if (!IsValid())
        return;
    m_nChoiceCount = 0;
    for (int v = 0; v < 2; ++v)
        offer(v, Test(v != 0), m_ppNames[v]);
}

bool CGuiBoolParameter::HasDataChanged()
{
    for (int v = 0; v < 2; ++v)
        if (Test(v != 0) != wasOffered(v))
            return true;
    return false;
}

int CGuiBoolParameter::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != CONTROL_ID || code >= 2)
        return 0;
    setValue(code != 0);
    selectCurrent();
    return 0;
}

void CGuiBoolParameter::onPrint()
{
    CGuiParameter::onPrint();
    const char* name = m_ppNames[m_pBool->Read(getGroup()) ? 1 : 0];
    std::printf("\t%s", name ? name : "");
}

CGuiDualBoolParameter::CGuiDualBoolParameter(CBoolParameter* first, CBoolParameter* second, const char* title,
                                             const char* const* names, CBoolParameter* condition)
    : CGuiBoolParameter(first, title, names, condition), m_pSecond(second)
{
}

bool CGuiDualBoolParameter::setValue(bool value)
{
    if (m_pBool->Read(getGroup()) == value)
        return false;
    return writeTransaction([&] {
        m_pBool->Write(value, getGroup());
        m_pSecond->Write(value, getGroup());
    });
}

bool CGuiDualBoolParameter::Test(bool value)
{
    return trialTransaction([&] {
        m_pBool->Write(value, getGroup());
        m_pSecond->Write(value, getGroup());
    });
}
