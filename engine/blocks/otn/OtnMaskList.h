// Mask lists of the OTN receiver's alarms and evaluations: one allocated
// null-terminated array of alarm results per instance, owned by the block.
#pragma once

#include <algorithm>
#include <initializer_list>

class CAlarmResult;

inline CAlarmResult** NewMaskList(std::initializer_list<CAlarmResult*> entries)
{
    CAlarmResult** list = new CAlarmResult*[entries.size() + 1];
    std::copy(entries.begin(), entries.end(), list);
    list[entries.size()] = nullptr;
    return list;
}

inline void DeleteMaskLists(CAlarmResult** (&lists)[2])
{
    for (CAlarmResult**& list : lists) {
        delete[] list;
        list = nullptr;
    }
}
