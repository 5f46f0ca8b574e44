/*
 * Paints the title line and the rows of the results table. Both take their column edges from one
 * function and their default name width from the same quarter rule, which keeps titles, grid lines
 * and cells aligned. A row's paint draws the name and the grid, then hands over to its draw
 * method, which fills and writes the cells. Since that method clears each cell first, it can also
 * run alone to refresh the values.
 */
#include "module-ui/wexa/CGuiMultiBertResult.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/wexa/WexaNames.h"

#include <cinttypes>
#include <cstdio>

namespace {

// Entry 0 heads the name column, so column i takes entry i + 1.
const char* const kTitles[multibert::COLUMNS + 1] = {"Pattern", "Bit", "Code", "FBE", "ES", "Time"};

// The light blue of the slot under test.
gal_pixel underTestColour()
{
    return CDC::RGB2Pixel(195, 217, 241, 255);
}

int clientWidth(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    return rc.right - rc.left;
}

// False for a null result too, so a caller may read through r once this has returned true.
template <class TResult>
bool valid(TResult* r)
{
    return r && r->IsValid(CGuiObject::getGroup());
}

}  // namespace

// The division drops the remainder: a width of 403 with a label of 100 gives 303 / 5 = 60 per
// column, so index 5 yields 400 and three pixels stay over. Index COLUMNS serves as the right edge
// of the last column.
int multibert::columnLeft(int clientWidth, int labelWidth, int i)
{
    return labelWidth + i * ((clientWidth - labelWidth) / COLUMNS);
}

// ---- the column titles ----

CGuiMultiBertResultLabel::CGuiMultiBertResultLabel() : CGuiLabel("", nullptr) {}

// Must follow the same rule as the row's getLabelWidth(), or the titles shift against the cells.
int CGuiMultiBertResultLabel::getLabelWidth()
{
    if (m_bFixedLabelWidth)
        return CGuiLabel::getLabelWidth();
    return clientWidth(this) / 4;
}

int CGuiMultiBertResultLabel::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(rc.left + 2, rc.top + 1, rc.right - rc.left - 4, rc.bottom - rc.top - 3);
    const int w = rc.right - rc.left, lw = getLabelWidth();
    const unsigned format = static_cast<unsigned>(m_nHAlign) | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    RECT label{rc.left + 2, rc.top + 1, lw - 2, rc.bottom - 2};
    dc->drawText(kTitles[0], -1, &label, format);
    for (int i = 0; i < multibert::COLUMNS; ++i) {
        RECT cell{multibert::columnLeft(w, lw, i), rc.top + 1, multibert::columnLeft(w, lw, i + 1), rc.bottom - 2};
        dc->drawText(kTitles[i + 1], -1, &cell, format);
    }
    dc->setBrushColor(PIXEL_lightwhite);
    return 0;
}

// ---- a slot's row ----

CGuiMultiBertResult::CGuiMultiBertResult(unsigned slot, CEnumParameter* pattern, CUint64Result* bits,
                                         CUint64Result* codes, CUint64Result* framing, CUint64Result* es,
                                         CUint32Result* seconds, CUint32Result* underTest)
    : CGuiResult(nullptr, "", false), m_nSlot(slot), m_pPattern(pattern), m_pBits(bits), m_pCodes(codes),
      m_pFraming(framing), m_pEs(es), m_pSeconds(seconds), m_pUnderTest(underTest)
{
}

int CGuiMultiBertResult::getLabelWidth()
{
    if (m_bFixedLabelWidth)
        return CGuiResult::getLabelWidth();
    return clientWidth(this) / 4;
}

// A null pattern parameter is what marks the total row, here as in isTotal().
const char* CGuiMultiBertResult::name() const
{
    if (!m_pPattern)
        return "Total";
    return wexa::patternName(m_pPattern->Read(getGroup()));
}

bool CGuiMultiBertResult::isUnderTest() const
{
    // Read as the engine left it: the last slot stays marked after the run.
    return m_pUnderTest && m_pUnderTest->Read(getGroup()) == m_nSlot;
}

// Indexes 0 to 3 pick a counter, where null or invalid shows as "*"; other indexes fall through to
// the time.
void CGuiMultiBertResult::cellText(int i, char* out, size_t size) const
{
    CUint64Result* const counters[] = {m_pBits, m_pCodes, m_pFraming, m_pEs};
    if (i >= 0 && i < 4) {
        CUint64Result* r = counters[i];
        if (valid(r))
            std::snprintf(out, size, "%" PRIu64, static_cast<uint64_t>(r->Read(getGroup())));
        else
            std::snprintf(out, size, "*");
        return;
    }
    if (!valid(m_pSeconds)) {
        std::snprintf(out, size, "--:--");
        return;
    }
    // Minutes are not wrapped into hours.
    const unsigned long s = m_pSeconds->Read(getGroup());
    // 3725 seconds give 3725 / 60 = 62 and 3725 % 60 = 5, shown as "62:05".
    std::snprintf(out, size, "%02lu:%02lu", s / 60, s % 60);
}

int CGuiMultiBertResult::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, lw = getLabelWidth();
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    RECT label{rc.left + 2, rc.top + 1, lw - 2, rc.bottom - 2};
    dc->drawText(name(), -1, &label, static_cast<unsigned>(m_nHAlign) | DT_VCENTER | DT_SINGLELINE);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(lw, rc.top, rc.right - 1, rc.bottom - 1);
    // Starts at 1 because the rectangle already draws the left edge of column 0.
    for (int i = 1; i < multibert::COLUMNS; ++i) {
        const int x = multibert::columnLeft(w, lw, i);
        dc->moveTo(x, rc.top);
        dc->lineTo(x, rc.bottom);
    }
    onDraw(dc);
    return 0;
}

void CGuiMultiBertResult::onDraw(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, lw = getLabelWidth();
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    // The total row is decided first, so the slot under test is looked up for slot rows only.
    const gal_pixel ground = isTotal() ? PIXEL_lightgray : isUnderTest() ? underTestColour() : PIXEL_lightwhite;
    dc->setBrushColor(ground);
    // A 64-bit count has at most 20 digits, so it fits with its terminator.
    char text[CELL_TEXT];
    for (int i = 0; i < multibert::COLUMNS; ++i) {
        // One pixel is left free on each side so that filling the cell does not wipe out the grid
        // lines.
        RECT cell{multibert::columnLeft(w, lw, i) + 1, rc.top + 1, multibert::columnLeft(w, lw, i + 1) - 1,
                  rc.bottom - 1};
        dc->fillBox(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
        cellText(i, text, sizeof text);
        dc->drawText(text, -1, &cell, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    }
    dc->setBrushColor(PIXEL_lightwhite);
}
