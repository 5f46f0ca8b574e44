// How a float result reads wherever the module shows it, on its pages and
// in its reports: "*" while the result is not valid, "NA" while it is not a
// number, else the value times a scale through a format. A ratio reads in
// the exponent form, so that a small one is never rounded away.
#pragma once

#include <cstddef>
#include <cstdint>

class CFloatResult;

// A ratio in a row of its own, and beside its count (a narrower box).
constexpr const char* kRatioFormat = "%.2E";
constexpr const char* kCountRatioFormat = "%.1E";
// A ratio shown as a percentage (times 100).
constexpr const char* kPercentFormat = "%.02f";

void FormatFloatResult(char* out, size_t size, const CFloatResult& result, uint8_t group, const char* format,
                       double scale = 1.0);
