/*
 * Converts floats to text and back, so that a saved finite value loads as the same float.
 */
#include "engine/measure/ResultFloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string FormatResultFloat(float value)
{
    char text[32];
    // 16777216 needs 8 digits; 9 are enough for any float. NaN never equals itself, so it stops at
    // 6.
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::isnan(value) || std::strtof(text, nullptr) == value)
            break;
    }
    return text;
}

bool ParseResultFloat(const std::string& word, float& value)
{
    if (word == "Max") {
        value = RESULT_MAX_FLOAT;
        return true;
    }
    if (word.empty())
        return false;
    // strtof sets errno but never clears it, so an old ERANGE could pass for an overflow.
    errno = 0;
    char* end = nullptr;
    const float parsed = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0')
        return false;
    // Overflow; an underflow to a tiny value is kept.
    if (errno == ERANGE && std::isinf(parsed))
        return false;
    value = parsed;
    return true;
}
