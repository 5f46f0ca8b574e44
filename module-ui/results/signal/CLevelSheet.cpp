/*
 * Shows one optical level as a number and as a bar, and repaints them on a timer when they are out
 * of date. onPaint draws the fixed face and then calls onDraw, which draws the value and the bar
 * and records what it drew in the m_bLast and m_fLast fields. Each tick, updateResult compares the
 * result with that record through drawnAsNow and invalidates the two rectangles; it draws nothing
 * itself.
 */
#include "module-ui/results/signal/CLevelSheet.h"

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned kCentred = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;
constexpr int kBarWidth = 19;

// The result's flag or a stored value that is not a number.
bool notANumber(const CFloatResult* r, unsigned char group, float value)
{
    return r->IsNaN(group) || std::isnan(value);
}

void text(CDC* dc, const char* s, int left, int top, int right, int bottom)
{
    RECT rc{left, top, right, bottom};
    dc->drawText(s, -1, &rc, kCentred);
}

}  // namespace

CLevelSheet::CLevelSheet(CFloatResult* level) : CGuiTabSheet("CLevelSheet"), m_pLevel(level) {}

CLevelSheet::~CLevelSheet()
{
    // Done here because the object is still a CLevelSheet: once the base destructor runs, virtual
    // calls no longer reach this class.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CLevelSheet::onCreateChild()
{
    setTimer(TIMER_ID, PERIOD);
    return CGuiTabSheet::onCreateChild();
}

int CLevelSheet::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CGuiTabSheet::onTimer(timerId);
    updateResult();
    return 0;
}

RECT CLevelSheet::valueRect()
{
    return RECT{6, 131, 94, 149};
}

RECT CLevelSheet::barRect()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int half = (rc.right - rc.left) / 2;
    // The inside of the frame that onPaint draws from M + 55 to M + 75. Its width, 75 - 56 = 19,
    // must stay equal to kBarWidth.
    return RECT{half + 56, 31, half + 75, rc.bottom - rc.top - 11};
}

int CLevelSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = rc.right - rc.left, H = rc.bottom - rc.top, M = W / 2;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(0, 0, W, 20);
    dc->setTextColor(PIXEL_lightwhite);
    text(dc, g_pLevelStr, 1, 1, W - 1, 19);
    dc->fillBox(M + 5, 30, 5, H - 40);
    dc->rectangle(M + 55, 30, M + 75, H - 10);
    dc->fillBox(M + 10, 30, 40, 20);
    text(dc, g_pSATStr, M + 11, 31, M + 49, 49);
    dc->fillBox(M + 10, H - 30, 40, 20);
    text(dc, "LOS", M + 11, H - 29, M + 49, H - 11);
    dc->setTextColor(PIXEL_black);
    text(dc, "-30dBm", M - 59, H - 29, M - 1, H - 11);
    text(dc, "+3dBm", M - 59, 31, M - 1, 49);
    dc->setBrushColor(PIXEL_lightgray);
    dc->fillBox(5, 70, 90, 60);
    dc->rectangle(5, 70, 95, 129);
    text(dc, g_pRxOpticalPowerStr, 6, 71, 94, 129);
    dc->rectangle(5, 130, 95, 150);
    dc->setBrushColor(PIXEL_lightwhite);
    // Comes last, so that the value and the bar lie on top of the finished face.
    onDraw(dc);
    return 0;
}

void CLevelSheet::onDraw(CDC* dc)
{
    const RECT value = valueRect();
    const RECT bar = barRect();
    const int h = bar.bottom - bar.top;
    const bool valid = m_pLevel && m_pLevel->IsValid(CGuiObject::getGroup());
    const float level = valid ? m_pLevel->Read(CGuiObject::getGroup()) : 0.0f;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    // NaN must not enter this branch: it would pass both clamps below, and converting it to int is
    // undefined.
    if (valid && !notANumber(m_pLevel, CGuiObject::getGroup(), level)) {
        m_fLastValue = level;
        m_bLastValid = true;
        m_bLastNaN = false;
        std::snprintf(m_szText, sizeof m_szText, "%.2f", static_cast<double>(level));
        dc->setBrushColor(PIXEL_green);
        dc->fillBox(value.left, value.top, value.right - value.left, value.bottom - value.top);
        RECT box = value;
        dc->drawText(m_szText, -1, &box, kCentred);
        // Only the bar is clamped; the text shows the level as read, even beyond the scale.
        double v = level;
        if (v > TOP)
            v = TOP;
        if (v < BOTTOM)
            v = BOTTOM;
        // The empty share of the bar, from the top. With h = 258 and -13.5 dBm, f = 16.5 / 33 =
        // 0.5: 129 white rows, then 129 green ones.
        const double f = (TOP - v) / (TOP - BOTTOM);
        dc->setBrushColor(PIXEL_lightwhite);
        dc->fillBox(bar.left, bar.top, kBarWidth, static_cast<int>(h * f));
        dc->setBrushColor(PIXEL_green);
        // The green part starts at the row where the white part ends, since both cut off the same
        // fraction of h * f.
        dc->fillBox(bar.left, static_cast<int>(bar.top + h * f), kBarWidth, static_cast<int>(h - h * f));
    } else {
        // A value that is not a number is drawn as an invalid one, as "NA".
        m_bLastValid = valid;
        if (valid)
            m_bLastNaN = true;
        std::snprintf(m_szText, sizeof m_szText, "%s", valid ? "NA" : "*");
        dc->setBrushColor(PIXEL_lightwhite);
        dc->fillBox(value.left, value.top, value.right - value.left, value.bottom - value.top);
        RECT box = value;
        dc->drawText(m_szText, -1, &box, kCentred);
        dc->fillBox(bar.left, bar.top, kBarWidth, h);
    }
    dc->setBrushColor(PIXEL_lightwhite);
}

bool CLevelSheet::drawnAsNow()
{
    // Without a result onDraw shows the asterisk and records invalid, so nothing is due once that
    // is recorded.
    if (!m_pLevel)
        return !m_bLastValid;
    const unsigned char group = CGuiObject::getGroup();
    if (m_pLevel->IsValid(group) != m_bLastValid)
        return false;
    // Read while invalid too: a change of the stored value repaints.
    const float level = m_pLevel->Read(group);
    // NaN is unequal even to itself, so the value comparison below would ask for a repaint on each
    // tick; the flag tells that "NA" already stands.
    if (notANumber(m_pLevel, group, level))
        return m_bLastNaN;
    return !m_bLastNaN && level == m_fLastValue;
}

void CLevelSheet::updateResult()
{
    if (getHwnd() == HWND_INVALID || drawnAsNow())
        return;
    RECT value = valueRect();
    RECT bar = barRect();
    invalidateRect(&value, 0, 0);
    invalidateRect(&bar, 0, 0);
}
