/*
 * Two child controls: a label that supplies its own background colour and rewrites its caption on
 * each tap, and a gauge that draws itself from the size of its client area.
 */
#include "gui/demo/DemoControls.h"

#include "gui/framework/CDC.h"

#include <cstdio>

namespace {

gal_pixel rgb(int r, int g, int b)
{
    return CDC::RGB2Pixel(r, g, b, 255);
}

}  // namespace

CDemoLabel::CDemoLabel(const char* caption, gal_pixel background) : CControlWnd(caption), m_background(background)
{
    setClassName("static");
}

void CDemoLabel::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    // The base call comes first, so that the normal colour it sets cannot replace m_background.
    CControlWnd::getWndBkColors(normal, active, disabled);
    *normal = m_background;
}

int CDemoLabel::onLeftButtonDown(unsigned int keyFlags, int x, int y)
{
    char text[48];
    std::snprintf(text, sizeof text, "tapped %d at %d,%d", ++m_taps, x, y);
    setCaption(text);
    return CControlWnd::onLeftButtonDown(keyFlags, x, y);
}

CDemoGauge::CDemoGauge() : CControlWnd("gauge")
{
    setClassName("static");
}

int CDemoGauge::onPaint(CDC* dc)
{
    RECT rc;
    getClientRect(&rc);
    dc->setBrushColor(rgb(32, 32, 48));
    dc->fillBox(0, 0, rc.right, rc.bottom);
    // Half the shorter side less a margin of 6: a client area of 170 by 170 gives 85 - 6 = 79.
    const int cx = rc.right / 2, cy = rc.bottom / 2, r = (rc.bottom < rc.right ? rc.bottom : rc.right) / 2 - 6;
    dc->setBrushColor(rgb(0, 200, 120));
    dc->fillArc(cx - r, cy - r, 2 * r, 2 * r, 0, 64 * 270);
    dc->setPenColor(rgb(255, 255, 0));
    dc->setPenWidth(2);
    dc->circle(cx, cy, r);
    dc->setPenWidth(1);
    dc->circle(cx, cy, r / 2);
    return 0;
}
