// The automatic configuration boxes' pattern lists (WexaPatternLists.def),
// each ended by -1, and the search's next-pattern rule.
#pragma once

#include <cstdint>

namespace wexa {

#define PATTERN_LIST(Name) extern const int32_t Name[];
#define PATTERN(Value)
#define END_LIST(Name)
#include "module-ui/wexa/WexaPatternLists.def"
#undef PATTERN_LIST
#undef PATTERN
#undef END_LIST

// The entry of a list; -1 past its end or before its start.
int32_t listEntry(const int32_t* list, int index);

// The next step of a pattern search over `list` from `index`: advances,
// stepping over All 1s then All 0s on the inverted pass. False when the
// list is exhausted.
bool nextPattern(const int32_t* list, int* index, bool inverted);

}  // namespace wexa
