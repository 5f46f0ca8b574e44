#include "module-ui/wexa/WexaNames.h"

#include "store/strtable/QuorStrTable.h"

namespace wexa {

#define NAME_TABLE(Table, Count) const char* Table[Count] = {
#define NAME(Value, Text) Text,
#define ORDER_TABLE(Table, Count) const int32_t Table[Count] = {
#define ORDER(Value) Value,
#define PRBS_TABLE(Table, Count) SPrbsRow Table[Count] = {
#define PRBS_ROW(Text, Auto, Oos, Pattern) {Text, Auto, Oos, Pattern},
#define PRBS_TX_TABLE(Table, Count) SPrbsTxRow Table[Count] = {
#define PRBS_TX_ROW(Text, Thru, Pattern) {Text, Thru, Pattern},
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
#undef PRBS_TABLE
#undef PRBS_ROW
#undef PRBS_TX_TABLE
#undef PRBS_TX_ROW
#undef SONET_RATE_TABLE
#undef SONET_RATE_ROW
#undef END_TABLE

void fillNameTables()
{
    PRBSString[8] = g_strWexaAll1s;
    PRBSString[9] = g_strWexaAll0s;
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
