/*
 * Drives a check box window through messages. The constructor loads the image into a zeroed
 * creation record and leaves its address in m_dwAddData; the checked state is asked from the
 * window whenever it is needed. Commands reach the parent only while the read-only flag kept here
 * is clear.
 */
#include "gui/framework/CCheckBox.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/FrameworkLog.h"

#include <cstdio>
#include <cstdlib>

CCheckBox::CCheckBox(const char* caption, const char* imageName) : CControlWnd(caption, 0, nullptr)
{
    setClassName("vcheckbox");
    if (imageName && *imageName)
        std::snprintf(m_szImageName, sizeof m_szImageName, "%s", imageName);
    m_pCreateData = static_cast<VBUTTON_CREATEDATA*>(std::calloc(1, sizeof(VBUTTON_CREATEDATA)));
    if (m_pCreateData)
        m_pCreateData->image = loadImage(m_szImageName);
    // If the allocation failed, this is 0 and no image was loaded.
    m_dwAddData = reinterpret_cast<DWORD_PTR>(m_pCreateData);
}

CCheckBox::~CCheckBox()
{
    if (m_pCreateData) {
        CBitMap::UnloadBitMap(m_pCreateData->image);
        std::free(m_pCreateData);
    }
    m_dwAddData = 0;
}

DWORD CCheckBox::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

void CCheckBox::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    // The base runs first so that the fixed colours below win over its own.
    CControlWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = 0;
    if (active)
        *active = 0;
    if (disabled)
        *disabled = PIXEL_darkgray;
}

int CCheckBox::setReadOnly(int readOnly, int toChildren)
{
    m_bReadOnly = readOnly != 0 ? 1 : 0;
    return CControlWnd::setReadOnly(readOnly, toChildren);
}

int CCheckBox::setCaption(const char* text)
{
    quorlog(5, "called");
    return updateCaption(text, true);
}

int CCheckBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_bReadOnly)
        sendCommandToParent(id, code, sender);
    return 0;
}

int CCheckBox::getChecked()
{
    quorlog(CWnd::logLine(1), "start ...");
    int checked = 0;
    queryInt(VBTNM_GETCHECKED, &checked);
    quorlog(CWnd::logLine(1), "done!(ret=%d)", checked);
    return checked;
}

int CCheckBox::setChecked(int checked)
{
    // Without a window there is no state to compare or set. The test comes before getChecked,
    // which returns only a state and cannot report an error.
    if (m_hWnd == HWND_INVALID)
        return -1;
    // Any non-zero value means checked: setChecked(3) on a checked box compares 1 with 1 and
    // returns 0 without a message or a repaint.
    if (getChecked() == (checked != 0 ? 1 : 0))
        return 0;
    if (sendWndMessage(this, VBTNM_SETCHECKED, 0, checked != 0 ? 1 : 0) != 0)
        return -1;
    updateWindow(1);
    return 0;
}
