// How a result reads wherever the user reads it: on the module's pages, in
// its reports and over the remote line. "*" while the result is not valid,
// "NA" while a float result is not a number (or an infinity, such as the
// decibels of an absent level), else the value; a float through
// a format, a ratio in the exponent form, so that a small one is never
// rounded away.
#pragma once

#include <cstddef>
#include <cstdint>

class CFloatResult;

constexpr const char* kInvalidResultText = "*";
constexpr const char* kNaNResultText = "NA";

// A ratio in a row of its own (and over the remote line), and beside its
// count (a narrower box).
constexpr const char* kRatioFormat = "%.2E";
constexpr const char* kCountRatioFormat = "%.1E";
// A ratio shown as a percentage (times 100).
constexpr const char* kPercentFormat = "%.02f";

// kInvalidResultText or kNaNResultText while the result has no value to
// show; null when it has one.
const char* FloatResultMark(const CFloatResult& result, uint8_t group);

// The mark, or the value times the scale through the format.
void FormatFloatResult(char* out, size_t size, const CFloatResult& result, uint8_t group, const char* format,
                       double scale = 1.0);
