/*
 * Draws a result row in two stages: onPaint lets the base paint, adds the frame, then calls the
 * derived onDraw, which formats the value and paints it with one of the draw helpers. Formatting
 * and drawing meet only in m_szText, so a helper shows whatever was formatted last and the format
 * call must come first. The box geometry comes from valueBox, which the partial redraw shares with
 * the drawing.
 */
#include "module-ui/widgets/CGuiResult.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/NumberText.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>

CGuiResult::CGuiResult(CBoolParameter* condition, const char* title, bool alarm)
    : CGuiObject(title), m_pCondition(condition), m_bAlarm(alarm)
{
    setHAlign(0);
}

void CGuiResult::setBase(eResultBase base, int digits)
{
    m_eBase = base;
    m_nDigits = digits >= 1 && digits <= 32 ? digits : 8;
}

bool CGuiResult::IsValid()
{
    return !m_pCondition || m_pCondition->Read(getGroup());
}

int CGuiResult::getLabelWidth()
{
    // A fixed width wins over the title rule; otherwise the width follows the current client size,
    // so a row 300 wide gives 100.
    if (m_bFixedLabelWidth)
        return m_nLabelWidth;
    if (!m_pTitle)
        return CGuiObject::getLabelWidth();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    return (rc.right - rc.left) / 3;
}

RECT CGuiResult::valueBox()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // With a label width of 100 and a client area of 300 by 20, the frame runs from (100, 0) to
    // (299, 19) and this box from (101, 1) to (299, 19).
    return RECT{getLabelWidth() + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
}

void CGuiResult::updateResult()
{
    // A row that is not shown has no window to invalidate.
    if (getHwnd() == HWND_INVALID)
        return;
    const RECT box = valueBox();
    invalidateRect(&box, 0, 0);
}

int CGuiResult::onPaint(CDC* dc)
{
    CGuiObject::onPaint(dc);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(0);
    dc->rectangle(getLabelWidth(), rc.top, rc.right - 1, rc.bottom - 1);
    onDraw(dc);
    return 0;
}

void CGuiResult::setText(const char* text)
{
    // The text passes as an argument, not as the format, so a percent sign in it is printed as it
    // stands.
    std::snprintf(m_szText, sizeof m_szText, "%s", text);
}

void CGuiResult::formatText(const char* format, ...)
{
    // A longer text is cut at the buffer's end.
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_szText, sizeof m_szText, format, args);
    va_end(args);
}

void CGuiResult::formatUnsigned(uint64_t value, bool useBase, bool withSuffix)
{
    char number[TEXT_SIZE];
    const eResultBase base = useBase ? m_eBase : RESULT_BASE_DEC;
    // 255 with the suffix "Hz" becomes "0xFF Hz" in this base. The binary form is built from the
    // low 32 bits of the value, matching the 32-digit maximum in setBase.
    if (base == RESULT_BASE_HEX)
        std::snprintf(number, sizeof number, "0x%" PRIX64, value);
    else if (base == RESULT_BASE_BIN)
        uint32ToBstr(number, static_cast<uint32_t>(value), m_nDigits, sizeof number);
    else
        std::snprintf(number, sizeof number, "%" PRIu64, value);
    if (withSuffix && m_pSuffix)
        formatText("%s %s", number, m_pSuffix);
    else
        setText(number);
}

void CGuiResult::formatSigned(int64_t value, bool withSuffix)
{
    if (withSuffix && m_pSuffix)
        formatText("%" PRId64 " %s", value, m_pSuffix);
    else
        formatText("%" PRId64, value);
}

void CGuiResult::drawCommon(CDC* dc, bool red)
{
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT box = valueBox();
    dc->setBrushColor(red ? PIXEL_red : PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    // Only the text rectangle shrinks here; the fill above covered the full box.
    box.right -= 1;
    box.bottom -= 1;
    dc->drawText(m_szText, -1, &box, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    dc->setBrushColor(PIXEL_lightwhite);
}

void CGuiResult::drawNamed(CDC* dc, gal_pixel colour)
{
    dc->setBkMode(BM_TRANSPARENT);
    RECT box = valueBox();
    // Unlike drawCommon, the box shrinks before the fill, so its last column and row are left
    // unpainted by this helper.
    box.right -= 1;
    box.bottom -= 1;
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    dc->setTextColor(colour);
    dc->drawText(m_szText, -1, &box, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    dc->setTextColor(PIXEL_black);
}
