/*
 * Draws bars of start, remaining and elapsed times and repaints only the parts whose result has
 * changed. Drawing calls take, which stores the validity and value being shown; updateResult calls
 * changed against that stored pair and invalidates the matching rectangle. The comparison does not
 * update the pair, so a part keeps reporting a change until it has been drawn. Result pointers are
 * fetched from the engine's arrays once, in the constructors of the two port bars, and may be
 * null.
 */
#include "module-ui/widgets/CGuiTimeLabels.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <ctime>

namespace {

CUint32Result* portResult(CUint32Result* const* array, int port)
{
    // Any port other than 0 or 1 gives null, which STimePart treats as an invalid result, so the
    // bar shows its placeholder instead of reading outside the array.
    return port == 0 || port == 1 ? array[port] : nullptr;
}

// The times are read in group 0 whatever the widget's own group; only the run-time condition goes
// by getGroup.
const uint8_t kGroup = 0;

}  // namespace

void FormatElapsed(char* out, size_t size, const char* prefix, uint32_t s)
{
    // Days, then hours, minutes and seconds: 93784 s is 1 day, 2 h, 3 min and 4 s, printed
    // "01/02:03:04". Two digits are a minimum, so 100 days print as "100"; the size limits the
    // whole text.
    std::snprintf(out, size, "%s%02u/%02u:%02u:%02u", prefix, s / 86400u, (s / 3600u) % 24u, (s / 60u) % 60u, s % 60u);
}

bool STimePart::changed(const CUint32Result* result) const
{
    // Gaining or losing validity is a change by itself. While the result stays invalid nothing is
    // reported, as the placeholder on screen does not depend on a value.
    const bool now = result && result->IsValid(kGroup);
    if (now != valid)
        return true;
    return now && result->Read(kGroup) != value;
}

bool STimePart::take(const CUint32Result* result)
{
    // An invalid result leaves the old value in place, which does no harm because changed looks at
    // the validity first.
    valid = result && result->IsValid(kGroup);
    if (valid)
        value = result->Read(kGroup);
    return valid;
}

void CGuiTimeLabel::drawPart(CDC* dc, RECT box, gal_pixel back, const char* text, unsigned format)
{
    dc->setBrushColor(back);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    // The box is a copy, so trimming the text area by one pixel does not affect the caller, which
    // may go on to shift its own rectangle.
    box.right -= 1;
    box.bottom -= 1;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->drawText(text, -1, &box, format | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
}

void CGuiTimeLabel::redraw(RECT rc)
{
    if (getHwnd() != HWND_INVALID)
        invalidateRect(&rc, 0, 0);
}

// ---- the elapsed-time bar ----

CGuiETResult::CGuiETResult(CUint32Result* elapsed) : CGuiTimeLabel("ET"), m_pElapsed(elapsed) {}

int CGuiETResult::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The bar is split in half: at a width of 200 the label takes 1 to 99 and the value 101 to
    // 199.
    const int h = (rc.right - rc.left) / 2;
    dc->setBrushColor(PIXEL_black);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    RECT label{rc.left + 1, rc.top + 1, h - 1, rc.bottom - 1};
    dc->drawText(g_pEtStr, -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->setTextColor(PIXEL_black);
    onDraw(dc);
    return 0;
}

void CGuiETResult::onDraw(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int h = (rc.right - rc.left) / 2;
    // Taking the result here, at drawing time, is what ends the change that updateResult reported.
    if (m_elapsed.take(m_pElapsed))
        FormatElapsed(m_szElapsed, sizeof m_szElapsed, "", m_elapsed.value);
    else
        std::snprintf(m_szElapsed, sizeof m_szElapsed, "*");
    drawPart(dc, RECT{h + 1, rc.top + 1, rc.right - 1, rc.bottom - 1}, PIXEL_black, m_szElapsed, DT_RIGHT);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->setTextColor(PIXEL_black);
}

void CGuiETResult::updateResult()
{
    if (!m_elapsed.changed(m_pElapsed))
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The right and bottom edges match the text area left after drawPart's one-pixel trim: 101 to
    // 198 in a bar 200 wide.
    redraw(RECT{(rc.right - rc.left) / 2 + 1, rc.top + 1, rc.right - 2, rc.bottom - 2});
}

// ---- the information bar ----

CGuiInfoLabel::CGuiInfoLabel(const char* title, int port)
    : CGuiTimeLabel(title), m_pStart(portResult(ppResultStimCnt, port)), m_pElapsed(portResult(ppResultEtimCnt, port))
{
}

int CGuiInfoLabel::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Three equal parts: at a width of 300 the start time takes 1 to 99, the title 101 to 199 and
    // the elapsed time 201 to 299.
    const int t = (rc.right - rc.left) / 3;
    dc->setBrushColor(PIXEL_blue);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    if (m_pTitle) {
        dc->setBkMode(BM_TRANSPARENT);
        dc->setTextColor(PIXEL_lightwhite);
        RECT middle{rc.left + t + 1, rc.top + 1, rc.right - t - 1, rc.bottom - 1};
        dc->drawText(m_pTitle, -1, &middle, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    }
    dc->setBrushColor(PIXEL_lightwhite);
    dc->setTextColor(PIXEL_black);
    onDraw(dc);
    return 0;
}

void CGuiInfoLabel::onDraw(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int t = (rc.right - rc.left) / 3;
    if (m_start.take(m_pStart)) {
        // The result counts seconds since the epoch. localtime_r fills the local structure rather
        // than a shared static one; its month starts at 0, hence the added 1.
        const time_t when = static_cast<time_t>(m_start.value);
        struct tm local {};
        localtime_r(&when, &local);
        std::snprintf(m_szStart, sizeof m_szStart, "ST:%02d/%02d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                      local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        std::snprintf(m_szStart, sizeof m_szStart, "ST::*");
    }
    RECT left{rc.left + 1, rc.top + 1, t - 1, rc.bottom - 1};
    drawPart(dc, left, PIXEL_blue, m_szStart, DT_LEFT);
    if (m_elapsed.take(m_pElapsed))
        FormatElapsed(m_szElapsed, sizeof m_szElapsed, "ET:", m_elapsed.value);
    else
        std::snprintf(m_szElapsed, sizeof m_szElapsed, "ET::*");
    // The right part is the left one moved by two thirds, so both keep the same width.
    drawPart(dc, RECT{left.left + 2 * t, left.top, left.right + 2 * t, left.bottom}, PIXEL_blue, m_szElapsed, DT_RIGHT);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->setTextColor(PIXEL_black);
}

void CGuiInfoLabel::updateResult()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int t = (rc.right - rc.left) / 3;
    // The two times are tested separately, so an elapsed time that ticks does not repaint the
    // start time.
    if (m_elapsed.changed(m_pElapsed))
        redraw(RECT{2 * t + 1, rc.top + 1, rc.right - 2, rc.bottom - 2});
    if (m_start.changed(m_pStart))
        redraw(RECT{rc.left + 1, rc.top + 1, t - 2, rc.bottom - 2});
}

// ---- the remaining-time bar ----

CGuiRemainingLabel::CGuiRemainingLabel(int port)
    : CGuiTimeLabel(""), m_pStart(portResult(ppResultStimCnt, port)), m_pRemaining(portResult(ppResultRtimCnt, port)),
      m_pElapsed(portResult(ppResultEtimCnt, port)),
      m_pRunTimeValid(port == 0 || port == 1 ? ppParamRunTimeValid[port] : nullptr)
{
}

bool CGuiRemainingLabel::runTimeValid() const
{
    // Without the parameter, as for a port outside 0 and 1, the answer is false and the middle
    // part stays blank.
    return m_pRunTimeValid && m_pRunTimeValid->Read(getGroup());
}

int CGuiRemainingLabel::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(PIXEL_blue);
    // This fill is what leaves the middle part plain blue when onDraw skips the remaining time.
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    onDraw(dc);
    return 0;
}

void CGuiRemainingLabel::onDraw(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int t = (rc.right - rc.left) / 3;
    if (m_start.take(m_pStart)) {
        const time_t when = static_cast<time_t>(m_start.value);
        struct tm local {};
        localtime_r(&when, &local);
        // The year field counts from 1900, so 100 prints as 2000.
        std::snprintf(m_szStart, sizeof m_szStart, "ST:%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        std::snprintf(m_szStart, sizeof m_szStart, "ST::*");
    }
    RECT part{rc.left + 1, rc.top + 1, t - 1, rc.bottom - 1};
    drawPart(dc, part, PIXEL_blue, m_szStart, DT_LEFT);
    // One rectangle steps through the three parts: 1 to 99, 101 to 199 and 201 to 299 in a bar 300
    // wide. The shift stands outside the run-time condition, so the elapsed time lands in the
    // right part either way.
    part.left += t;
    part.right += t;
    // Emptied first, so that no earlier remaining time stays in the buffer when the condition is
    // false.
    m_szRemaining[0] = '\0';
    if (runTimeValid()) {
        if (m_remaining.take(m_pRemaining))
            FormatElapsed(m_szRemaining, sizeof m_szRemaining, "RT:", m_remaining.value);
        else
            std::snprintf(m_szRemaining, sizeof m_szRemaining, "RT::*");
        drawPart(dc, part, PIXEL_blue, m_szRemaining, DT_CENTER);
    }
    part.left += t;
    part.right += t;
    if (m_elapsed.take(m_pElapsed))
        FormatElapsed(m_szElapsed, sizeof m_szElapsed, "ET:", m_elapsed.value);
    else
        std::snprintf(m_szElapsed, sizeof m_szElapsed, "ET::*");
    drawPart(dc, part, PIXEL_blue, m_szElapsed, DT_RIGHT);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->setTextColor(PIXEL_black);
}

void CGuiRemainingLabel::updateResult()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int t = (rc.right - rc.left) / 3;
    // The condition comes first: while it is false onDraw does not take the remaining time, so the
    // stored pair would be out of date and could ask for a redraw on tick after tick.
    if (runTimeValid() && m_remaining.changed(m_pRemaining))
        redraw(RECT{rc.left + t + 1, rc.top + 1, rc.right - t - 2, rc.bottom - 2});
    if (m_elapsed.changed(m_pElapsed))
        redraw(RECT{rc.left + 2 * t + 1, rc.top + 1, rc.right - 2, rc.bottom - 2});
    // A stop and a start in a later second keep the elapsed time valid between
    // the runs, so the start time is watched on its own.
    if (m_start.changed(m_pStart))
        redraw(RECT{rc.left + 1, rc.top + 1, t - 2, rc.bottom - 2});
}
