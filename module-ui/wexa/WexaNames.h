// The edition's value-name tables (WexaNames.def), indexed by the engine
// value, and their range-checked lookups ("?" outside a table). The names
// that are string-table texts are filled in by fillNameTables, which the
// pages that show them call before they use a table.
#pragma once

#include <cstdint>

namespace wexa {

constexpr int PATTERN_COUNT = 29;
// The patterns' names by value (valuelabels::patterns()), "All 1s" and
// "All 0s" the edition's own string-table entries once fillNameTables ran.
extern const char* PRBSString[PATTERN_COUNT];

// Points the edition's string-table entries ("All 1s", "All 0s", in the
// name table and in the pattern lists) at their slots, so that they follow
// the language. Idempotent.
void fillNameTables();
// The name of a test-pattern value; "?" for a value outside the table.
const char* patternName(int value);

// A row of the receiver's pattern list: -1 is neither written nor compared.
struct SPrbsRow {
    const char* text;
    int32_t automatic;
    int32_t outOfService;
    int32_t pattern;
};
// A row of the transmitter's pattern list.
struct SPrbsTxRow {
    const char* text;
    int32_t thru;
    int32_t pattern;
};
// A row of the SONET rate list: the rate and port-type values of both sides.
struct SSonetRateRow {
    const char* text;
    int32_t rate;
    int32_t portType;
};
constexpr int PRBS_ROWS = 31;
constexpr int PRBS_TX_ROWS = 30;
constexpr int SONET_RATE_ROWS = 6;
extern SPrbsRow prbsList[PRBS_ROWS];
extern SPrbsTxRow prbsTxList[PRBS_TX_ROWS];
extern const SSonetRateRow sonetRateList[SONET_RATE_ROWS];

// The setup sheets' value names (WexaNames.def), by engine value.
extern const char* ds1FramingNames[3];
extern const char* ds3FramingNames[3];
extern const char* clockSourceNames[5];
extern const char* clockPortNames[2];
extern const char* clockKindNames[4];
extern const char* terminationNames[3];
extern const char* ds1RateNames[8];
extern const char* ds3RateNames[8];
extern const int32_t ds3RateOrder[8];
extern const char* measClockNames[3];
extern const char* ds3LevelNames[4];
extern const char* ds3TxLevelNames[4];
extern const char* sonetTxLevelNames[2];
extern const char* throughModeNames[4];
extern const char* onOffNames[2];
// The engine's value tables: the line codes (their remote words) and the
// analyses with their error sources (valuelabels).
extern const char* const b8zsNames[2];
extern const char* const b3zsNames[2];
extern const char* const hdb3Names[2];
extern const char* const auxLineCodeNames[3];
extern const char* const* const perfTypeNames;
extern const char* const* const g826LevelNames;
extern const char* const* const g828SdhNames;
extern const char* const* const g828SonetNames;
extern const char* const* const g829SdhNames;
extern const char* const* const g829SonetNames;
extern const char* const* const m2101SdhNames;
extern const char* const* const m2101SonetNames;

}  // namespace wexa
