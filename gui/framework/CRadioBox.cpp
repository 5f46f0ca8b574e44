#include "gui/framework/CRadioBox.h"

#include "gui/framework/FrameworkLog.h"

CRadioBox::CRadioBox(const char* caption) : CControlWnd(caption, 0, nullptr)
{
    setClassName("vradiobox");
}

int CRadioBox::isRadioBox()
{
    quorlog(CWnd::logLine(1), "called");
    return 1;
}

DWORD CRadioBox::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

void CRadioBox::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = 0;
    if (active)
        *active = 0;
    if (disabled)
        *disabled = PIXEL_darkgray;
}

int CRadioBox::setReadOnly(int readOnly, int toChildren)
{
    m_bReadOnly = readOnly != 0 ? 1 : 0;
    return CControlWnd::setReadOnly(readOnly, toChildren);
}

int CRadioBox::setCaption(const char* text)
{
    quorlog(5, "called");
    return updateCaption(text, true);
}

int CRadioBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_bReadOnly)
        sendCommandToParent(id, code, sender);
    return 0;
}

int CRadioBox::getChecked()
{
    quorlog(CWnd::logLine(1), "start ...");
    int checked = 0;
    queryInt(VBTNM_GETCHECKED, &checked);
    quorlog(CWnd::logLine(1), "done!(ret=%d)", checked);
    return checked;
}

int CRadioBox::setChecked(int checked)
{
    quorlog(CWnd::logLine(1), "start ...");
    const int want = checked != 0 ? 1 : 0;
    int ret = 0;
    if (m_hWnd == HWND_INVALID) {
        ret = -1;
    } else if (getChecked() != want) {
        if (sendWndMessage(this, VBTNM_SETCHECKED, 0, want) != 0)
            ret = -1;
        else
            invalidateRect(nullptr, 1, 0);
    }
    quorlog(CWnd::logLine(1), "done!(ret=%d)", ret);
    return ret;
}
