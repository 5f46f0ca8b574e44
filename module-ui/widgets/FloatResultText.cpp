#include "module-ui/widgets/FloatResultText.h"

#include "engine/measure/Result.h"

#include <cstdio>

void FormatFloatResult(char* out, size_t size, const CFloatResult& result, uint8_t group, const char* format,
                       double scale)
{
    if (!result.IsValid(group))
        std::snprintf(out, size, "*");
    else if (result.IsNaN(group))
        std::snprintf(out, size, "NA");
    else
        std::snprintf(out, size, format, static_cast<double>(result.Read(group)) * scale);
}
