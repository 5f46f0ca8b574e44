/*
 * Draws a float result in a box coloured by a separate pass flag and builds such rows for the
 * jitter pages. Drawing formats the value, chooses the colours from value and flag together, and
 * finally sets the text and brush colours to black and light white for whatever is drawn next.
 */
#include "module-ui/tools/jitter/CGuiFloatPassResult.h"

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"

CGuiFloatPassResult::CGuiFloatPassResult(CBoolParameter* condition, const char* title, CFloatResult* value,
                                         CBoolResult* pass)
    : CGuiFloatResult(condition, title, value, false), m_pPass(pass)
{
}

void CGuiFloatPassResult::onDraw(CDC* dc)
{
    const uint8_t group = getGroup();
    format(m_szText, sizeof m_szText);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT box = valueBox();
    // The flag is read only for a valid number, so it can't colour a box that has no value. A null
    // flag also means no verdict.
    const bool number = m_pResult->IsValid(group) && !m_pResult->IsNaN(group);
    const bool judged = number && m_pPass != nullptr;
    const bool pass = judged && m_pPass->Read(group);
    // Without a judged number the box is the plain float result's.
    dc->setBrushColor(!judged ? PIXEL_lightwhite : pass ? PIXEL_green : PIXEL_red);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (judged && !pass)
        dc->setTextColor(PIXEL_lightwhite);
    // The fill used the full box; the text stays one pixel inside its right and bottom edges.
    box.right -= 1;
    box.bottom -= 1;
    dc->drawText(m_szText, -1, &box, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
}

namespace {
constexpr int kJitterLabelWidth = 59;
}  // namespace

CGuiFloatPassResult* CGuiFloatPassResult::jitterRow(const char* title, CFloatResult* value, CBoolResult* pass)
{
    if (value == nullptr)
        return nullptr;
    auto* w = new CGuiFloatPassResult(nullptr, title, value, pass);
    w->setFormat("%.3f UI");
    w->setLabelWidth(kJitterLabelWidth);
    return w;
}
