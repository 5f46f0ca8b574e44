// The pages' names of the engine's enumerated values that carry a name of
// their own in the engine's value tables (engine/values), by value: the setup
// pages, the customer edition and the reports read them here. A name that is
// a string-table text follows the language. Each table is made on first use.
// (A table whose remote words are the pages' names, such as the line codes,
// is included where it is shown: engine/values/ValueNames.h.)
#pragma once

#include <cstdint>

namespace valuelabels {

struct SLabels {
    const char* const* names;  // by value
    int count;
};

// "RX:PERF:TYPE" and the error sources of its analyses; G.828, G.829 and
// M.2101 name them by the signal's words (SDH or SONET).
SLabels perfTypes();
SLabels g826Types();
SLabels m2100Types();
SLabels g828Types(bool sonet);
SLabels g829Types(bool sonet);
SLabels m2101Types(bool sonet);

// The test patterns, and the value at each place of the pattern lists.
SLabels patterns();
const int32_t* patternOrder();

}  // namespace valuelabels
