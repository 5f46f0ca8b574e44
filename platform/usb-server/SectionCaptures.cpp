/*
 * Answers reads of the section receiver's capture registers from memories and rings that a test
 * fills. The module selects a byte or ring entry by writing an index register; Read finds that
 * index in the write plane at the moment of the read, so selecting leaves no state here. Tick adds
 * the feed's entries through PushAps, the same path a test's single push takes. The ESohMemory
 * order, kMemories, the names and the slots of memories_ share one index and must stay in step.
 */
#include "platform/usb-server/SectionCaptures.h"

namespace usbsim {

namespace {

// Receive-area offsets: each memory's address register (16 bits, or 8 for
// the STM-16 trace) and data register, and the memory's size.
struct CMemoryMap {
    uint16_t address;
    bool wide;
    uint16_t data;
    uint32_t size;
};
constexpr CMemoryMap kMemories[] = {
    {0x401, true, 0x403, 1024},  // STM-1: overhead 0-80, captures 448-511
    {0x301, true, 0x303, 1024},  // STM-4: overhead 0-323, captures 448-511
    {0x201, true, 0x203, 1296},  // STM-16: overhead 0-1295
    {0x204, false, 0x205, 128},  // STM-16 trace: 0-15
};
constexpr uint16_t kApsIndex = 0x103;   // write: read index; read: last-write index (16 bits)
constexpr uint16_t kApsFrames = 0x105;  // the selected entry's frame count (16 bits)
constexpr uint16_t kApsValue = 0x107;   // the selected entry's K1/K2 word (16 bits)

// Splits an address into its parts: bit 14 marks a receive area, bit 15 is the set and the low 14
// bits are the offset. 0xC403 gives set 1, offset 0x403.
bool receiveOf(uint16_t address, int* set, uint16_t* offset)
{
    if ((address & 0x4000) == 0)
        return false;
    *set = address >> 15;
    *offset = static_cast<uint16_t>(address & 0x3FFF);
    return true;
}

// Rebuilds the full address from set and offset, the reverse of receiveOf, and reads two bytes,
// low byte first.
uint16_t planeWord(const uint8_t* plane, int set, uint16_t offset)
{
    const uint16_t at = static_cast<uint16_t>((set ? 0xC000 : 0x4000) + offset);
    return static_cast<uint16_t>(plane[at] | plane[static_cast<uint16_t>(at + 1)] << 8);
}

uint8_t half(uint16_t word, bool high)
{
    return static_cast<uint8_t>(high ? word >> 8 : word);
}

bool validSet(int set)
{
    return set == 0 || set == 1;
}

}  // namespace

// Sizes all storage once. Read relies on it: an index below the map's size, or one taken modulo
// kApsRingEntries, is then inside its vector.
CSectionCaptures::CSectionCaptures()
{
    for (auto& set : memories_) {
        for (size_t k = 0; k < set.size(); ++k)
            set[k].bytes.assign(kMemories[k].size, 0);
    }
    for (CAps& a : aps_)
        a.ring.assign(kApsRingEntries, CApsEntry{});
}

bool CSectionCaptures::MemoryByName(const std::string& name, ESohMemory* memory)
{
    static const char* const kNames[] = {"stm1", "stm4", "stm16", "trace16"};
    for (size_t k = 0; k < 4; ++k) {
        if (name == kNames[k]) {
            *memory = static_cast<ESohMemory>(k);
            return true;
        }
    }
    return false;
}

// Memories are tried before the ring. False means that nothing active owns the address, and *value
// is then untouched.
bool CSectionCaptures::Read(uint16_t address, const uint8_t* writePlane, uint8_t* value)
{
    int set = 0;
    uint16_t offset = 0;
    if (!receiveOf(address, &set, &offset))
        return false;
    for (size_t k = 0; k < 4; ++k) {
        const CMemoryMap& map = kMemories[k];
        const CMemory& memory = memories_[set][k];
        if (!memory.active || offset != map.data)
            continue;
        const uint16_t at = static_cast<uint16_t>((set ? 0xC000 : 0x4000) + map.address);
        // The index does not advance by itself, so repeated reads give the same byte until the
        // module writes another address. An index past the memory still counts as answered, with
        // 0.
        const uint32_t index = map.wide ? planeWord(writePlane, set, map.address) : writePlane[at];
        *value = index < map.size ? memory.bytes[index] : 0;
        return true;
    }
    const CAps& a = aps_[set];
    if (!a.active)
        return false;
    // The modulo folds any 16-bit index into the ring: 2050 selects entry 2.
    const CApsEntry& entry = a.ring[planeWord(writePlane, set, kApsIndex) % kApsRingEntries];
    // This register has two meanings: the module writes its read index there, but reading gives
    // the last-write index.
    if (offset == kApsIndex || offset == kApsIndex + 1)
        *value = half(a.lastWrite, offset != kApsIndex);
    else if (offset == kApsFrames || offset == kApsFrames + 1)
        *value = half(entry.frames, offset != kApsFrames);
    else if (offset == kApsValue || offset == kApsValue + 1)
        *value = half(entry.value, offset != kApsValue);
    else
        return false;
    return true;
}

void CSectionCaptures::Tick()
{
    for (int set = 0; set < 2; ++set) {
        CAps& a = aps_[set];
        if (!a.active)
            continue;
        for (uint32_t n = 0; n < a.feed.perTick; ++n) {
            // PushAps moves a.frames on after each entry, so passing the current value numbers
            // entries in a row. With perTick 2, next 16 and step 3, one tick pushes 16 and 19 and
            // leaves next at 22.
            PushAps(set, CApsEntry{a.feed.next, a.frames});
            a.feed.next = static_cast<uint16_t>(a.feed.next + a.feed.step);
        }
    }
}

bool CSectionCaptures::SetMemory(int set, ESohMemory memory, uint32_t address, const std::vector<uint8_t>& bytes)
{
    const size_t k = static_cast<size_t>(memory);
    // Testing the address first keeps the subtraction from wrapping. In the 128-byte memory,
    // address 126 takes two bytes and refuses three. No bytes at all is accepted and still makes
    // the memory active.
    if (!validSet(set) || k >= 4 || address > kMemories[k].size || bytes.size() > kMemories[k].size - address)
        return false;
    CMemory& m = memories_[set][k];
    m.active = true;
    for (size_t i = 0; i < bytes.size(); ++i)
        m.bytes[address + i] = bytes[i];
    return true;
}

bool CSectionCaptures::PushAps(int set, const CApsEntry& entry)
{
    if (!validSet(set))
        return false;
    CAps& a = aps_[set];
    a.active = true;
    // The index moves before the store, so it names the newest entry: the first push into a new
    // ring fills entry 1, and after 2047 comes 0.
    a.lastWrite = static_cast<uint16_t>((a.lastWrite + 1) % kApsRingEntries);
    a.ring[a.lastWrite] = entry;
    // Later feed entries continue from the count given here, so a test's push with 100 makes the
    // next one 101.
    a.frames = static_cast<uint16_t>(entry.frames + 1);
    return true;
}

// Changes one entry in place; the last-write index and the running frame count stay as they were.
bool CSectionCaptures::SetApsEntry(int set, uint32_t index, const CApsEntry& entry)
{
    if (!validSet(set) || index >= kApsRingEntries)
        return false;
    aps_[set].active = true;
    aps_[set].ring[index] = entry;
    return true;
}

bool CSectionCaptures::SetApsLastWrite(int set, uint16_t index)
{
    if (!validSet(set))
        return false;
    aps_[set].active = true;
    // Stored without folding, but the next push brings it back into the ring: 5000 becomes 5001 %
    // 2048 = 905.
    aps_[set].lastWrite = index;
    return true;
}

bool CSectionCaptures::ApsLastWrite(int set, uint16_t* index)
{
    if (!validSet(set))
        return false;
    // Even asking for the index makes the ring active, so from then on Read answers the ring's
    // registers.
    aps_[set].active = true;
    *index = aps_[set].lastWrite;
    return true;
}

bool CSectionCaptures::SetApsFeed(int set, const CApsFeed& feed)
{
    if (!validSet(set))
        return false;
    aps_[set].active = true;
    // Replaces the whole feed, including the next value it had reached. A perTick of 0 stops it,
    // while the entries already in the ring stay.
    aps_[set].feed = feed;
    return true;
}

}  // namespace usbsim
