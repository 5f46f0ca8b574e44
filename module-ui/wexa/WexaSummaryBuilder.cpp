/*
 * Builds the rows of a summary sheet and the record lists its verdict box is given. Each row call
 * closes the row before it, so add and shares always act on the row opened last. finish turns that
 * row's run in the shared item array into one slot, or into an inner row that takeInner hands over
 * once. The list functions make the arrays that SSummaryLists registers, removes and frees;
 * removeFrom has to come before free, which clears the pointers it passes.
 */
#include "module-ui/wexa/WexaSummaryBuilder.h"

#include "engine/measure/AppTriggerManager.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiObjectRow.h"

#include <cstring>

namespace wexa {

namespace {
constexpr int kInnerFirst = CSummaryBuilder::SLOTS + 1;

// The count column comes as a pointer to member, so one body serves alarm and error lists; a row
// whose column is null is skipped.
template <class TRecord, class TCount>
TRecord* makeList(const SRecordRow* rows, size_t count, int list, int port, TCount* const* SRecordRow::*column)
{
    // A record whose results the port lacks is left out.
    auto taken = [&](const SRecordRow& r) { return r.list == list && r.*column && r.cur[port] && (r.*column)[port]; };
    size_t n = 0;
    for (size_t i = 0; i < count; ++i)
        n += taken(rows[i]) ? 1 : 0;
    // Both passes use the same test, so the fill cannot overrun the count. The empty parentheses
    // zero the records: with 3 rows taken, 4 are made and the last closes the list.
    auto* records = new TRecord[n + 1]();
    size_t used = 0;
    for (size_t i = 0; i < count; ++i) {
        const SRecordRow& r = rows[i];
        if (!taken(r))
            continue;
        records[used].pCur = r.cur[port];
        records[used].pCnt = (r.*column)[port];
        ++used;
    }
    return records;
}
}  // namespace

sSummaryAlarmResult* makeAlarmList(const SRecordRow* rows, size_t count, int list, int port)
{
    return makeList<sSummaryAlarmResult>(rows, count, list, port, &SRecordRow::alarmCount);
}

sSummaryErrorResult* makeErrorList(const SRecordRow* rows, size_t count, int list, int port)
{
    return makeList<sSummaryErrorResult>(rows, count, list, port, &SRecordRow::errorCount);
}

CGuiObject* findItem(CGuiObject* const* items, int count, const char* caption, int nth)
{
    for (int i = 0; i < count; ++i) {
        const char* title = items[i] ? items[i]->getTitle() : nullptr;
        // nth counts from 0 and drops only on a caption match, because the earlier tests cut the
        // expression short; nth 1 gives the second match.
        if (title && caption && std::strcmp(title, caption) == 0 && nth-- == 0)
            return items[i];
    }
    return nullptr;
}

void SSummaryLists::registerWith(CGuiBigOkResult* box)
{
    box->AddResult(los);
    box->AddResult(extClk);
    if (sdhAlarms)
        box->AddResult(sdhAlarms);
    if (sdhErrors)
        box->AddResult(sdhErrors);
    box->AddResult(pdhAlarms);
    box->AddResult(pdhErrors);
    box->AddResult(lss);
    box->AddResult(bitErrors);
}

void SSummaryLists::removeFrom(CGuiBigOkResult* box)
{
    box->RemoveResult(los);
    box->RemoveResult(extClk);
    if (sdhAlarms)
        box->RemoveResult(sdhAlarms);
    if (sdhErrors)
        box->RemoveResult(sdhErrors);
    box->RemoveResult(pdhAlarms);
    box->RemoveResult(pdhErrors);
    box->RemoveResult(lss);
    box->RemoveResult(bitErrors);
}

// Frees the record arrays, not the results they point to. The reset to nulls makes a second call
// harmless.
void SSummaryLists::free()
{
    delete[] los;
    delete[] extClk;
    delete[] sdhAlarms;
    delete[] sdhErrors;
    delete[] pdhAlarms;
    delete[] pdhErrors;
    delete[] lss;
    delete[] bitErrors;
    *this = SSummaryLists{};
}

CSummaryBuilder::CSummaryBuilder(int port, bool setup, CGuiObject** slots, CGuiObject** items, int capacity)
    : m_nPort(port), m_bSetup(setup), m_ppSlots(slots), m_ppItems(items), m_nCapacity(capacity)
{
}

void CSummaryBuilder::row(int number, EShown shown, int minCols)
{
    // Has to come first: finish still reads the number, shown column and run start of the row
    // being closed.
    finish();
    m_nRow = number;
    m_eShown = shown;
    m_nMinCols = minCols;
    m_nShares = 0;
    m_nRunStart = m_nUsed;
    m_bOpen = true;
    switch (shown) {
    case SETUP_IDLE:
    case SETUP_RUNNING: m_bBuilding = m_bSetup; break;
    case PLAIN: m_bBuilding = !m_bSetup; break;
    default: m_bBuilding = true; break;
    }
}

void CSummaryBuilder::add(CGuiObject* item, int labelWidth)
{
    if (!item)
        return;
    if (labelWidth > 0)
        item->setLabelWidth(labelWidth);
    // The builder takes the item over either way: one beyond the capacity is deleted, and the row
    // closes with fewer items.
    if (m_nUsed < m_nCapacity)
        m_ppItems[m_nUsed++] = item;
    else
        delete item;
}

void CSummaryBuilder::shares(std::initializer_list<int> percents)
{
    m_nShares = 0;
    // Too many shares leave none set, which means equal columns.
    if (percents.size() > MAX_SHARES)
        return;
    for (int p : percents)
        m_shares[m_nShares++] = p;
}

CGuiObject* CSummaryBuilder::takeInner(int number)
{
    for (SInner& inner : m_inner) {
        if (inner.number == number && inner.row) {
            CGuiObject* row = inner.row;
            // Emptying the entry passes ownership to the caller and makes room for another inner
            // row.
            inner = SInner{};
            return row;
        }
    }
    return nullptr;
}

void CSummaryBuilder::finish()
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    const bool inner = m_nRow >= kInnerFirst;
    if (!inner && (m_nRow < 1 || m_nRow > SLOTS))
        return;
    // A row number may be given twice, say SETUP_IDLE and PLAIN. The variant not built clears the
    // slot only while the sentinel is there, so the built one survives in either order.
    if (!m_bBuilding) {
        // The other variant of the row may have filled the slot already.
        if (!inner && m_ppSlots[m_nRow - 1] == &CGuiObjectGrid::g_EvilParam)
            m_ppSlots[m_nRow - 1] = nullptr;
        return;
    }
    const int count = m_nUsed - m_nRunStart;
    CGuiObject* built = nullptr;
    if (m_eShown == SINGLE) {
        built = count > 0 ? m_ppItems[m_nRunStart] : nullptr;
    } else {
        CBoolParameter* condition = nullptr;
        bool expected = true;
        if (!inner &&
            (m_eShown == SETUP_IDLE || m_eShown == SETUP_RUNNING || (m_eShown == RUNNING_OR_PLAIN && m_bSetup))) {
            condition = ppParamMeasure[m_nPort];
            // SETUP_IDLE shows while the measure parameter is false, the other two while it is
            // true.
            expected = m_eShown != SETUP_IDLE;
        }
        auto* row = new CGuiObjectRow(m_ppItems + m_nRunStart, count, condition, expected);
        if (!inner && m_nMinCols > 0)
            row->setMinCols(m_nMinCols);
        // Shares apply only when they match the items made: 3 shares with 2 items are ignored.
        if (m_nShares == count)
            for (int i = 0; i < count; ++i)
                row->setPercentWidth(i, m_shares[i]);
        built = row;
    }
    if (inner) {
        // Inner row 31 waits here until row 3 takes it, so it must be closed before row 3 opens.
        // With all entries occupied, the new one is deleted.
        for (SInner& free : m_inner) {
            if (!free.row) {
                free = SInner{m_nRow, built};
                return;
            }
        }
        delete built;
        return;
    }
    m_ppSlots[m_nRow - 1] = built;
}

CSummaryBuilder::~CSummaryBuilder()
{
    // Closing the last row may still store an inner row, so it comes before the clean-up.
    finish();
    for (SInner& inner : m_inner)
        delete inner.row;
}

}  // namespace wexa
