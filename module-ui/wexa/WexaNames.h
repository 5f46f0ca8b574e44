// The edition's value-name tables (WexaNames.def), indexed by the engine
// value, and their range-checked lookups ("?" outside a table). The names
// that are string-table texts are filled in by fillNameTables, which the
// pages that show them call before they use a table.
#pragma once

#include <cstdint>

namespace wexa {

constexpr int PATTERN_COUNT = 29;
extern const char* PRBSString[PATTERN_COUNT];
extern const int32_t nBertPattOrder[PATTERN_COUNT];

// Points the string-table entries ("All 1s", "All 0s") at their slots, so
// that they follow the language. Idempotent.
void fillNameTables();
// The name of a test-pattern value; "?" for a value outside the table.
const char* patternName(int value);

}  // namespace wexa
