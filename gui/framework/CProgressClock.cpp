#include "gui/framework/CProgressClock.h"

#include "gui/framework/CDC.h"

namespace {

// The painting always cuts the strip into this many frames.
constexpr int kPaintedFrames = 11;

}  // namespace

CProgressClock::CProgressClock(const char* caption, int interval, int shown, int running)
    : CStatic(caption, "MISC_PROGCLK_11states.png"), m_iInterval(interval < 1 ? 50 : interval), m_bShown(shown ? 1 : 0),
      m_bRunning(running ? 1 : 0)
{
}

CProgressClock::~CProgressClock()
{
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
}

int CProgressClock::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    const int rc = CControlWnd::createWindow(x, y, w, h, id, parent, style, exStyle);
    if (!rc)
        return rc;
    if (const BITMAP* strip = image(); strip && strip->bmHeight > 0) {
        m_iFrame = 0;
        m_iFrames = static_cast<int>(strip->bmWidth / strip->bmHeight);
    }
    if (setTimer(id, m_iInterval))
        m_iTimerId = id;
    return rc;
}

int CProgressClock::destroyWindow(int flag)
{
    if (m_iTimerId != -1)
        killTimer(m_iTimerId);
    m_iTimerId = -1;
    return CControlWnd::destroyWindow(flag);
}

int CProgressClock::onTimer(int timerId)
{
    if (timerId == m_iTimerId && m_iTimerId != -1 && m_bRunning)
        setProgressStep(m_iFrame + 1);
    return 0;
}

int CProgressClock::setProgressState(int shown, int running)
{
    if (m_iFrames < 1)
        return -1;
    shown = shown ? 1 : 0;
    running = running ? 1 : 0;
    if (shown != m_bShown || running != m_bRunning) {
        m_bShown = shown;
        m_bRunning = running;
        invalidateRect(nullptr, 0, 0);
    }
    return 0;
}

int CProgressClock::setProgressStep(int step)
{
    if (m_iFrames < 1)
        return -1;
    if (step < 0)
        step = m_iFrames - 1;
    else if (step >= m_iFrames)
        step %= m_iFrames;
    if (step != m_iFrame) {
        m_iFrame = step;
        invalidateRect(nullptr, 0, 0);
    }
    return 0;
}

int CProgressClock::onPaint(CDC* dc)
{
    if (m_iFrames < 1)
        return CWnd::onPaint(dc);
    const BITMAP* strip = image();
    if (!strip || !dc)
        return 0;
    if (m_iFrame < 0)
        m_iFrame = 0;
    if (m_iFrame > m_iFrames - 1)
        m_iFrame = m_iFrames - 1;
    if (m_bShown) {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        dc->fillBoxWithBitmapPart(rc.left, rc.top, w, h, w * kPaintedFrames, h, strip, w * m_iFrame, 0);
    }
    return 0;
}
