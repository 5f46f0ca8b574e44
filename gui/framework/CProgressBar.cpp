#include "gui/framework/CProgressBar.h"

#include "gui/framework/FrameworkLog.h"

CProgressBar::CProgressBar(const char* caption) : CControlWnd(caption, 0, nullptr)
{
    setClassName("vprogressbar");
}

CProgressBar::~CProgressBar()
{
    quorlog(CWnd::logLine(-1), "destructing progress bar(ptr=%p) ...", static_cast<void*>(this));
}

DWORD CProgressBar::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

void CProgressBar::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = PIXEL_blue;
    if (active)
        *active = PIXEL_blue;
    if (disabled)
        *disabled = PIXEL_darkgray;
}

int CProgressBar::send(int message, int wParam, int lParam)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    return SendMessage(m_hWnd, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)) == 0 ? 0 : -1;
}

int CProgressBar::setRange(int min, int max)
{
    return send(PBM_SETRANGE, min, max);
}

int CProgressBar::setStep(int step)
{
    return send(PBM_SETSTEP, step, 0);
}

int CProgressBar::setPos(int pos)
{
    return send(PBM_SETPOS, pos, 0);
}
