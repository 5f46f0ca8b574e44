/*
 * Paints the rows of a scan table so that header and point rows split their width by the same sums
 * and their columns line up. For a point row, onPaint draws the fixed parts, frequency, frame and
 * mask, and ends in onDraw, which redraws just the value and status cells. onDraw asks current()
 * whether the point has been measured, then leaves the wording to the virtual valueText and the
 * verdict to the virtual passes. The texts it draws stay in the row's two buffers, where
 * valueShown and statusShown read them.
 */
#include "module-ui/tools/jitter/CScanResultRows.h"

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "store/strtable/QuorStrTable.h"

#include <cfloat>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kPass = "Pass";
constexpr const char* kFail = "Fail";
constexpr const char* kNone = "*";

RECT clientOf(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    return rc;
}

// Integer division drops the remainder: widths of 300 to 302 all give 100.
int thirdOf(CWnd* w)
{
    const RECT rc = clientOf(w);
    return (rc.right - rc.left) / 3;
}

}  // namespace

// Keeps the pointers and copies no text, so the strings must outlive the row.
CGuiScanResultLabel::CGuiScanResultLabel(const char* frequency, const char* value, const char* mask, const char* status)
    : CGuiLabel("", nullptr), m_headers{frequency, value, mask, status}
{
}

int CGuiScanResultLabel::getLabelWidth()
{
    return thirdOf(this);
}

int CGuiScanResultLabel::onPaint(CDC* dc)
{
    const RECT rc = clientOf(this);
    const int lw = getLabelWidth();
    // rc.right serves as the width, which counts on a client area starting at 0. At a width of 300
    // lw is 100 and cw is 200 / 3 = 66, so the columns start at 100, 166 and 232, and the two
    // spare pixels stay at the right edge.
    const int cw = (rc.right - lw) / 3;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(rc.left + 2, rc.top + 1, rc.right - 2 - (rc.left + 2), rc.bottom - 2 - (rc.top + 1));
    const unsigned centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    RECT box{rc.left + 2, rc.top, lw - 2, rc.bottom};
    dc->drawText(m_headers[0], -1, &box, centred);
    for (int k = 0; k < 3; ++k) {
        box = {lw + 2 + k * cw, rc.top, lw + (k + 1) * cw - 2, rc.bottom};
        dc->drawText(m_headers[k + 1], -1, &box, centred);
    }
    return 0;
}

CGuiScanResult::CGuiScanResult(unsigned frequency, CFloatArrayResult* values, unsigned index, CUint32Result* count,
                               float mask)
    : CGuiResult(nullptr, "", false), m_nFrequency(frequency), m_pValues(values), m_nIndex(index), m_pCount(count),
      m_fMask(mask)
{
}

int CGuiScanResult::getLabelWidth()
{
    return thirdOf(this);
}

// Leaves *value untouched when it returns false. The null checks come first because the later
// tests call through both pointers. The count must exceed the index: with index 2, a count of 2
// means that points 0 and 1 are in, and the row waits for 3.
bool CGuiScanResult::current(float* value) const
{
    const uint8_t group = getGroup();
    if (m_pValues == nullptr || m_pCount == nullptr || !m_pValues->IsValid(group) || !m_pCount->IsValid(group) ||
        m_pCount->Read(group) <= m_nIndex)
        return false;
    *value = m_pValues->Read(m_nIndex, group);
    return true;
}

void CGuiScanResult::valueText(char* buffer, size_t size, float value) const
{
    std::snprintf(buffer, size, FORMAT, double(value));
}

int CGuiScanResult::onPaint(CDC* dc)
{
    const RECT rc = clientOf(this);
    const int lw = getLabelWidth();
    const int cw = (rc.right - lw) / 3;
    char text[TEXT_SIZE];
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    std::snprintf(text, sizeof text, "%d", int(m_nFrequency));
    RECT box{rc.left + 2, rc.top, lw - 2, rc.bottom};
    dc->drawText(text, -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(lw, rc.top, rc.right - 1, rc.bottom - 1);
    std::snprintf(text, sizeof text, FORMAT, double(m_fMask));
    // The mask is the middle column, which runs from lw + cw to one column width short of the
    // right edge. Nothing in onDraw touches it.
    box = {lw + cw + 1, rc.top, rc.right - cw - 1, rc.bottom};
    dc->drawText(text, -1, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    onDraw(dc);
    return 0;
}

void CGuiScanResult::onDraw(CDC* dc)
{
    const RECT rc = clientOf(this);
    const int lw = getLabelWidth();
    const int cw = (rc.right - lw) / 3;
    // Both cells lie one pixel inside their columns, which keeps the frame drawn by onPaint. At a
    // width of 300 the value cell spans 101 to 165 and the status cell 233 to 297.
    RECT value{lw + 1, rc.top + 1, lw + cw - 1, rc.bottom - 1};
    RECT status{lw + 2 * cw + 1, rc.top + 1, lw + 3 * cw - 1, rc.bottom - 1};
    // The cells are cleared first, since text drawn on a transparent background would land on top
    // of the previous text.
    for (const RECT& r : {value, status})
        dc->fillBox(r.left, r.top, r.right - r.left, r.bottom - r.top);
    float v = 0.0f;
    gal_pixel colour = PIXEL_black;
    if (current(&v)) {
        valueText(m_szValue, sizeof m_szValue, v);
        const bool pass = passes(v);
        std::snprintf(m_szStatus, sizeof m_szStatus, "%s", pass ? kPass : kFail);
        colour = pass ? PIXEL_green : PIXEL_red;
    } else {
        std::snprintf(m_szValue, sizeof m_szValue, "%s", kNone);
        std::snprintf(m_szStatus, sizeof m_szStatus, "%s", kNone);
    }
    setText(m_szValue);
    const unsigned right = DT_RIGHT | DT_TOP | DT_SINGLELINE;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT text{value.left, value.top, value.right - 1, value.bottom - 1};
    dc->drawText(m_szValue, -1, &text, right);
    dc->setTextColor(colour);
    text = {status.left, status.top, status.right - 1, status.bottom - 1};
    dc->drawText(m_szStatus, -1, &text, right);
}

CGuiJtfResultLabel::CGuiJtfResultLabel()
    : CGuiScanResultLabel(g_pFrequencyHzStr, g_pJtfDbStr, g_pMaskDbStr, g_pStatusStr)
{
}

CGuiMtjResultLabel::CGuiMtjResultLabel() : CGuiScanResultLabel(g_pFrequencyHzStr, "MTJ (UI)", "Mask (UI)", g_pStatusStr)
{
}

CGuiMtjResult::CGuiMtjResult(unsigned frequency, CFloatArrayResult* values, unsigned index, CUint32Result* count,
                             float limit, float mask)
    : CGuiScanResult(frequency, values, index, count, mask), m_fLimit(limit)
{
}

bool CGuiMtjResult::passes(float value) const
{
    // A tolerance at or above the mask passes, as the scan's verdict has it.
    return value == FLT_MAX || value >= getMask();
}

void CGuiMtjResult::valueText(char* buffer, size_t size, float value) const
{
    // Exact equality is meant: FLT_MAX alone is shown as the limit, so a limit of 20 reads
    // ">20.00". Printed with the plain format it would be a number of 39 digits before the point.
    if (value == FLT_MAX)
        std::snprintf(buffer, size, ">%.2f", double(m_fLimit));
    else
        CGuiScanResult::valueText(buffer, size, value);
}
