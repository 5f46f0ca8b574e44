// The demo's main window: children over the kit's static control, drawing
// through the framework's drawing context, and a resource image.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/framework/CMainWindow.h"

// A tappable label over the kit's "static" class with a background of its own.
class CDemoLabel : public CControlWnd {
public:
    CDemoLabel(const char* caption, gal_pixel background);
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    // Each tap counts and shows the count in the caption.
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;

private:
    gal_pixel m_background;
    int m_taps = 0;
};

// A child that draws itself: a pie and rings.
class CDemoGauge : public CControlWnd {
public:
    CDemoGauge();
    int onPaint(CDC* dc) override;
};

class CDemoWindow : public CMainWindow {
public:
    explicit CDemoWindow(int appindex);
    ~CDemoWindow() override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;

private:
    int m_appindex;
    BITMAP* m_button = nullptr;  // the window's own image
};
