/*
 * Builds the name tables and pattern lists by including .def files under changing macros, partly
 * from fixed texts and partly from the engine's labels during static initialisation.
 * fillNameTables later replaces the texts of patterns 8 and 9 in three places: the name table and
 * both lists. patternName reads the name table only.
 */
#include "module-ui/wexa/WexaNames.h"

#include "engine/values/ValueNames.h"
#include "module-ui/widgets/ValueLabels.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>

namespace wexa {

// NAME drops its Value argument, so a text's index is just its position in the .def. Rows must
// stand in value order without gaps.
#define NAME_TABLE(Table, Count) const char* Table[Count] = {
#define NAME(Value, Text) Text,
#define ORDER_TABLE(Table, Count) const int32_t Table[Count] = {
#define ORDER(Value) Value,
#define SONET_RATE_TABLE(Table, Count) const SSonetRateRow Table[Count] = {
#define SONET_RATE_ROW(Text, Rate, PortType) {Text, Rate, PortType},
#define END_TABLE(Table) \
    }                    \
    ;
#include "module-ui/wexa/WexaNames.def"
#undef NAME_TABLE
#undef NAME
#undef ORDER_TABLE
#undef ORDER
#undef SONET_RATE_TABLE
#undef SONET_RATE_ROW
#undef END_TABLE

namespace {

// Reads the engine's labels rather than PRBSString, so the lists do not depend on that table being
// filled. The value is not range-checked: a LISTED pattern must have a label.
const char* patternLabel(int value)
{
    return valuelabels::patterns().names[value];
}

// Counts the rows of each list.
constexpr int kRxRows = 0
#define RX_ROW(...) +1
#define TX_ROW(...)
#define LISTED(Pattern) +1
#include "module-ui/wexa/WexaPrbsLists.def"
#undef RX_ROW
#undef TX_ROW
#undef LISTED
    ;
// Each row that belongs to the list expands to +1, and a LISTED row counts for both lists.
constexpr int kTxRows = 0
#define RX_ROW(...)
#define TX_ROW(...) +1
#define LISTED(Pattern) +1
#include "module-ui/wexa/WexaPrbsLists.def"
#undef RX_ROW
#undef TX_ROW
#undef LISTED
    ;
// A sized array accepts too few initialisers and zero-fills the rest, so a missing row would
// otherwise show up only as a null text at run time.
static_assert(kRxRows == PRBS_ROWS && kTxRows == PRBS_TX_ROWS, "a row per place of each list");

}  // namespace

const char* PRBSString[PATTERN_COUNT] = {};
namespace {
// The flag exists for the side effect of its initialiser. PRBSString is zeroed before any dynamic
// initialisation, so nothing clears it after this copy. The smaller count bounds the copy on both
// sides.
[[maybe_unused]] const bool kPatternsNamed = [] {
    const valuelabels::SLabels names = valuelabels::patterns();
    std::copy(names.names, names.names + std::min(names.count, PATTERN_COUNT), PRBSString);
    return true;
}();
}  // namespace

SPrbsRow prbsList[PRBS_ROWS] = {
#define RX_ROW(Text, Auto, Oos, Pattern) {Text, Auto, Oos, Pattern},
#define TX_ROW(...)
#define LISTED(Pattern) {patternLabel(Pattern), 0, 1, Pattern},
#include "module-ui/wexa/WexaPrbsLists.def"
#undef RX_ROW
#undef TX_ROW
#undef LISTED
};
SPrbsTxRow prbsTxList[PRBS_TX_ROWS] = {
#define RX_ROW(...)
#define TX_ROW(Text, Thru, Pattern) {Text, Thru, Pattern},
#define LISTED(Pattern) {patternLabel(Pattern), 0, Pattern},
#include "module-ui/wexa/WexaPrbsLists.def"
#undef RX_ROW
#undef TX_ROW
#undef LISTED
};

const char* const b8zsNames[2] = {
#include "engine/values/LineCodesB8zs.def"
};
const char* const b3zsNames[2] = {
#include "engine/values/LineCodesB3zs.def"
};
const char* const hdb3Names[2] = {
#include "engine/values/LineCodesHdb3.def"
};
const char* const auxLineCodeNames[3] = {
#include "engine/values/LineCodesAux.def"
};
// Only the array pointer is kept from each returned SLabels, so the arrays must last as long as
// the program. The count is lost, and users of these tables must know the range.
const char* const* const perfTypeNames = valuelabels::perfTypes().names;
const char* const* const g826LevelNames = valuelabels::g826Types().names;
const char* const* const g828SdhNames = valuelabels::g828Types(false).names;
const char* const* const g828SonetNames = valuelabels::g828Types(true).names;
const char* const* const g829SdhNames = valuelabels::g829Types(false).names;
const char* const* const g829SonetNames = valuelabels::g829Types(true).names;
const char* const* const m2101SdhNames = valuelabels::m2101Types(false).names;
const char* const* const m2101SonetNames = valuelabels::m2101Types(true).names;

void fillNameTables()
{
    PRBSString[8] = g_strWexaAll1s;
    PRBSString[9] = g_strWexaAll0s;
    // Rows are found by pattern value, so they may move within the .def. Each row holds its own
    // text pointer, which setting PRBSString alone would not change.
    for (SPrbsRow& row : prbsList)
        if (row.pattern == 8 || row.pattern == 9)
            row.text = PRBSString[row.pattern];
    for (SPrbsTxRow& row : prbsTxList)
        if (row.pattern == 8 || row.pattern == 9)
            row.text = PRBSString[row.pattern];
}

const char* patternName(int value)
{
    return value >= 0 && value < PATTERN_COUNT ? PRBSString[value] : "?";
}

}  // namespace wexa
