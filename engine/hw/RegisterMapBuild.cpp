/*
 * Turns map rows into port objects and deletes them again. BuildMapSlot walks a table forwards and
 * BuildPort stores a new port in the row's array entry for the slot; DeleteMapSlot walks it
 * backwards and DeletePort frees and clears each entry. A field's row must come after its
 * register's row, because the field is built from the parent pointer already stored there. The
 * mode queries read g_nTestMode to choose the area set and to tell whether slot 1 exists.
 */
#include "engine/hw/RegisterMapBuild.h"

#include "engine/hw/BitPorts.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/RegisterPorts.h"

namespace {

void BuildPort(const CMapRow& row, CMemoryArea* area, int slot, int j)
{
    // Element 3 of a row with offset 0x100 and step 2 lies at 0x100 + 2 * 3 = 0x106.
    const uint32_t offset = row.offset + static_cast<uint32_t>(row.step) * static_cast<uint32_t>(j);
    switch (row.kind) {
    case EMapKind::RO8: row.port.p8[slot][j] = new CROPort8(area, offset); break;
    case EMapKind::RO16: row.port.p16[slot][j] = new CROPort16(area, offset); break;
    case EMapKind::RO32: row.port.p32[slot][j] = new CROPort32(area, offset); break;
    case EMapKind::WO8: row.port.p8[slot][j] = new CWOPort8(area, offset, static_cast<uint8_t>(row.reset)); break;
    case EMapKind::WO16: row.port.p16[slot][j] = new CWOPort16(area, offset, static_cast<uint16_t>(row.reset)); break;
    case EMapKind::WO32: row.port.p32[slot][j] = new CWOPort32(area, offset, row.reset); break;
    case EMapKind::RW8: row.port.p8[slot][j] = new CRWPort8(area, offset); break;
    case EMapKind::RW8Array: row.port.pa[slot][j] = new CRWPort8Array(area, offset, row.length); break;
    case EMapKind::BIT8:
        // A null parent means the register was not built at this slot, for instance because the
        // jitter subset leaves it out; the field's entry is then not written. The other field
        // kinds follow the same rule.
        if (row.parent.p8[slot][j] != nullptr)
            row.port.p8[slot][j] = new CBitPort8(row.parent.p8[slot][j], row.firstBit, row.width);
        break;
    case EMapKind::BIT8_16:
        if (row.parent.p16[slot][j] != nullptr)
            row.port.p8[slot][j] = new CBitPort8_16(row.parent.p16[slot][j], row.firstBit, row.width);
        break;
    case EMapKind::BIT16:
        if (row.parent.p16[slot][j] != nullptr)
            row.port.p16[slot][j] = new CBitPort16(row.parent.p16[slot][j], row.firstBit, row.width);
        break;
    case EMapKind::BIT8_32:
        if (row.parent.p32[slot][j] != nullptr)
            row.port.p8[slot][j] = new CBitPort8_32(row.parent.p32[slot][j], row.firstBit, row.width);
        break;
    }
}

template <class P>
void DeleteEntry(P** entry)
{
    delete *entry;
    *entry = nullptr;
}

void DeletePort(const CMapRow& row, int slot, int j)
{
    const CSlotRef& p = row.port;
    // These tests look at the address of the array, not at the port: the one pair that is set
    // tells the port type. The entry itself may be null where nothing was built, and deleting null
    // does nothing.
    if (p.p8[slot] != nullptr)
        DeleteEntry(&p.p8[slot][j]);
    else if (p.p16[slot] != nullptr)
        DeleteEntry(&p.p16[slot][j]);
    else if (p.p32[slot] != nullptr)
        DeleteEntry(&p.p32[slot][j]);
    else if (p.pa[slot] != nullptr)
        DeleteEntry(&p.pa[slot][j]);
}

}  // namespace

void BuildMapSlot(const CMapRow* rows, size_t count, CMemoryArea* area, int slot, bool jitterOnly)
{
    for (size_t r = 0; r < count; ++r) {
        if (jitterOnly && !rows[r].jitter)
            continue;
        for (int j = 0; j < rows[r].count; ++j)
            BuildPort(rows[r], area, slot, j);
    }
}

void DeleteMapSlot(const CMapRow* rows, size_t count, int slot)
{
    // Fields before their registers, although a port's destruction touches no other.
    for (size_t r = count; r-- > 0;) {
        for (int j = 0; j < rows[r].count; ++j)
            DeletePort(rows[r], slot, j);
    }
}

int MapSlot0Set()
{
    return g_nTestMode == 1 ? 1 : 0;
}

bool MapHasSlot1()
{
    return g_nTestMode == 2 || g_nTestMode == 3;
}

bool MapJitterMode()
{
    return g_nTestMode == 3;
}
