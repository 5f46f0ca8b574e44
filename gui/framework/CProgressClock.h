// CProgressClock: a busy indicator over the own label class, its image a
// strip of square frames ("MISC_PROGCLK_11states.png") advanced by its own
// timer while running and drawn one frame at a time.
#pragma once

#include "gui/framework/CStatic.h"

class CProgressClock : public CStatic {
public:
    // `interval` in kit timer ticks of 10 ms; below 1: 50.
    CProgressClock(const char* caption, int interval, int shown, int running);
    ~CProgressClock() override;

    int isProgressClock() override { return 1; }
    // The base creation, then frames and timer: 1, or 0 without window.
    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int destroyWindow(int flag) override;
    int onTimer(int timerId) override;
    int onPaint(CDC* dc) override;

    // -1 before the window (no frames yet); repaint without erase on a change.
    int setProgressState(int shown, int running);
    // Negative: the last frame; beyond the last: modulo the frames.
    int setProgressStep(int step);

    int getFrame() const { return m_iFrame; }
    int getFrames() const { return m_iFrames; }
    int getInterval() const { return m_iInterval; }

private:
    int m_iTimerId = -1;
    int m_iInterval;
    int m_bShown;
    int m_bRunning;
    int m_iFrame = 0;
    int m_iFrames = 0;
};
