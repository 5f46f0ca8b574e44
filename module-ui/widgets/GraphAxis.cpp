#include "module-ui/widgets/GraphAxis.h"

#include <cmath>
#include <cstdio>

bool graphAxisDrawable(const SGraphAxis& axis)
{
    if (axis.logarithmic)
        return axis.min > 0.0f && axis.min < axis.max && std::isfinite(axis.max);
    return axis.max - axis.min > 0.1f && std::isfinite(axis.max - axis.min);
}

int graphAxisOffset(const SGraphAxis& axis, float value, int span)
{
    if (span <= 0 || !graphAxisDrawable(axis))
        return 0;
    double fraction = 0.0;
    if (axis.logarithmic) {
        // Before any logarithm: 0, negative values and NaN lie on the edge.
        if (!(value > 0.0f))
            return 0;
        fraction = (std::log10(double(value)) - std::log10(double(axis.min))) /
                   (std::log10(double(axis.max)) - std::log10(double(axis.min)));
    } else {
        double v = value;
        if (!(v >= axis.min))
            v = axis.min;
        if (v > axis.max)
            v = axis.max;
        fraction = (v - axis.min) / (double(axis.max) - axis.min);
    }
    const double offset = std::trunc(fraction * span);
    if (!(offset > 0.0))
        return 0;
    return offset > span ? span : int(offset);
}

int graphAxisTicks(const SGraphAxis& axis, float* values, int capacity)
{
    if (!graphAxisDrawable(axis))
        return 0;
    int n = 0;
    if (axis.logarithmic) {
        for (int e = int(std::floor(std::log10(double(axis.min)) + 0.5)); n < capacity; ++e) {
            const float decade = float(std::pow(10.0, e));
            if (!(decade <= axis.max))
                break;
            values[n++] = decade;
        }
        return n;
    }
    const double step = std::trunc(std::pow(10.0, std::trunc(std::log10(double(axis.max) - axis.min))));
    for (double at = std::trunc(std::trunc(double(axis.min)) / step) * step; at < axis.max && n < capacity; at += step)
        values[n++] = float(at);
    return n;
}

void graphLabelText(char* buffer, float value, size_t size)
{
    const double magnitude = std::fabs(double(value));
    if (value == 0.0f) {
        std::snprintf(buffer, size, "0");
    } else if (magnitude < 1.0) {
        // Rounded: log10 of 0.001f lies just below 3 in size.
        long decimals = std::lround(-std::log10(magnitude));
        if (decimals > 20)
            decimals = 20;
        std::snprintf(buffer, size, "%.*f", int(decimals), double(value));
    } else if (magnitude < 1000.0) {
        std::snprintf(buffer, size, "%3.0f", double(value));
    } else if (magnitude < 1000000.0) {
        std::snprintf(buffer, size, "%3.0fk", double(value) / 1000.0);
    } else {
        std::snprintf(buffer, size, "%3.0fM", double(value) / 1000000.0);
    }
}
