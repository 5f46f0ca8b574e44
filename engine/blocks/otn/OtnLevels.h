// The OTN transmitter's objects of the tandem connections: kOtnTcmLevels of
// a kind per instance, in arrays Class* Array[kSlots][kOtnTcmLevels] (level
// k = 0 to 5 for TCM1 to TCM6). A table builds them with the row
//   OTN_LEVELS(Array, Class, (arguments in terms of instance i and level k))
// in that row's place of its build and of its teardown: a ROWS row
// (SlotTable.inc) Array##Slots of COtnLevelSlot, each of which puts its
// object into Array[i][k] and deletes it from there. OtnLevelTable.inc
// makes the arrays themselves. OTN_LEVELS is this header's, as SLOT_UNPAREN
// is Slots.h's: the tables do not undefine it.
#pragma once

#include "engine/blocks/kit/Slots.h"

constexpr int kOtnTcmLevels = 6;

template <typename T>
class COtnLevelSlot {
public:
    COtnLevelSlot(T*& slot, T* object) : m_slot(slot) { m_slot = object; }
    ~COtnLevelSlot()
    {
        delete m_slot;
        m_slot = nullptr;
    }
    COtnLevelSlot(const COtnLevelSlot&) = delete;
    COtnLevelSlot& operator=(const COtnLevelSlot&) = delete;

private:
    T*& m_slot;
};

#define OTN_LEVELS(Array, Class, Arguments)                                                     \
    ROWS(kOtnTcmLevels, Array##Slots, COtnLevelSlot<Class>, (Array[i][k], new Class Arguments)) \
    OTN_LEVEL_ARRAY(Array, Class)
// The arrays, in OtnLevelTable.inc only.
#define OTN_LEVEL_ARRAY(Array, Class)
