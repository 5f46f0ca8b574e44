// Deleting what a page's array of owned widgets, rows or entries holds.
#pragma once

// Deletes what each slot holds and then clears the slot, in order; a slot
// that is already empty is passed over by delete.
template <typename Slots>
void deleteSlots(Slots& slots)
{
    for (auto& slot : slots) {
        delete slot;
        slot = nullptr;
    }
}
