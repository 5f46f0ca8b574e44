// The evaluations' null-ended defect and exclusion lists, one array per
// slot: filled from the alarms given, in order, and emptied at teardown.
#pragma once

#include <cstddef>
#include <initializer_list>

class CAlarmResult;

// Alarms beyond the list's room but its null end are left out.
template <size_t N>
void FillDefectList(CAlarmResult* (&list)[N], std::initializer_list<CAlarmResult*> alarms)
{
    size_t k = 0;
    for (CAlarmResult* alarm : alarms)
        if (k + 1 < N)
            list[k++] = alarm;
    while (k < N)
        list[k++] = nullptr;
}

template <size_t... N>
void ClearDefectLists(CAlarmResult* (&... lists)[N])
{
    (FillDefectList(lists, {}), ...);
}
