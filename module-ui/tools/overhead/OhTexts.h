// The overhead page's byte names, hex texts and hit geometry.
#pragma once

#include "kit/kit.h"

#include <cstddef>
#include <cstdint>

namespace overhead {

constexpr int kPohNames = 13;
constexpr int kPlainBoxPage = 41901;

// The 81 names (row by row) of channel `channel` at channel count `channels`.
const char* const* sohTitles(int channels, bool stm0, int channel);
// POH name `index`; "--" beyond the table.
const char* pohTitle(bool sonet, int index);
// The byte box page of a byte name.
int boxPage(const char* name);

}  // namespace overhead

char toHexNibble(uint8_t nibble);
// Two upper-case hex digits and a terminator, as many as `size` bytes hold.
void toHex(uint8_t value, char* out, size_t size);
// The first min(length, 8) characters as hex digits (either case); 0 for
// an empty text or any other character.
uint32_t str2Hex(const char* text);
// True when inner lies wholly inside outer.
bool containsRect(const RECT& outer, const RECT& inner);
