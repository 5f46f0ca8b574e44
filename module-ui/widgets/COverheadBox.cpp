#include "module-ui/widgets/COverheadBox.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CWnd.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

COverheadBox::COverheadBox(const char* caption, const char* byteName, gal_pixel background, gal_pixel text,
                           int byteNumber, int pageId, int width)
    : m_pCaption(caption), m_pByteName(byteName), m_background(background), m_text(text), m_nWidth(width),
      m_nByteNumber(byteNumber), m_nPageId(pageId)
{
}

void COverheadBox::create(CWnd* parent, int x, int y, int height)
{
    m_pParent = parent;
    m_rect = RECT{x, y, x + m_nWidth, y + height};
}

void COverheadBox::onPaintGrid(CDC* dc)
{
    // The right border.
    dc->moveTo(m_rect.right - 1, m_rect.top);
    dc->lineTo(m_rect.right - 1, m_rect.bottom - 1);
}

void COverheadBox::onPaintLabels(CDC* dc)
{
    if (!m_pCaption)
        return;
    RECT upper{m_rect.left + 1, m_rect.top + 1, m_rect.right - 1, (m_rect.top + 1 + m_rect.bottom) / 2 - 1};
    dc->setTextColor(m_text);
    dc->drawText(m_pCaption, -1, &upper, DT_CENTER);
}

void COverheadBox::onLeftButtonDown(unsigned int, int, int) {}

void COverheadBox::openPage(const void* record, int size)
{
    if (m_pParent)
        m_pParent->gotoPage(m_nPageId, record, size, 1, 0, 0);
}

RECT COverheadBox::valueRect() const
{
    return RECT{m_rect.left + 1, (m_rect.top + m_rect.bottom) / 2, m_rect.right - 1, m_rect.bottom - 1};
}

void COverheadBox::drawValue(CDC* dc, const char* text)
{
    RECT lower = valueRect();
    dc->setTextColor(m_text);
    dc->drawText(text, -1, &lower, DT_CENTER);
}

COverheadBoxLabel::COverheadBoxLabel(const char* caption, gal_pixel background, gal_pixel text, int width)
    : COverheadBox(caption, nullptr, background, text, 0, 0, width)
{
}

void COverheadBoxLabel::onPaintLabels(CDC* dc)
{
    if (!m_pCaption)
        return;
    RECT whole{m_rect.left + 1, m_rect.top + 1, m_rect.right - 1, m_rect.bottom - 1};
    dc->setTextColor(m_text);
    dc->drawText(m_pCaption, -1, &whole, DT_CENTER | DT_WORDBREAK);
}

COverheadBoxResultMultiArray::COverheadBoxResultMultiArray(const char* caption, const char* byteName,
                                                           gal_pixel background, gal_pixel text,
                                                           CUint8ArrayResult* result, uint32_t index, int byteNumber,
                                                           int pageId, int width)
    : COverheadBox(caption, byteName, background, text, byteNumber, pageId, width), m_pResult(result), m_nIndex(index)
{
}

void COverheadBoxResultMultiArray::valueText(char out[4]) const
{
    const uint8_t group = CGuiObject::getGroup();
    if (m_pResult && m_pResult->IsValid(group))
        std::snprintf(out, 4, "%02X", m_pResult->Read(m_nIndex, group));
    else
        std::snprintf(out, 4, "**");
}

void COverheadBoxResultMultiArray::onPaintData(CDC* dc)
{
    const uint8_t group = CGuiObject::getGroup();
    m_bLastValid = m_pResult && m_pResult->IsValid(group);
    m_nLastValue = m_bLastValid ? m_pResult->Read(m_nIndex, group) : 0;
    // What is stored is what is shown.
    char text[4] = "**";
    if (m_bLastValid)
        std::snprintf(text, sizeof text, "%02X", m_nLastValue);
    drawValue(dc, text);
}

bool COverheadBoxResultMultiArray::updateData(CDC* dc)
{
    const uint8_t group = CGuiObject::getGroup();
    const bool valid = m_pResult && m_pResult->IsValid(group);
    if (valid == m_bLastValid && (!valid || m_pResult->Read(m_nIndex, group) == m_nLastValue))
        return false;
    const int height = m_rect.bottom - m_rect.top;
    dc->setBrushColor(m_background);
    dc->fillBox(m_rect.left + 1, (m_rect.top + m_rect.bottom) / 2, m_nWidth - 2, height / 2 - 2);
    onPaintData(dc);
    return true;
}

void COverheadBoxResultMultiArray::onLeftButtonDown(unsigned int, int x, int)
{
    if (!(m_rect.left < x && x < m_rect.right))
        return;
    const SOverheadResultByte record{m_pByteName, m_nByteNumber, m_pResult, m_nIndex};
    openPage(&record, static_cast<int>(sizeof record));
}

COverheadBoxParameterMultiArray::COverheadBoxParameterMultiArray(const char* caption, const char* byteName,
                                                                 gal_pixel background, gal_pixel text,
                                                                 CUint8MultiArrayParameter* parameter, uint32_t first,
                                                                 uint32_t second, int byteNumber, bool editable,
                                                                 int pageId, int width)
    : COverheadBox(caption, byteName, background, text, byteNumber, pageId, width), m_pParameter(parameter),
      m_nFirst(first), m_nSecond(second), m_bEditable(editable)
{
}

void COverheadBoxParameterMultiArray::onPaintData(CDC* dc)
{
    char text[4] = "**";
    if (m_pParameter)
        std::snprintf(text, sizeof text, "%02X", m_pParameter->Read(m_nFirst, m_nSecond, CGuiObject::getGroup()));
    drawValue(dc, text);
}

void COverheadBoxParameterMultiArray::onLeftButtonDown(unsigned int, int x, int)
{
    if (!(m_rect.left < x && x < m_rect.right))
        return;
    const SOverheadParamByte record{m_pByteName, m_nByteNumber, m_pParameter, m_nFirst, m_nSecond, m_bEditable};
    openPage(&record, static_cast<int>(sizeof record));
}
