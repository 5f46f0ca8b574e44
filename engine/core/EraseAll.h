// Removes every occurrence of an item (a registered pointer, say) from a
// sequence container, keeping the order of the rest.
#pragma once

#include <algorithm>

template <typename TList, typename TItem>
void EraseAll(TList& list, const TItem& item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
