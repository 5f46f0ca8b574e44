// What the DS1 Loop and FEAC grids share about their widget slots: every
// slot starts as the library's placeholder, the made widgets are the grid's,
// and a name table's size is the count of its .def row's names.
#pragma once

#include "module-ui/widgets/GridSlots.h"

#include <cstddef>

namespace pdhtools {

template <class... T>
constexpr size_t countOf(const T&...)
{
    return sizeof...(T);
}

using ::deleteRows;
using ::fillPlaceholders;

}  // namespace pdhtools
