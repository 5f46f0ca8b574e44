// Deleting what a page owns: the widgets, rows or entries of an array, or a
// sheet with its window.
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

// Deletes a sheet after its window and clears the pointer: the kit never
// keeps a window whose object is gone.
template <class TSheet>
void dropSheet(TSheet*& sheet)
{
    if (sheet) {
        sheet->destroyWindow(0);
        delete sheet;
    }
    sheet = nullptr;
}
