/*
 * Models a circular record of one-byte defect flags for two independent sets, written as simulated
 * milliseconds pass and read back through registers. Tick latches the selected code from the write
 * plane and drives Advance, which turns the line's levels and the queued runs into entries. Read
 * answers from those entries and changes nothing. Runs are kept in absolute entry counts, so
 * moving the current address does not shift them.
 */
#include "platform/usb-server/ApsMemory.h"

#include <cstddef>

#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

namespace {

constexpr uint16_t kApsCurrent = 0x100;  // read: 16 bits
constexpr uint16_t kApsAddress = 0x101;  // write: 16 bits
constexpr uint16_t kApsData = 0x102;     // read: bit 0
// Works as a wrap only because the entry count is a power of two: 16384 - 1 is 0x3FFF.
constexpr uint32_t kAddressMask = kApsMemoryEntries - 1;
constexpr uint16_t kApsSensor = 0x100;  // write: bits 0-5
constexpr uint8_t kSensorMask = 0x3F;

bool validSet(int set)
{
    return set == 0 || set == 1;
}

}  // namespace

CApsMemory::CApsMemory()
{
    for (CSet& s : sets_)
        s.entries.assign(kApsMemoryEntries, 0);
}

bool CApsMemory::Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const
{
    for (int set = 0; set < 2; ++set) {
        const CSet& s = sets_[set];
        if (!s.active)
            continue;
        if (address == receiveAddress(set, kApsCurrent) || address == receiveAddress(set, kApsCurrent + 1)) {
            *value = static_cast<uint8_t>(address == receiveAddress(set, kApsCurrent) ? s.address : s.address >> 8);
            return true;
        }
        if (address == receiveAddress(set, kApsData)) {
            const uint16_t at = receiveAddress(set, kApsAddress);
            // Low byte first. The cast wraps the second byte's address within 16 bits, and the
            // mask folds a too large index back: 0x4005 reads entry 5.
            const uint32_t index = writePlane[at] | static_cast<uint32_t>(writePlane[static_cast<uint16_t>(at + 1)])
                                                        << 8;
            *value = s.entries[index & kAddressMask];
            return true;
        }
    }
    return false;
}

void CApsMemory::Tick(const uint8_t* writePlane)
{
    for (int set = 0; set < 2; ++set) {
        // Latched for inactive sets too, so an Advance that sets one up already follows the
        // selection of the last tick.
        sets_[set].selected = writePlane[receiveAddress(set, kApsSensor)] & kSensorMask;
        if (sets_[set].active)
            Advance(set, kApsEntriesPerTick);
    }
}

void CApsMemory::Sense(int set, uint8_t code, bool defect)
{
    if (!validSet(set) || code > kSensorMask)
        return;
    CSet& s = sets_[set];
    s.active = true;
    // Codes reach 63, so the shift needs a 64-bit one.
    const uint64_t bit = uint64_t(1) << code;
    s.sensed = defect ? s.sensed | bit : s.sensed & ~bit;
}

void CApsMemory::SenseRun(int set, uint8_t code, uint64_t after, uint64_t length)
{
    if (!validSet(set) || code > kSensorMask || length == 0)
        return;
    CSet& s = sets_[set];
    s.active = true;
    s.defects.push_back(CSet::CRun{s.written + after, length, code});
}

bool CApsMemory::Advance(int set, uint32_t ms)
{
    if (!validSet(set))
        return false;
    CSet& s = sets_[set];
    s.active = true;
    const bool sensed = (s.sensed >> s.selected & 1) != 0;
    for (uint32_t n = 0; n < ms; ++n) {
        bool defect = sensed;
        // Testing from first keeps the unsigned difference from wrapping. With from 10 and length
        // 3, the entries written at counts 10, 11 and 12 are marked.
        for (const CSet::CRun& run : s.defects)
            defect = defect || ((run.code == kAnyCode || run.code == s.selected) && s.written >= run.from &&
                                s.written - run.from < run.length);
        // The address steps before the write, so it names the newest entry; after SetAddress to
        // 16383 the next one lands in entry 0.
        s.address = static_cast<uint16_t>((s.address + 1) & kAddressMask);
        s.entries[s.address] = defect ? 1 : 0;
        ++s.written;
    }
    // A run wholly written is no longer to come.
    for (size_t k = 0; k < s.defects.size();) {
        // Erasing in place keeps the order added, which State reports.
        if (s.defects[k].from + s.defects[k].length <= s.written)
            s.defects.erase(s.defects.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
    return true;
}

bool CApsMemory::AddDefect(int set, const CApsDefect& defect)
{
    if (!validSet(set) || defect.length == 0)
        return false;
    CSet& s = sets_[set];
    s.active = true;
    s.defects.push_back(CSet::CRun{s.written + defect.after, defect.length, kAnyCode});
    return true;
}

bool CApsMemory::SetAddress(int set, uint32_t address)
{
    if (!validSet(set) || address >= kApsMemoryEntries)
        return false;
    sets_[set].active = true;
    sets_[set].address = static_cast<uint16_t>(address);
    return true;
}

bool CApsMemory::State(int set, uint16_t* address, std::vector<CApsDefect>* defects)
{
    if (!validSet(set))
        return false;
    CSet& s = sets_[set];
    s.active = true;
    *address = s.address;
    defects->clear();
    for (const CSet::CRun& run : s.defects) {
        if (run.code != kAnyCode)
            continue;  // the line's
        // A run under way: what is left of it, from the next entry on.
        const uint64_t done = s.written > run.from ? s.written - run.from : 0;
        // Counts become relative again: from 10, length 5 and written 12 give after 0 and length
        // 3. Advance has dropped finished runs, so what is left is above zero.
        defects->push_back(CApsDefect{run.from > s.written ? run.from - s.written : 0, run.length - done});
    }
    return true;
}

}  // namespace usbsim
