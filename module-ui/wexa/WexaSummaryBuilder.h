// The summary sheets' row builder: the sheets expand their row tables into
// calls of it. A row's shown column:
//   SINGLE            its one item is the slot itself (time label, verdict)
//   ALWAYS            no condition
//   SETUP_IDLE        only on a set-up sheet, while no measurement runs
//   SETUP_RUNNING     only on a set-up sheet, while a measurement runs
//   RUNNING_OR_PLAIN  while running on a set-up sheet, else always
//   PLAIN             only on the plain sheet, always
// Rows numbered above 15 are inner rows (row x 10 + 1), used as an item of
// their own row; they take their row's shown column for whether they are
// built and have no condition or minimum. A row's SUMMARY_SHARES give its
// items their shares of its width in percent, in item order, where equal
// columns would leave an item's value no room.
#pragma once

#include <cstddef>
#include <initializer_list>

class CBoolParameter;
class CBoolResult;
class CGuiBigOkResult;
class CGuiObject;
class CUint32Result;
class CUint64Result;
struct sSummaryAlarmResult;
struct sSummaryErrorResult;

namespace wexa {

enum EShown { SINGLE, ALWAYS, SETUP_IDLE, SETUP_RUNNING, RUNNING_OR_PLAIN, PLAIN };

class CSummaryBuilder {
public:
    static constexpr int SLOTS = 15;

    // Fills `slots` (SLOTS entries, holding the grid's sentinel) with rows
    // whose item runs go into `items` (capacity entries).
    CSummaryBuilder(int port, bool setup, CGuiObject** slots, CGuiObject** items, int capacity);
    // Closes the last row; deletes an inner row no row took.
    ~CSummaryBuilder();
    CSummaryBuilder(const CSummaryBuilder&) = delete;
    CSummaryBuilder& operator=(const CSummaryBuilder&) = delete;

    // Closes the row being built and opens the next.
    void row(int number, EShown shown, int minCols);
    bool building() const { return m_bBuilding; }
    // Adds an item to the open row; a label width above 0 is set on it.
    void add(CGuiObject* item, int labelWidth);
    // The open row's items' shares of its width in percent, in item order;
    // a row whose items were not all made keeps equal columns.
    void shares(std::initializer_list<int> percents);
    // The inner row built under that number, once; null if none.
    CGuiObject* takeInner(int number);
    // Closes the last row.
    void finish();

private:
    int m_nPort;
    bool m_bSetup;
    CGuiObject** m_ppSlots;
    CGuiObject** m_ppItems;
    int m_nCapacity;
    int m_nUsed = 0;
    int m_nRunStart = 0;
    int m_nRow = 0;
    EShown m_eShown = SINGLE;
    int m_nMinCols = 0;
    static constexpr int MAX_SHARES = 4;
    int m_shares[MAX_SHARES] = {};
    int m_nShares = 0;
    bool m_bBuilding = false;
    bool m_bOpen = false;
    struct SInner {
        int number;
        CGuiObject* row;
    };
    SInner m_inner[4] = {};
};

// The lists a summary sheet hands its verdict box. The DS1 and DS3 sheets
// have no SDH lists; the SONET sheets hand over all eight, the SDH lists
// after the external clock.
enum EList {
    LIST_LOS,
    LIST_EXT_CLOCK,
    LIST_PDH_ALARMS,
    LIST_PDH_ERRORS,
    LIST_LSS,
    LIST_BIT_ERRORS,
    LIST_SDH_ALARMS,
    LIST_SDH_ERRORS
};

// One record of a sheet's list table: per-port arrays, one count column set.
struct SRecordRow {
    int list;
    CBoolResult* const* cur;
    CUint32Result* const* alarmCount;
    CUint64Result* const* errorCount;
};

// A list of the table's records of `list` for the port, closed by a null record.
sSummaryAlarmResult* makeAlarmList(const SRecordRow* rows, size_t count, int list, int port);
sSummaryErrorResult* makeErrorList(const SRecordRow* rows, size_t count, int list, int port);

struct SSummaryLists {
    sSummaryAlarmResult* los = nullptr;
    sSummaryAlarmResult* extClk = nullptr;
    sSummaryAlarmResult* sdhAlarms = nullptr;
    sSummaryErrorResult* sdhErrors = nullptr;
    sSummaryAlarmResult* pdhAlarms = nullptr;
    sSummaryErrorResult* pdhErrors = nullptr;
    sSummaryAlarmResult* lss = nullptr;
    sSummaryErrorResult* bitErrors = nullptr;

    // In member order; an SDH list the sheet lacks is left out.
    void registerWith(CGuiBigOkResult* box);
    void removeFrom(CGuiBigOkResult* box);
    void free();
};

// The nth of the items with that caption; null for none.
CGuiObject* findItem(CGuiObject* const* items, int count, const char* caption, int nth);

// A per-port array's element; null for a column left empty.
template <class T, size_t N>
T* at(T* (&array)[N], int port)
{
    return array[port];
}
inline std::nullptr_t at(std::nullptr_t, int)
{
    return nullptr;
}

// Whether the port has the object of a column (an empty or a number
// column always); an item whose objects the port lacks is left out.
template <class T, size_t N>
bool present(T* (&array)[N], int port)
{
    return array[port] != nullptr;
}
inline bool present(std::nullptr_t, int)
{
    return true;
}
inline bool present(int, int)
{
    return true;
}

template <class T>
T* withFormat(T* widget, const char* format)
{
    if (format)
        widget->setFormat(format);
    return widget;
}

// The time label's row: 3 lower than a widget's 27 (its one line still
// whole), so that the DS1 and SONET BERT sheets' last row fits the page.
constexpr int kTimeRowHeight = 24;

template <class T>
T* withHeight(T* widget, int height)
{
    widget->setHeight(height);
    return widget;
}

template <class T>
T* indicatorOnly(T* led)
{
    led->setIndicatorOnly(true);
    return led;
}

}  // namespace wexa
