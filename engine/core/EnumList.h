// Enumeration lists given to rules and autos: constant arrays of signed 32-bit
// values ended by -1 (the -1 itself is never a member).
#pragma once

#include <cstdint>

// True when value appears before the terminating -1. A null list matches nothing.
inline bool EnumListContains(const int32_t* list, int32_t value)
{
    if (list == nullptr)
        return false;
    for (; *list != -1; ++list)
        if (*list == value)
            return true;
    return false;
}
