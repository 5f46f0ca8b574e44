/*
 * Wraps the kit's track bar by sending it messages for range and position. The constructor just
 * stores the bounds; createWindow sends them once the window exists, and setRange replaces the
 * stored pair after the kit has accepted the new one. onCommand passes the bar's own commands up
 * to the parent.
 */
#include "gui/framework/CTrackBar.h"

#include "gui/framework/FrameworkLog.h"

#include "kit/controls.h"

CTrackBar::CTrackBar(const char* caption, int minimum, int maximum)
    : CControlWnd(caption), m_iMin(minimum), m_iMax(maximum)
{
    quorlog(CWnd::logLine(0), "start ...");
    setClassName("trackbar");
    quorlog(CWnd::logLine(0), "done!");
}

CTrackBar::~CTrackBar() = default;

int CTrackBar::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    if (!CControlWnd::createWindow(x, y, w, h, id, parent, style, exStyle))
        return -1;
    // The result is dropped: a window whose range was refused still counts as created.
    setRange(m_iMin, m_iMax);
    return 0;
}

DWORD CTrackBar::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

int CTrackBar::setRange(int minimum, int maximum)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    if (sendWndMessage(this, TBM_SETRANGE, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum)) != 0)
        return -1;
    m_iMin = minimum;
    m_iMax = maximum;
    return 0;
}

int CTrackBar::setPos(int pos)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    return sendWndMessage(this, TBM_SETPOS, static_cast<WPARAM>(pos), 0) != 0 ? -1 : 0;
}

int CTrackBar::getPos()
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    return sendWndMessage(this, TBM_GETPOS, 0, 0);
}

int CTrackBar::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    quorlog(6, "start(code=%d) ...", static_cast<int>(code));
    int rc = -1;
    // Both id and sender must match; otherwise nothing is sent and the answer is -1.
    if (static_cast<int>(id) == getID() && sender == this) {
        if (CWnd* parent = getParent())
            sendWndMessage(parent, MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(m_hWnd));
        rc = 0;
    }
    quorlog(6, "done!(ret=%d)", rc);
    return rc;
}
