#include "gui/demo/DemoWindow.h"

#include "gui/framework/CBitMap.h"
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

CDemoWindow::CDemoWindow(int appindex) : CMainWindow("ostrum window kit demo"), m_appindex(appindex)
{
    m_button = *CBitMap::LoadBitMap("RCTB_BUTTONGREEN_3states.png", this, -1, -1);
}

CDemoWindow::~CDemoWindow()
{
    CBitMap::UnloadAllBitMaps(this);
}

int CDemoWindow::onCreateChild()
{
    CMainWindow::onCreateChild();
    const struct {
        const char* caption;
        gal_pixel background;
    } labels[] = {{"tap me", rgb(200, 40, 40)}, {"or me", rgb(40, 90, 200)}, {"or me too", rgb(200, 140, 0)}};
    for (int i = 0; i < 3; ++i) {
        auto* label = new CDemoLabel(labels[i].caption, labels[i].background);
        if (!label->createWindow(30, 260 + 50 * i, 200, 40, 100 + i, this, WS_VISIBLE, 0))
            delete label;
    }
    auto* gauge = new CDemoGauge;
    if (!gauge->createWindow(620, 240, 170, 170, 200, this, WS_VISIBLE, 0))
        delete gauge;
    return 0;
}

int CDemoWindow::onPaint(CDC* dc)
{
    RECT rc;
    getClientRect(&rc);
    // Title band and text.
    dc->setBrushColor(rgb(0, 0, 128));
    dc->fillBox(0, 0, rc.right, 44);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(rgb(255, 255, 255));
    char title[80];
    std::snprintf(title, sizeof title, "ostrum window kit demo: application %d", m_appindex);
    RECT band{0, 0, rc.right, 44};
    dc->drawText(title, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Lines and boxes.
    dc->setPenColor(rgb(255, 255, 255));
    for (int i = 0; i < 8; ++i)
        dc->lineEx(40 + 20 * i, 70, 200 + 40 * i, 220);
    dc->setBrushColor(rgb(0, 160, 0));
    dc->fillBox(560, 70, 90, 60);
    dc->setPenColor(rgb(255, 0, 0));
    dc->rectangle(555, 65, 654, 134);
    dc->setPenType(PT_ON_OFF_DASH);
    dc->rectangle(670, 65, 769, 134);
    dc->setPenType(PT_SOLID);
    // The resource image whole, then its three cells one by one.
    dc->setTextColor(rgb(255, 255, 0));
    dc->textOut(250, 250, "RCTB_BUTTONGREEN_3states.png", 0);
    if (m_button) {
        const int w = static_cast<int>(m_button->bmWidth), h = static_cast<int>(m_button->bmHeight);
        dc->fillBoxWithBitmap(m_button, 250, 275, w, h);
        for (int i = 0; i < 3; ++i)
            dc->fillBoxWithBitmapPart(250 + (w / 3 + 4) * i, 275 + h + 10, w / 3, h, 0, 0, m_button, w / 3 * i, 0);
    } else {
        dc->textOut(250, 275, "(image not found)", 0);
    }
    return 0;
}
