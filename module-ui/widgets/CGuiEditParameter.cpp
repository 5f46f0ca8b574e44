#include "module-ui/widgets/CGuiEditParameter.h"

#include <cstring>

CGuiEditParameter::CGuiEditParameter(CParameter* parameter, const char* title, CBoolParameter* condition, int controlId)
    : CGuiParameter(parameter, title, condition), m_nControlId(controlId)
{
}

CGuiEditParameter::~CGuiEditParameter()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pEdit;
}

int CGuiEditParameter::destroyWindow(int flag)
{
    if (m_pEdit && m_pEdit->getHwnd() != HWND_INVALID)
        m_pEdit->destroyWindow(0);
    CGuiParameter::destroyWindow(flag);
    return 1;
}

int CGuiEditParameter::onDeleteChild(int deleteAll)
{
    if (m_pEdit && m_pEdit->getHwnd() != HWND_INVALID)
        m_pEdit->destroyWindow(0);
    return CGuiParameter::onDeleteChild(deleteAll);
}

void CGuiEditParameter::makeEdit(eEdit_type type, const void* limits)
{
    if (m_pEdit) {
        if (m_pEdit->getHwnd() != HWND_INVALID)
            m_pEdit->destroyWindow(0);
        delete m_pEdit;
    }
    m_pEdit = new CEdit("0", m_pTitle, type, 0, nullptr, limits);
    placeEdit();
}

void CGuiEditParameter::placeEdit()
{
    if (!m_pEdit || getHwnd() == HWND_INVALID)
        return;
    if (m_pEdit->getHwnd() != HWND_INVALID)
        m_pEdit->destroyWindow(0);
    const RECT rc = editRect();
    m_pEdit->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_nControlId, this, CONTROL_STYLE,
                          0);
}

void CGuiEditParameter::setText(const char* text)
{
    if (m_pEdit)
        m_pEdit->setCaption(text);
}

void CGuiEditParameter::readText(char* buffer, int size)
{
    if (size <= 0)
        return;
    buffer[0] = '\0';
    if (!m_pEdit)
        return;
    char text[QUOREDIT_TEXT_SIZE] = {};
    m_pEdit->getCaption(text, sizeof text);
    std::strncpy(buffer, text, static_cast<size_t>(size - 1));
    buffer[size - 1] = '\0';
}
