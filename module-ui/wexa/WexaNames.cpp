#include "module-ui/wexa/WexaNames.h"

namespace wexa {

#define NAME_TABLE(Table, Count) const char* const Table[Count] = {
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

const char* patternName(int value)
{
    return value >= 0 && value < PATTERN_COUNT ? PRBSString[value] : "?";
}

}  // namespace wexa
