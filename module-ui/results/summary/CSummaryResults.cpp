/*
 * Builds the summary page from two tables: SummaryRecords.def fills the record lists,
 * SummaryRows.def creates the rows that judge them. The macros are redefined before each include,
 * so one table yields list kinds, sizes, an order check and the filling code. The constructor
 * allocates the lists first, since rows and verdict bar keep pointers into them. The destructor
 * goes the other way: bar registrations, window, widgets, then lists.
 */
#include "module-ui/results/summary/CSummaryResults.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/Parameter.h"
#include "module-ui/results/summary/CGuiSummaryResult.h"
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "store/strtable/QuorStrTable.h"

#include <cstddef>

namespace {

// RECORD pastes a row's Kind onto kAlarmKind_, so a kind other than alarm or error does not
// compile.
constexpr bool kAlarmKind_alarm = true;
constexpr bool kAlarmKind_error = false;

// Whether each list holds alarms, from its rows.
constexpr bool isAlarmList(int list)
{
    bool alarm = false;
#define RECORD(List, Kind, Cur, Cnt)          \
    if (CSummaryResults::LIST_##List == list) \
        alarm = kAlarmKind_##Kind;
#include "module-ui/results/summary/SummaryRecords.def"
#undef RECORD
    return alarm;
}

// Counts the table's rows, which is the most a list can need; a port that lacks some results fills
// fewer.
constexpr size_t listSize(int list)
{
    size_t n = 0;
#define RECORD(List, Kind, Cur, Cnt)          \
    if (CSummaryResults::LIST_##List == list) \
        ++n;
#include "module-ui/results/summary/SummaryRecords.def"
#undef RECORD
    return n;
}

// The lists' rows come grouped in list order.
constexpr bool recordsInListOrder()
{
    // Example: rows of lists 0, 0, 2, 1 fail at the last one, as 1 is below 2. The final row must
    // also belong to the last list.
    int last = 0;
    bool ok = true;
#define RECORD(List, Kind, Cur, Cnt)                 \
    ok = ok && CSummaryResults::LIST_##List >= last; \
    last = CSummaryResults::LIST_##List;
#include "module-ui/results/summary/SummaryRecords.def"
#undef RECORD
    return ok && last == CSummaryResults::LISTS - 1;
}
static_assert(recordsInListOrder(), "the rows of SummaryRecords.def come grouped in list order, up to the last list");

// Packs the records without gaps, because a null record in the middle would end every later walk.
// With three rows whose second lacks a result, entries 0 and 1 are filled and entry 2 stays null.
// The count's type is taken from the record, so one template serves both kinds.
template <class TRecord>
void append(TRecord* list, size_t* used, CBoolResult* cur, decltype(TRecord::pCnt) cnt)
{
    // A result the port lacks leaves its record out.
    if (!list || !cur || !cnt)
        return;
    list[*used].pCur = cur;
    list[*used].pCnt = cnt;
    ++*used;
}

// The validity column of a row shown always.
CBoolParameter* const kShownAlways[2] = {nullptr, nullptr};

}  // namespace

CSummaryResults::CSummaryResults(int port, CWnd* owner)
{
    port = port == 1 ? 1 : 0;
    const uint8_t g = CGuiObject::getGroup();
    // Read once, here: the labels keep the mode the page was built in. Without the parameter the
    // SDH labels are used.
    const bool sonet = ppParamSonetMode[port] && ppParamSonetMode[port]->Read(g);

    // The lists, each ended by a null record.
    for (int list = 0; list < LISTS; ++list) {
        // The extra element and the zeroing () provide the null record at the end. Exactly one of
        // the two pointers is set for a list; the loops that add to and remove from the bar rely
        // on that.
        if (isAlarmList(list))
            m_pAlarms[list] = new sSummaryAlarmResult[listSize(list) + 1]();
        else
            m_pErrors[list] = new sSummaryErrorResult[listSize(list) + 1]();
    }
    size_t used[LISTS] = {};
#define RECORD_alarm(List, Cur, Cnt) append(m_pAlarms[List], &used[List], Cur, Cnt)
#define RECORD_error(List, Cur, Cnt) append(m_pErrors[List], &used[List], Cur, Cnt)
#define RECORD(List, Kind, Cur, Cnt) RECORD_##Kind(LIST_##List, Cur[port], Cnt[port]);
#include "module-ui/results/summary/SummaryRecords.def"
#undef RECORD
#undef RECORD_alarm
#undef RECORD_error

    // A placeholder until the real rows are set. SummaryRows.def has to fill slots 1 to 10,
    // because the destructor deletes what each slot holds and the placeholder was not allocated
    // with new.
    for (CGuiObject*& row : m_ppRows)
        row = &CGuiObjectGrid::g_EvilParam;
    m_ppRows[0] = new CGuiInfoLabel("", port);
#define ROW_ITEM_alarm(Label, Validity, List) new CGuiSummaryAlarmResult(Validity, Label, m_pAlarms[List], owner, 0)
#define ROW_ITEM_error(Label, Validity, List) new CGuiSummaryErrorResult(Validity, Label, m_pErrors[List], owner, 0)
#define ROW_ITEM_extclk(Label, Validity, List) \
    new CGuiSummaryExtClkResult(port, Validity, Label, m_pAlarms[List], owner, 0)
// setPort makes the row show "*" until this port's measurement has started.
#define ROW(Row, Kind, SdhLabel, SonetLabel, Validity, List)                                                   \
    {                                                                                                          \
        CGuiSummaryResult* item = ROW_ITEM_##Kind(sonet ? SonetLabel : SdhLabel, Validity[port], LIST_##List); \
        item->setPort(port);                                                                                   \
        m_ppRows[Row] = item;                                                                                  \
    }
#include "module-ui/results/summary/SummaryRows.def"
#undef ROW
#undef ROW_ITEM_alarm
#undef ROW_ITEM_error
#undef ROW_ITEM_extclk
    m_pVerdict = new CGuiBigOkResult(port, "");
    // The bar is owned through its row slot; m_pVerdict is a second pointer to the same object.
    m_ppRows[VERDICT_ROW] = m_pVerdict;

    for (CGuiObject* row : m_ppRows)
        row->setLabelWidth(LABEL_WIDTH);
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_ppRows, ROWS, 1);

    // Registers the lists in eList order, which is the order the bar gets them.
    for (int list = 0; list < LISTS; ++list) {
        if (m_pAlarms[list])
            m_pVerdict->AddResult(m_pAlarms[list]);
        else
            m_pVerdict->AddResult(m_pErrors[list]);
    }
}

CSummaryResults::~CSummaryResults()
{
    // The bar gives the lists back before any widget or list goes.
    for (int list = 0; list < LISTS; ++list) {
        if (m_pAlarms[list])
            m_pVerdict->RemoveResult(m_pAlarms[list]);
        else
            m_pVerdict->RemoveResult(m_pErrors[list]);
    }
    // The rows' windows go first: a widget never outlives its window's object.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // This also deletes the verdict bar, so m_pVerdict is only cleared afterwards.
    for (CGuiObject*& row : m_ppRows) {
        delete row;
        row = nullptr;
    }
    m_pVerdict = nullptr;
    for (int list = 0; list < LISTS; ++list) {
        // One of the two is null for each list, and delete[] on null does nothing.
        delete[] m_pAlarms[list];
        delete[] m_pErrors[list];
    }
}
