/*
 * Expands the pattern lists, each closed by -1, and steps through them without reading beyond that
 * mark.
 */
#include "module-ui/wexa/WexaPatternLists.h"

namespace wexa {

#define PATTERN_LIST(Name) const int32_t Name[] = {
#define PATTERN(Value) Value,
#define END_LIST(Name) \
    -1                 \
    }                  \
    ;
#include "module-ui/wexa/WexaPatternLists.def"
#undef PATTERN_LIST
#undef PATTERN
#undef END_LIST

int32_t listEntry(const int32_t* list, int index)
{
    if (index < 0)
        return -1;
    // The lists carry no length, so the walk looks for the mark before the entry is read.
    for (int i = 0; i < index; ++i)
        if (list[i] == -1)
            return -1;
    return list[index];
}

bool nextPattern(const int32_t* list, int* index, bool inverted)
{
    if (listEntry(list, *index + 1) == -1)
        return false;
    ++*index;
    // An inverted All 1s is All 0s and the other way round: tried already.
    if (inverted && listEntry(list, *index) == 8)
        ++*index;
    // Sees the index as the check above left it: in a list 8, 9, 3 an inverted step reaching 8
    // lands on 3.
    if (inverted && listEntry(list, *index) == 9)
        ++*index;
    return listEntry(list, *index) != -1;
}

}  // namespace wexa
