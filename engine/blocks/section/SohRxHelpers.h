// Deletes every object of a per-instance array (two slots, or two times
// the per-instance count) and leaves the entries null.
#pragma once

#include <cstddef>

template <typename T, size_t N>
void DeleteAll(T* (&slots)[N])
{
    for (T*& slot : slots) {
        delete slot;
        slot = nullptr;
    }
}
