#include "module-ui/wexa/WexaNames.h"

#include "store/strtable/QuorStrTable.h"

namespace wexa {

#define NAME_TABLE(Table, Count) const char* Table[Count] = {
#define NAME(Value, Text) Text,
#define ORDER_TABLE(Table, Count) const int32_t Table[Count] = {
#define ORDER(Value) Value,
#define END_TABLE(Table) \
    }                    \
    ;
#include "module-ui/wexa/WexaNames.def"
#undef NAME_TABLE
#undef NAME
#undef ORDER_TABLE
#undef ORDER
#undef END_TABLE

void fillNameTables()
{
    PRBSString[8] = g_strWexaAll1s;
    PRBSString[9] = g_strWexaAll0s;
}

const char* patternName(int value)
{
    return value >= 0 && value < PATTERN_COUNT ? PRBSString[value] : "?";
}

}  // namespace wexa
