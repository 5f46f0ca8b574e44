/*
 * Gives derived grids a small builder for one-column result tables. A derived constructor calls
 * begin, places each row with single or pair in table order, then calls finish; its destructor
 * calls deleteRows. Two running counters decide where the next row and the next pair's widgets go,
 * both in the one slot array of the derived grid.
 */
#include "module-ui/results/analysis/CPerformanceGrid.h"

#include "engine/measure/Result.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "store/strtable/QuorStrTable.h"

const char* CPerformanceGrid::sVerdict[VERDICTS] = {};
gal_pixel CPerformanceGrid::pVerdictColor[VERDICTS] = {};

namespace {

// The palette is the kit's, so the colours are taken at the first verdict
// row, never by static initialisation.
void fillVerdicts()
{
    // Later calls return at once, so the names and colours stay those of the first call.
    static bool filled = false;
    if (filled)
        return;
    CPerformanceGrid::sVerdict[0] = g_pPassStr;
    CPerformanceGrid::sVerdict[1] = g_pUncertainStr;
    CPerformanceGrid::sVerdict[2] = g_pFailStr;
    CPerformanceGrid::pVerdictColor[0] = PIXEL_green;
    CPerformanceGrid::pVerdictColor[1] = PIXEL_yellow;
    CPerformanceGrid::pVerdictColor[2] = PIXEL_red;
    filled = true;
}

}  // namespace

// The pair map starts at -1 throughout, which marks a row as single until pair claims it.
CPerformanceGrid::CPerformanceGrid(int port, bool nearEnd, CGuiObject** slots, int rows, int pairs)
    : m_ppSlots(slots), m_nRows(rows), m_nPairs(pairs), m_nPort(port == 1 ? 1 : 0), m_bNearEnd(nearEnd),
      m_pairOf(static_cast<size_t>(rows > 0 ? rows : 0), -1)
{
    setVMargin(0);
    setHMargin(1);
}

void CPerformanceGrid::begin()
{
    // Covers rows and pair widgets alike: 10 rows with 2 pairs make 14 slots.
    for (int i = 0; i < m_nRows + 2 * m_nPairs; ++i)
        m_ppSlots[i] = &CGuiObjectGrid::g_EvilParam;
}

void CPerformanceGrid::finish()
{
    // Only the rows are passed on; the widgets behind them are shown through their pair rows.
    SetParameters(m_ppSlots, m_nRows, 1);
}

void CPerformanceGrid::deleteRows()
{
    // The rows' windows go first: a widget never outlives its window's object.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Stops at the last row on purpose: pair widgets belong to their row object, and deleting them
    // here too would free them twice.
    for (int i = 0; i < m_nRows; ++i) {
        if (m_ppSlots[i] != &CGuiObjectGrid::g_EvilParam)
            delete m_ppSlots[i];
        m_ppSlots[i] = nullptr;
    }
}

CGuiObject* CPerformanceGrid::getRow(int index) const
{
    if (index < 0 || index >= m_nRows || m_ppSlots[index] == &CGuiObjectGrid::g_EvilParam)
        return nullptr;
    return m_ppSlots[index];
}

CGuiObject* CPerformanceGrid::getWidget(int row, int column) const
{
    if (!getRow(row))
        return nullptr;
    const int pair = m_pairOf[static_cast<size_t>(row)];
    if (pair < 0)
        return column == 0 ? m_ppSlots[row] : nullptr;
    // In a grid of 10 rows, column 1 of pair 1 is slot 10 + 2 + 1 = 13.
    return column == 0 || column == 1 ? m_ppSlots[m_nRows + 2 * pair + column] : nullptr;
}

CGuiObject* CPerformanceGrid::title(const char* text)
{
    return new CGuiLabel(text, nullptr);
}

CGuiObject* CPerformanceGrid::count(const char* label, CUint32Result* result, bool highlight)
{
    return result ? new CGuiUint32Result(nullptr, label, result, highlight) : nullptr;
}

CGuiObject* CPerformanceGrid::ratio(const char* label, CFloatResult* result, bool highlight)
{
    return result ? new CGuiPercentResult(nullptr, label, result, highlight) : nullptr;
}

CGuiObject* CPerformanceGrid::rate(const char* label, CFloatResult* result, bool highlight)
{
    return result ? new CGuiFloatResult(nullptr, label, result, highlight) : nullptr;
}

CGuiObject* CPerformanceGrid::pass(const char* label, CBoolResult* result, bool highlight)
{
    return result ? new CGuiPassResult(nullptr, label, result, highlight) : nullptr;
}

CGuiObject* CPerformanceGrid::verdict(const char* label, CEnumResult* result)
{
    if (!result)
        return nullptr;
    // Must run before the arrays are handed to the widget, since they start out as null names and
    // zero colours.
    fillVerdicts();
    return new CGuiEnumResult(nullptr, label, result, sVerdict, VERDICTS, pVerdictColor);
}

void CPerformanceGrid::single(CGuiObject* row, bool labelWidth)
{
    if (row && labelWidth)
        row->setLabelWidth(LABEL_WIDTH);
    // A null row still uses up its slot, so the rows after it keep their table positions.
    m_ppSlots[m_nNextRow++] = row;
}

// Claims a row and two widget slots even when both widgets are null, which keeps later pairs
// aligned. In a grid of 10 rows the first pair takes slots 10 and 11, the next 12 and 13. One
// widget is enough for the row to be made.
void CPerformanceGrid::pair(CGuiObject* first, CGuiObject* second)
{
    m_pairOf[static_cast<size_t>(m_nNextRow)] = m_nNextPair;
    CGuiObject** widgets = m_ppSlots + m_nRows + 2 * m_nNextPair++;
    widgets[0] = first;
    widgets[1] = second;
    m_ppSlots[m_nNextRow++] = first || second ? new CGuiObjectRow(widgets, 2, nullptr, true) : nullptr;
}
