#include "module-ui/widgets/CGuiComboParameter.h"

#include "gui/framework/CComboBox.h"

CGuiComboParameter::CGuiComboParameter(CParameter* parameter, const char* title, int controlId, int capacity,
                                       CBoolParameter* condition)
    : CGuiParameter(parameter, title, condition), m_choices(static_cast<size_t>(capacity > 0 ? capacity : 0)),
      m_offered(m_choices.size(), 0), m_nControlId(controlId)
{
}

CGuiComboParameter::~CGuiComboParameter()
{
    // The subclass has destroyed the box's window with its own.
    delete m_pCombo;
}

void CGuiComboParameter::destroyComboWindow()
{
    if (m_pCombo && m_pCombo->getHwnd() != HWND_INVALID)
        m_pCombo->destroyWindow(0);
}

int CGuiComboParameter::onDeleteChild(int deleteAll)
{
    destroyComboWindow();
    return CGuiParameter::onDeleteChild(deleteAll);
}

int CGuiComboParameter::destroyWindow(int flag)
{
    destroyComboWindow();
    CGuiParameter::destroyWindow(flag);
    return 1;
}

void CGuiComboParameter::resetContent()
{
    if (!m_pCombo)
        return;
    m_pCombo->resetContent();
    for (int i = 0; i < m_nChoiceCount; ++i)
        m_pCombo->addItemByIndex(&m_choices[static_cast<size_t>(i)], i);
}

void CGuiComboParameter::selectCurrent()
{
    if (m_pCombo)
        m_pCombo->setCurItemById(getCurrentId());
}

int CGuiComboParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    CreateData();
    const bool made = m_pCombo == nullptr;
    if (made)
        m_pCombo =
            new CComboBox(m_pTitle, nullptr, m_nChoiceCount, m_choices.data(), nullptr, nullptr, nullptr, nullptr);
    const RECT rc = controlRect();
    m_pCombo->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_nControlId, this, CONTROL_STYLE,
                           0);
    if (!made)
        resetContent();
    selectCurrent();
    return 0;
}

void CGuiComboParameter::updateData()
{
    if (HasDataChanged()) {
        CreateData();
        resetContent();
    }
    selectCurrent();
}
