// The demo's controls: tappable labels over the kit's "static" class and a
// child that draws itself.
#pragma once

#include "gui/framework/CControlWnd.h"

// A label with a background of its own; each tap counts in its caption.
class CDemoLabel : public CControlWnd {
public:
    CDemoLabel(const char* caption, gal_pixel background);
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;

private:
    gal_pixel m_background;
    int m_taps = 0;
};

// A pie and rings.
class CDemoGauge : public CControlWnd {
public:
    CDemoGauge();
    int onPaint(CDC* dc) override;
};
