// The scales of the jitter graphs, on screen and in report images: where a
// value lies on a logarithmic or linear axis, the values of its grid lines
// and the texts of its labels. Pure functions of the axis.
#pragma once

#include <cstddef>

struct SGraphAxis {
    float min;
    float max;
    bool logarithmic;
};

// Room for a label text.
constexpr int kGraphLabelSize = 32;
// At most this many grid lines on one axis.
constexpr int kGraphMaxTicks = 100;

// A logarithmic axis needs 0 < min < max, a linear one max - min above 0.1;
// any other axis has no grid, labels or points.
bool graphAxisDrawable(const SGraphAxis& axis);

// The pixel offset of value from the axis's start edge on a span of pixels,
// cut toward zero and held in [0, span]. On a logarithmic axis a value of 0
// or below (or not a number) lies on the start edge.
int graphAxisOffset(const SGraphAxis& axis, float value, int span);

// The grid values in drawing order (decades from the rounded logarithm of
// the minimum up to the maximum; or steps of a power of ten from the whole
// part of the minimum while below the maximum); their count, 0 for an axis
// that cannot be drawn.
int graphAxisTicks(const SGraphAxis& axis, float* values, int capacity);

// The label text of a value into `size` bytes (kGraphLabelSize hold any): "0", decimals for a
// value below 1 in size, whole numbers, then "k" and "M".
void graphLabelText(char* buffer, float value, size_t size);
