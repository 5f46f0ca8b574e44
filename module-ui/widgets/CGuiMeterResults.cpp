/*
 * Draws three kinds of numeric result: an elapsed time as text, a count as a bar, and a frequency
 * as a pointer on a scale. The time and frequency kinds override updateResult to invalidate only
 * the area that may change, and onDraw then reads the result afresh. Each kind has its own way of
 * showing an invalid result: an asterisk for the time, no bar for the progress and no pointer for
 * the frequency.
 */
#include "module-ui/widgets/CGuiMeterResults.h"

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiTimeLabels.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

// ---- time ----

CGuiTimeResult::CGuiTimeResult(CBoolParameter* condition, const char* title, CUint32Result* seconds)
    : CGuiResult(condition, title, false), m_pResult(seconds)
{
}

void CGuiTimeResult::updateResult()
{
    if (getHwnd() == HWND_INVALID)
        return;
    const bool valid = m_pResult->IsValid(getGroup());
    // Skips the repaint when what was last drawn still holds. While the result stays invalid, its
    // number is not compared.
    if (valid == m_bLastValid && (!valid || m_pResult->Read(getGroup()) == m_nLastSeconds))
        return;
    const RECT box = valueBox();
    const RECT inner{box.left, box.top, box.right - 1, box.bottom - 1};
    invalidateRect(&inner, 0, 0);
}

void CGuiTimeResult::onDraw(CDC* dc)
{
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT box = valueBox();
    // The last-shown values are recorded while drawing, not in updateResult, so a change keeps
    // asking for a repaint until it has been drawn.
    m_bLastValid = m_pResult->IsValid(getGroup());
    if (m_bLastValid) {
        m_nLastSeconds = m_pResult->Read(getGroup());
        FormatElapsed(m_szText, sizeof m_szText, "", m_nLastSeconds);
    } else {
        setText("*");
    }
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    box.right -= 1;
    box.bottom -= 1;
    dc->drawText(m_szText, -1, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    dc->setTextColor(PIXEL_black);
}

// ---- progress ----

CGuiProgressResult::CGuiProgressResult(CBoolParameter* condition, const char* title, CUint32Result* count,
                                       unsigned maximum)
    : CGuiResult(condition, title, false), m_pResult(count), m_nMaximum(maximum)
{
}

// The count is capped at the maximum and the width rounds down: with a maximum of 200 and a width
// of 100, a count of 150 gives 75 and a count of 250 gives 100. The product is taken in 64 bits
// because a large count times the width can exceed 32. A zero maximum returns early, before the
// division.
int CGuiProgressResult::barWidth(int width) const
{
    if (m_nMaximum == 0 || width <= 0 || !m_pResult->IsValid(getGroup()))
        return 0;
    const uint64_t count = std::min<uint64_t>(m_pResult->Read(getGroup()), m_nMaximum);
    return static_cast<int>(count * static_cast<uint64_t>(width) / m_nMaximum);
}

void CGuiProgressResult::onDraw(CDC* dc)
{
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT box = valueBox();
    const int bar = barWidth(box.right - box.left);
    if (bar > 0) {
        dc->setBrushColor(PIXEL_lightgray);
        dc->fillBox(box.left, box.top, bar, box.bottom - box.top);
        // The white fill then covers only what the bar left over, which is nothing when the bar is
        // full.
        box.left += bar;
    }
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    m_szText[0] = '\0';
}

void CGuiProgressResult::onPrint()
{
    CGuiObject::onPrint();
    if (!m_pResult->IsValid(getGroup()) || m_nMaximum == 0) {
        std::printf("\t*");
        return;
    }
    const uint64_t count = std::min<uint64_t>(m_pResult->Read(getGroup()), m_nMaximum);
    // Rounds down, so 199 of 200 prints 99% and 100% appears only once the maximum is reached.
    std::printf("\t%" PRIu64 "%%", count * 100 / m_nMaximum);
}

// ---- frequency ----

CGuiFrequencyResult::CGuiFrequencyResult(CBoolParameter* condition, const char* title, CUint32Result* frequency,
                                         uint32_t nominal, uint32_t lower, uint32_t upper)
    : CGuiResult(condition, title, false), m_pResult(frequency), m_nNominal(nominal), m_nLower(lower), m_nUpper(upper)
{
}

int CGuiFrequencyResult::onPaint(CDC* dc)
{
    // onDraw fills the entire client area itself, so the base class's painting is not called.
    onDraw(dc);
    return 0;
}

// Gives the pointer's x, or -1 for no pointer. The limits are tested before the nominal value, so
// a reading outside them is placed even when the nominal is 0. With left 0 and right 300, a
// reading below the lower limit gives 15, one above the upper gives 285, -50 ppm gives 30, the
// nominal 150 and +50 ppm 270.
int CGuiFrequencyResult::pointerX(int left, int right) const
{
    if (!m_pResult->IsValid(getGroup()))
        return -1;
    const uint32_t f = m_pResult->Read(getGroup());
    if (f < m_nLower)
        return left + 15;
    if (f > m_nUpper)
        return right - 15;
    if (m_nNominal == 0)
        return -1;
    const int margin = 20;
    const int scale = right - left - 20;
    // Within the limits but beyond +-50 ppm the pointer stays on the scale.
    const double ppm = std::max(-50.0, std::min(50.0, (static_cast<double>(f) / m_nNominal - 1.0) * 1000000.0));
    return left + 10 + margin + static_cast<int>((scale - 2 * margin) * (ppm + 50.0) / 100.0);
}

void CGuiFrequencyResult::onDraw(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int L = rc.left, T = rc.top, R = rc.right;
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(L, T, R - L, rc.bottom - T);
    dc->setTextColor(PIXEL_black);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setPenColor(PIXEL_black);
    RECT text{L + 10, T, R - 10, T + 19};
    dc->drawText("Frequency", -1, &text, DT_WORDBREAK | DT_NOCLIP);
    text.top += 20;
    text.bottom += 20;
    // Ten digits and the terminator are the most a 32-bit number needs.
    char number[16];
    std::snprintf(number, sizeof number, "%" PRIu32, m_nLower);
    dc->drawText(number, -1, &text, DT_NOCLIP);
    std::snprintf(number, sizeof number, "%" PRIu32, m_nNominal);
    dc->drawText(number, -1, &text, DT_CENTER | DT_NOCLIP);
    std::snprintf(number, sizeof number, "%" PRIu32, m_nUpper);
    dc->drawText(number, -1, &text, DT_RIGHT | DT_NOCLIP);
    text.top += 20;
    text.bottom += 20;
    dc->drawText("(-50 ppm)", -1, &text, DT_NOCLIP);
    dc->drawText("(+50 ppm)", -1, &text, DT_RIGHT | DT_NOCLIP);
    // Must equal the margin in pointerX, and the 10 pixel inset below must match too, or the
    // pointer no longer meets the marks at -50 and +50 ppm.
    const int m = 20;
    const int sl = L + 10, sr = R - 10;
    dc->rectangle(sl, T + 80, sr, T + 119);
    dc->moveTo(sl + m, T + 60);
    dc->lineTo(sl + m, T + 119);
    dc->setBrushColor(PIXEL_red);
    // The red fields lie between the frame and the outer marks, where pointerX puts readings
    // beyond the limits: left + 15 and right - 15.
    dc->fillBox(L + 11, T + 81, 19, 38);
    const int centre = (sl + sr) / 2;
    dc->moveTo(centre, T + 40);
    dc->lineTo(centre, T + 119);
    dc->moveTo(sr - m, T + 60);
    dc->lineTo(sr - m, T + 119);
    dc->fillBox(R - 29, T + 81, 19, 38);
    dc->setBrushColor(PIXEL_lightwhite);
    const int x = pointerX(L, R);
    // The pointer is a triangle with its tip on the scale's lower edge and its base 10 pixels
    // below.
    if (x >= 0) {
        dc->moveTo(x + 10, T + 129);
        dc->lineTo(x, T + 119);
        dc->lineTo(x - 10, T + 129);
        dc->lineTo(x + 10, T + 129);
    }
}

void CGuiFrequencyResult::updateResult()
{
    if (getHwnd() == HWND_INVALID)
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Covers the strip under the scale that holds the pointer's body, so it has to follow if the
    // triangle in onDraw is moved. No earlier reading is kept, so each update with a window
    // invalidates it.
    const RECT band{rc.left, rc.top + 120, rc.right, rc.top + 130};
    invalidateRect(&band, 0, 0);
}
