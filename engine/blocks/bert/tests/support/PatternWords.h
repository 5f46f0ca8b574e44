#pragma once
// Pattern words written as their bit positions, so a case reads as the
// pattern is sent: "0101" is 0x0A.

#include <cstdint>

namespace berttest {

// The word of '0'/'1' positions, position 0 first (the lowest bit).
inline uint32_t WordOf(const char* positions)
{
    uint32_t word = 0;
    for (int i = 0; positions[i]; ++i)
        word |= static_cast<uint32_t>(positions[i] == '1') << i;
    return word;
}

}  // namespace berttest
