#include "module-ui/widgets/CGuiDualResults.h"

#include "engine/measure/ResultDisplay.h"
#include "gui/framework/CDC.h"

#include <cinttypes>
#include <cstdio>
#include <type_traits>

CGuiDualResult::CGuiDualResult(CBoolParameter* condition, const char* title, bool alarm)
    : CGuiResult(condition, title, alarm)
{
}

int CGuiDualResult::onCreateChild()
{
    const int ret = CGuiResult::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left - getLabelWidth();
    m_nSplit = ratioColumn() && width > 120 ? width - 60 : width / 2;
    return ret;
}

int CGuiDualResult::onPaint(CDC* dc)
{
    CGuiResult::onPaint(dc);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int x = getLabelWidth() + m_nSplit;
    dc->moveTo(x, rc.top);
    dc->lineTo(x, rc.bottom);
    onDraw(dc);
    return 0;
}

void CGuiDualResult::onDraw(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = getLabelWidth();
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    const bool leftRed = formatLeft();
    RECT left{W + 1, rc.top + 1, W + m_nSplit - 1, rc.bottom - 2};
    dc->setBrushColor(leftRed ? PIXEL_red : PIXEL_lightwhite);
    dc->fillBox(left.left, left.top, left.right - left.left, left.bottom - left.top);
    dc->drawText(m_szText, -1, &left, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    const bool rightRed = formatRight();
    RECT right{W + m_nSplit + 1, rc.top + 1, rc.right - 1, rc.bottom - 2};
    dc->setBrushColor(rightRed ? PIXEL_red : rightBrush());
    dc->fillBox(right.left, right.top, right.right - right.left, right.bottom - right.top);
    dc->drawText(m_szRight, -1, &right, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    dc->setBrushColor(PIXEL_lightwhite);
}

void CGuiDualResult::unsignedText(char* out, const CResult* result, uint64_t value, bool withSuffix, size_t size)
{
    if (!result->IsValid(getGroup()))
        std::snprintf(out, size, "*");
    else if (withSuffix && m_pSuffix)
        std::snprintf(out, size, "%" PRIu64 " %.19s", value, m_pSuffix);
    else
        std::snprintf(out, size, "%" PRIu64, value);
}

void CGuiDualResult::ratioText(char* out, const CFloatResult* result, double scale, size_t size)
{
    FormatFloatResult(out, size, *result, getGroup(), kCountRatioFormat, scale);
}

namespace {

template <class T>
constexpr bool isFloat()
{
    return std::is_same<T, CFloatResult>::value;
}

}  // namespace

template <class TLeft, class TRight, bool kLeftSuffix, bool kAlarmRight, bool kRatioColumn>
bool CGuiDualTemplate<TLeft, TRight, kLeftSuffix, kAlarmRight, kRatioColumn>::formatLeft()
{
    if constexpr (isFloat<TLeft>()) {
        ratioText(m_szText, m_pLeft, 1.0, sizeof m_szText);
        return false;
    } else {
        const bool valid = m_pLeft->IsValid(getGroup());
        const uint64_t value = m_pLeft->Read(getGroup());
        unsignedText(m_szText, m_pLeft, value, kLeftSuffix, sizeof m_szText);
        return m_bAlarm && valid && value != 0;
    }
}

template <class TLeft, class TRight, bool kLeftSuffix, bool kAlarmRight, bool kRatioColumn>
bool CGuiDualTemplate<TLeft, TRight, kLeftSuffix, kAlarmRight, kRatioColumn>::formatRight()
{
    if constexpr (isFloat<TRight>()) {
        ratioText(m_szRight, m_pRight, 1.0, sizeof m_szRight);
        return false;
    } else {
        const bool valid = m_pRight->IsValid(getGroup());
        const uint64_t value = m_pRight->Read(getGroup());
        unsignedText(m_szRight, m_pRight, value, false, sizeof m_szRight);
        return kAlarmRight && m_bAlarm && valid && value != 0;
    }
}

template <class TLeft, class TRight, bool kLeftSuffix, bool kAlarmRight, bool kRatioColumn>
void CGuiDualTemplate<TLeft, TRight, kLeftSuffix, kAlarmRight, kRatioColumn>::onPrint()
{
    CGuiObject::onPrint();
    char text[TEXT_SIZE];
    if constexpr (isFloat<TLeft>())
        ratioText(text, m_pLeft, 1.0, sizeof text);
    else
        unsignedText(text, m_pLeft, m_pLeft->Read(getGroup()), false, sizeof text);
    std::printf("\t%s", text);
    if constexpr (isFloat<TRight>())
        // The count-and-ratio rows dump the ratio in percent.
        ratioText(text, m_pRight, kRatioColumn ? 100.0 : 1.0, sizeof text);
    else
        unsignedText(text, m_pRight, m_pRight->Read(getGroup()), false, sizeof text);
    std::printf("\t%s", text);
}

template class CGuiDualTemplate<CUint32Result, CUint32Result, true, true, false>;
template class CGuiDualTemplate<CFloatResult, CFloatResult, false, false, false>;
template class CGuiDualTemplate<CUint32Result, CFloatResult, false, false, true>;
template class CGuiDualTemplate<CUint64Result, CFloatResult, false, false, true>;
template class CGuiDualTemplate<CUint32Result, CUint64Result, true, true, false>;
