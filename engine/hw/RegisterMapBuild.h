// How the three map sources turn their tables into ports: one row per table
// line, built and deleted by one loop. Used only by the map sources.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterMapKinds.h"

class CMemoryArea;

// Where a row's ports live: the first element of its array at slot 0 and at
// slot 1 (a 2-D array's element j follows at [j]). One pointer pair is set,
// the one of the row's port type.
struct CSlotRef {
    constexpr CSlotRef() = default;
    constexpr CSlotRef(CPort8** s0, CPort8** s1) : p8{s0, s1} {}
    constexpr CSlotRef(CPort16** s0, CPort16** s1) : p16{s0, s1} {}
    constexpr CSlotRef(CPort32** s0, CPort32** s1) : p32{s0, s1} {}
    constexpr CSlotRef(CPort8Array** s0, CPort8Array** s1) : pa{s0, s1} {}

    CPort8** p8[2] = {nullptr, nullptr};
    CPort16** p16[2] = {nullptr, nullptr};
    CPort32** p32[2] = {nullptr, nullptr};
    CPort8Array** pa[2] = {nullptr, nullptr};
};

struct CMapRow {
    EMapKind kind;
    CSlotRef port;
    CSlotRef parent;   // bit fields: the register, element j for element j
    uint32_t offset;   // registers: offset of element 0
    uint32_t reset;    // write-only registers
    uint32_t length;   // byte arrays
    uint8_t firstBit;  // bit fields
    uint8_t width;
    uint8_t count;  // elements of a 2-D row, else 1
    uint8_t step;   // offset from element j to j + 1
    bool jitter;    // also built at slot 1 in the jitter mode
};

constexpr CMapRow MapRegisterRow(EMapKind kind, CSlotRef port, uint32_t offset, uint32_t reset, bool jitter,
                                 uint8_t count = 1, uint8_t step = 0)
{
    return CMapRow{kind, port, CSlotRef(), offset, reset, 0, 0, 0, count, step, jitter};
}

constexpr CMapRow MapArrayRow(CSlotRef port, uint32_t offset, uint32_t length)
{
    return CMapRow{EMapKind::RW8Array, port, CSlotRef(), offset, 0, length, 0, 0, 1, 0, false};
}

constexpr CMapRow MapFieldRow(EMapKind kind, CSlotRef port, CSlotRef parent, uint8_t firstBit, uint8_t width,
                              bool jitter, uint8_t count = 1)
{
    return CMapRow{kind, port, parent, 0, 0, 0, firstBit, width, count, 0, jitter};
}

// Builds the rows (only those marked for the jitter subset when jitterOnly) at
// slot on area, registers before the fields that follow them.
void BuildMapSlot(const CMapRow* rows, size_t count, CMemoryArea* area, int slot, bool jitterOnly);
// Deletes every port present at slot and clears its entry.
void DeleteMapSlot(const CMapRow* rows, size_t count, int slot);

struct CAreaDesc {
    uint32_t base;
    uint32_t size;
    const char* name;
    const char* tag;
};

// Slot 0 takes the second area set in mode 1, the first otherwise; slot 1
// exists in modes 2 and 3 only.
int MapSlot0Set();
bool MapHasSlot1();
bool MapJitterMode();

// One map's construction for the current test mode: the slot areas, the full
// map for each of count instances (slots whose area exists) with the map's
// debug-ignore offsets, then, in the jitter mode, the subset at slot 1.
template <class Area>
void BuildMap(Area* (&areas)[2], const CAreaDesc (&sets)[2], const CMapRow* rows, size_t rowCount,
              const uint32_t* ignore, size_t ignoreCount, int count)
{
    const CAreaDesc& first = sets[MapSlot0Set()];
    areas[0] = new Area(pUsbArea, first.base, first.size, first.name, first.tag);
    if (MapHasSlot1())
        areas[1] = new Area(pUsbArea, sets[1].base, sets[1].size, sets[1].name, sets[1].tag);

    bool full[2] = {false, false};
    for (int i = 0; i < count && i < 2; ++i) {
        if (areas[i] == nullptr)
            continue;
        BuildMapSlot(rows, rowCount, areas[i], i, false);
        for (size_t k = 0; k < ignoreCount; ++k)
            areas[i]->AddDebugIgnore(ignore[k]);
        full[i] = true;
    }
    if (MapJitterMode() && areas[1] != nullptr && !full[1])
        BuildMapSlot(rows, rowCount, areas[1], 1, true);
}

// Ports first, then the slot's area; slot 0 before slot 1.
template <class Area>
void DeleteMap(Area* (&areas)[2], const CMapRow* rows, size_t rowCount)
{
    for (int slot = 0; slot < 2; ++slot) {
        DeleteMapSlot(rows, rowCount, slot);
        delete areas[slot];
        areas[slot] = nullptr;
    }
}
