// Per-instance slot arrays: every block object is held in an array named pp…
// with one slot per measurement instance (slot i for instance i, null while
// not built). The tables of a block's steps expand into such arrays
// (SlotTable.inc).
#pragma once

#include <cstddef>

// Instances of the engine: 1, or 2 in the dual test mode.
constexpr int kSlots = 2;

// Deletes what the slots hold and leaves them null.
template <typename T, size_t N>
void DeleteSlots(T* (&slots)[N])
{
    for (T*& slot : slots) {
        delete slot;
        slot = nullptr;
    }
}

// A table's parenthesised argument list, without its parentheses.
#define SLOT_UNPAREN(...) __VA_ARGS__
