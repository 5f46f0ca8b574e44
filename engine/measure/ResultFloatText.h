// How results write and read floats in the results text.
#pragma once

#include <cfloat>
#include <string>

// Written as "Max" in the results text.
constexpr float RESULT_MAX_FLOAT = FLT_MAX;

// The shortest "%g" form (at least 6 digits) that reads back to the same float.
std::string FormatResultFloat(float value);
// "Max" gives RESULT_MAX_FLOAT; otherwise the whole word must be a decimal
// floating-point text within the float range. False for anything else.
bool ParseResultFloat(const std::string& word, float& value);
