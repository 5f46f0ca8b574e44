#include "module-ui/widgets/CGuiBoolParameter.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CComboBox.h"

#include <cstdio>

const char* const CGuiBoolParameter::m_pStaticText[2] = {"OFF", "ON"};

CGuiBoolParameter::CGuiBoolParameter(CBoolParameter* parameter, const char* title, const char* const* names,
                                     CBoolParameter* condition)
    : CGuiParameter(parameter, title, condition), m_pBool(parameter), m_ppNames(names)
{
}

CGuiBoolParameter::~CGuiBoolParameter()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pCombo;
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
    for (int v = 0; v < 2; ++v) {
        const bool passed = Test(v != 0);
        m_offered[v] = passed ? 1 : 0;
        if (passed)
            m_choices[m_nChoiceCount++] = {v, m_ppNames[v]};
    }
}

bool CGuiBoolParameter::HasDataChanged()
{
    for (int v = 0; v < 2; ++v)
        if (Test(v != 0) != (m_offered[v] != 0))
            return true;
    return false;
}

void CGuiBoolParameter::resetContent()
{
    if (!m_pCombo)
        return;
    m_pCombo->resetContent();
    for (int i = 0; i < m_nChoiceCount; ++i)
        m_pCombo->addItemByIndex(&m_choices[i], i);
}

void CGuiBoolParameter::selectCurrent()
{
    if (m_pCombo)
        m_pCombo->setCurItemById(m_pBool->Read(getGroup()) ? 1 : 0);
}

int CGuiBoolParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    CreateData();
    const bool made = m_pCombo == nullptr;
    if (made)
        m_pCombo = new CComboBox(m_pTitle, nullptr, m_nChoiceCount, m_choices, nullptr, nullptr, nullptr, nullptr);
    const RECT rc = controlRect();
    m_pCombo->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, CONTROL_ID, this, CONTROL_STYLE, 0);
    if (!made)
        resetContent();
    selectCurrent();
    return 0;
}

void CGuiBoolParameter::updateData()
{
    if (HasDataChanged()) {
        CreateData();
        resetContent();
    }
    selectCurrent();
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

int CGuiBoolParameter::destroyWindow(int flag)
{
    if (m_pCombo)
        m_pCombo->destroyWindow(0);
    CGuiParameter::destroyWindow(flag);
    return 1;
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
