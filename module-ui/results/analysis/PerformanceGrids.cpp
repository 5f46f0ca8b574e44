/*
 * Defines the six performance grids, whose rows come from one .def table each. Every table is
 * expanded three times: to count its rows, to count its pair rows, and inside the constructor to
 * make the widgets. The counts are checked against the enums in the header, which size the member
 * arrays. A constructor places its table between begin and finish, and the destructor deletes the
 * rows.
 */
#include "module-ui/results/analysis/PerformanceGrids.h"

#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/G828RxResults.h"
#include "engine/blocks/perf/G829RxResults.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "module-ui/results/analysis/PerformanceRows.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Each table's rows and pair rows, for the checks against the classes.
#define ROW PERF_COUNT_ROW
// PAIR counts one in both passes; it is ROW that changes between them.
#define PAIR PERF_COUNT_PAIR
// The table expands to a chain of +1 terms after the 0. For G.821 five ROW lines and two PAIR
// lines give 7.
constexpr int kG821Rows = 0
#include "module-ui/results/analysis/G821Rows.def"
    ;
constexpr int kG826Rows = 0
#include "module-ui/results/analysis/G826Rows.def"
    ;
constexpr int kG828Rows = 0
#include "module-ui/results/analysis/G828Rows.def"
    ;
constexpr int kG829Rows = 0
#include "module-ui/results/analysis/G829Rows.def"
    ;
constexpr int kM2100Rows = 0
#include "module-ui/results/analysis/M2100Rows.def"
    ;
constexpr int kM2101Rows = 0
#include "module-ui/results/analysis/M2101Rows.def"
    ;
#undef ROW
// ROW now expands to nothing, so the same tables yield their pair rows alone: 2 for G.821.
#define ROW PERF_COUNT_NONE
constexpr int kG821Pairs = 0
#include "module-ui/results/analysis/G821Rows.def"
    ;
constexpr int kG826Pairs = 0
#include "module-ui/results/analysis/G826Rows.def"
    ;
constexpr int kG828Pairs = 0
#include "module-ui/results/analysis/G828Rows.def"
    ;
constexpr int kG829Pairs = 0
#include "module-ui/results/analysis/G829Rows.def"
    ;
constexpr int kM2100Pairs = 0
#include "module-ui/results/analysis/M2100Rows.def"
    ;
constexpr int kM2101Pairs = 0
#include "module-ui/results/analysis/M2101Rows.def"
    ;
#undef ROW
#undef PAIR

}  // namespace

// The array has ROWS + 2 * PAIRS slots, 7 + 4 = 11 here, so a row added to the table without
// changing the enums must stop the build.
static_assert(CG821Results::ROWS == kG821Rows && CG821Results::PAIRS == kG821Pairs, "G821Rows.def and the class agree");
static_assert(CG826Results::ROWS == kG826Rows && CG826Results::PAIRS == kG826Pairs, "G826Rows.def and the class agree");
static_assert(CG828Results::ROWS == kG828Rows && CG828Results::PAIRS == kG828Pairs, "G828Rows.def and the class agree");
static_assert(CG829Results::ROWS == kG829Rows && CG829Results::PAIRS == kG829Pairs, "G829Rows.def and the class agree");
static_assert(CM2100Results::ROWS == kM2100Rows && CM2100Results::PAIRS == kM2100Pairs,
              "M2100Rows.def and the class agree");
static_assert(CM2101Results::ROWS == kM2101Rows && CM2101Results::PAIRS == kM2101Pairs,
              "M2101Rows.def and the class agree");

// From here a table line becomes a call of single or pair, and needs a constructor body around it.
#define ROW PERF_ROW
#define PAIR PERF_PAIR

// The parameter has to be called titleText, because the title macro names it. This grid has no far
// end and passes true for nearEnd.
CG821Results::CG821Results(int port, const char* titleText) : CPerformanceGrid(port, true, m_ppRows, ROWS, PAIRS)
{
    begin();
#include "module-ui/results/analysis/G821Rows.def"
    finish();
}

CG821Results::~CG821Results()
{
    // Called in each derived destructor, because m_ppRows is a member of the derived class and is
    // gone by the time the base destructor runs.
    deleteRows();
}

// The macros wrap the two result arrays of a row in side(Near, Far), so one table serves both ends
// and nearEnd picks between them.
CG826Results::CG826Results(int port, const char* titleText, bool nearEnd)
    : CPerformanceGrid(port, nearEnd, m_ppRows, ROWS, PAIRS)
{
    begin();
#include "module-ui/results/analysis/G826Rows.def"
    finish();
}

CG826Results::~CG826Results()
{
    deleteRows();
}

CG828Results::CG828Results(int port, const char* titleText, bool nearEnd)
    : CPerformanceGrid(port, nearEnd, m_ppRows, ROWS, PAIRS)
{
    begin();
#include "module-ui/results/analysis/G828Rows.def"
    finish();
}

CG828Results::~CG828Results()
{
    deleteRows();
}

CG829Results::CG829Results(int port, const char* titleText, bool nearEnd)
    : CPerformanceGrid(port, nearEnd, m_ppRows, ROWS, PAIRS)
{
    begin();
#include "module-ui/results/analysis/G829Rows.def"
    finish();
}

CG829Results::~CG829Results()
{
    deleteRows();
}

CM2100Results::CM2100Results(int port, const char* titleText, bool nearEnd)
    : CPerformanceGrid(port, nearEnd, m_ppRows, ROWS, PAIRS)
{
    begin();
#include "module-ui/results/analysis/M2100Rows.def"
    finish();
}

CM2100Results::~CM2100Results()
{
    deleteRows();
}

CM2101Results::CM2101Results(int port, const char* titleText, bool nearEnd)
    : CPerformanceGrid(port, nearEnd, m_ppRows, ROWS, PAIRS)
{
    begin();
#include "module-ui/results/analysis/M2101Rows.def"
    finish();
}

CM2101Results::~CM2101Results()
{
    deleteRows();
}

#undef ROW
#undef PAIR
