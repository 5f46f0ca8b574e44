// The edition's value-name tables (WexaNames.def), indexed by the engine
// value, and their range-checked lookups ("?" outside a table).
#pragma once

#include <cstdint>

namespace wexa {

constexpr int PATTERN_COUNT = 29;
extern const char* const PRBSString[PATTERN_COUNT];
extern const int32_t nBertPattOrder[PATTERN_COUNT];

// The name of a test-pattern value; "?" for a value outside the table.
const char* patternName(int value);

}  // namespace wexa
