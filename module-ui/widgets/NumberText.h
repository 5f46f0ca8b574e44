// NumberText: what a typed number must look like before a widget writes it,
// and the binary digit texts of the binary widgets and results. A text that
// is empty, carries anything but the base's digits (or, for floats, is not
// one whole finite number), or holds a value wider than the field is
// refused: strtoul would quietly have made 0 or cut it.
#pragma once

#include <cstddef>
#include <cstdint>

// 0 and the value in `value` when `text` is only digits of `base` (2, 10 or
// 16, either case) and the number is at most `widest`; -1 otherwise.
int parseUnsignedText(const char* text, int base, uint32_t widest, uint32_t* value);
// 0 and the value when `text` is one whole finite float; -1 otherwise.
int parseFloatText(const char* text, float* value);

// The lowest n bits of `value` as '0'/'1', most significant first, with the
// terminating zero at position n, or the first size - 1 of them where `out`
// (`size` bytes) holds fewer than n + 1. Bits above the value's width read
// '0'. Returns `out`.
char* uint8ToBstr(char* out, uint8_t value, int n, size_t size);
char* uint32ToBstr(char* out, uint32_t value, int n, size_t size);
