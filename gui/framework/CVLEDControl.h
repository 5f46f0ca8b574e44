// CVLEDControl: an LED indicator drawn from a strip of four icons, derived
// from CStatic. Every LED with a window is in one class-wide list that the
// frame's 100 ms running timer walks: LEDs in a flashing state alternate
// their icons, and only an LED whose icon or flash phase changed draws again.
#pragma once

#include "gui/framework/CStatic.h"

#include <semaphore.h>

class CVLEDControl : public CStatic {
public:
    // An empty icon name takes the platform's default strip.
    CVLEDControl(const char* caption, const char* iconName);
    ~CVLEDControl() override;

    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int destroyWindow(int flag) override;
    int onDetachCplusplus() override;
    // Draws only the icon (the caption never shows), and only when needed.
    int onPaint(CDC* dc) override;

    // ---- the LED's own operations, in slot order ----
    // False while the interface is hidden or the LED is not visible.
    virtual int isNeedTimerPaint();
    virtual int getLEDState();
    // 0 to 5 (0 for anything below); 0.
    virtual int setLEDState(int state);
    // Whether a paint draws: always unless the flash step caused it, then
    // only when the flash phase or the icon changed.
    virtual int isNeedRealPaint(int index);
    virtual int onPaint_real(CDC* dc, int index);
    virtual int onPaint_done(int index);
    // The icon of the state: 0, 1 or 2.
    virtual int getPaint_iconindex();
    // The icon's part of the strip; -1 without image or for a negative index.
    virtual int getPaint_iconpart(int index, int* x, int* y, int* w, int* h);

    void markTimerPaint() { m_bTimerPaint = 1; }

    // The flash step of the frame's running timer: every LED, most recent
    // first; 0, or -1 without LEDs or while the list is being changed.
    static int onRealTimer(CWnd* window, int counter);

    static int UILIBVLED_DBGLEVEL;
    static int g_flagVLEDS_flash;
    static char UILIBVLED_DEFICON[128];

private:
    void joinList();
    void leaveList();

    // The class-wide list of LEDs with a window.
    struct SLedLink {
        SLedLink* next;
        SLedLink* prev;
        CVLEDControl* led;
    };
    static SLedLink s_list;
    static int s_count;
    static sem_t s_listSem;  // made by the first LED, never freed
    static bool s_listReady;

    SLedLink m_link{nullptr, nullptr, this};
    int m_iState = 0;
    int m_iLastPhase = 0;
    int m_bTimerPaint = 0;
    int m_iLastIndex = -1;
};
