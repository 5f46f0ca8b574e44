// kestaRowById: the row of a table whose `id` is the one asked for.
#pragma once

#include <cstddef>

// The row with that id, or null.
template <class Row, size_t N>
const Row* kestaRowById(const Row (&rows)[N], int id)
{
    for (const Row& r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}
