#include "engine/measure/ResultDisplay.h"

#include "engine/measure/Result.h"

#include <cmath>
#include <cstdio>

const char* FloatResultMark(const CFloatResult& result, uint8_t group)
{
    if (!result.IsValid(group))
        return kInvalidResultText;
    // An infinity (the decibels of a level of zero) is no number to read either.
    if (result.IsNaN(group) || !std::isfinite(result.Read(group)))
        return kNaNResultText;
    return nullptr;
}

void FormatFloatResult(char* out, size_t size, const CFloatResult& result, uint8_t group, const char* format,
                       double scale)
{
    if (const char* mark = FloatResultMark(result, group))
        std::snprintf(out, size, "%s", mark);
    else
        std::snprintf(out, size, format, static_cast<double>(result.Read(group)) * scale);
}
