/*
 * Holds three byte memories for each of two area sets and answers wire reads of their data
 * registers. The test-side calls reach a set through Activate, which switches it on; Read passes
 * over a set that is not. The address registers are not kept here: Read takes them from the write
 * plane its caller hands in. The vectors get their full size in the constructor and are never
 * resized, so the range checks against the constants hold for them.
 */
#include "platform/usb-server/OtnMemories.h"

#include "platform/usb-server/ModuleRegisters.h"

#include <algorithm>

namespace usbsim {

COtnMemories::COtnMemories()
{
    for (CSet& s : sets_) {
        s.overhead.assign(kOtnOhMemory, 0);
        s.trace.assign(kOtnTraceMemory, 0);
        s.ftfl.assign(kOtnFtflMemory, 0);
    }
}

bool COtnMemories::Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const
{
    for (int set = 0; set < 2; ++set) {
        const CSet& s = sets_[set];
        if (!s.active)
            continue;
        auto written = [&](uint16_t offset) { return writePlane[receiveAddress(set, offset)]; };
        // The overhead address is a whole byte but the memory has 56 bytes, so addresses 56 to 255
        // read 0 instead of going past the end.
        auto at = [&](const std::vector<uint8_t>& memory, uint32_t index) {
            *value = index < memory.size() ? memory[index] : 0;
            return true;
        };
        if (address == receiveAddress(set, kOtnOhData))
            return at(s.overhead, written(kOtnOhAddress));
        // The trace address takes two registers, low byte first: 0x0A and 0x01 give 0x10A = 266,
        // which is 8 * 33 + 2, byte 33 of level 2.
        if (address == receiveAddress(set, kOtnTraceData))
            return at(s.trace, written(kOtnTraceAddress) | static_cast<uint32_t>(written(kOtnTraceAddress + 1)) << 8);
        if (address == receiveAddress(set, kOtnFtflData))
            return at(s.ftfl, written(kOtnFtflAddress));
    }
    // False leaves the address to the caller; an inactive set ends here even for its data
    // registers.
    return false;
}

namespace {

bool fits(uint32_t offset, size_t count, size_t size)
{
    // Comparing with size - offset avoids a sum that could wrap, and the first test keeps the
    // difference from going below zero. For size 56 and offset 50, a count of 6 fits and 7 does
    // not.
    return offset <= size && count <= size - offset;
}

}  // namespace

// Const, with sets_ mutable, so that the const readers can switch a set on as well. Nothing
// switches it off again.
COtnMemories::CSet* COtnMemories::Activate(int set) const
{
    if (set < 0 || set >= 2)
        return nullptr;
    sets_[set].active = true;
    return &sets_[set];
}

bool COtnMemories::SetOverhead(int set, uint32_t index, const std::vector<uint8_t>& bytes)
{
    CSet* s = Activate(set);
    if (s == nullptr || !fits(index, bytes.size(), kOtnOhMemory))
        return false;
    std::copy(bytes.begin(), bytes.end(), s->overhead.begin() + index);
    return true;
}

bool COtnMemories::Overhead(int set, uint32_t index, uint8_t* value) const
{
    const CSet* s = Activate(set);
    if (s == nullptr || !fits(index, 1, kOtnOhMemory))
        return false;
    *value = s->overhead[index];
    return true;
}

bool COtnMemories::SetTrace(int set, uint32_t level, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    CSet* s = Activate(set);
    if (s == nullptr || level >= kOtnTraceLevels || !fits(offset, bytes.size(), kOtnTraceBytes))
        return false;
    // The levels are interleaved, so a trace is not one run and cannot be copied as a block:
    // offset 3 of level 2 is at 8 * 3 + 2 = 26.
    for (size_t b = 0; b < bytes.size(); ++b)
        s->trace[kOtnTraceLevels * (offset + b) + level] = bytes[b];
    return true;
}

bool COtnMemories::Trace(int set, uint32_t level, std::vector<uint8_t>* bytes) const
{
    const CSet* s = Activate(set);
    if (s == nullptr || level >= kOtnTraceLevels)
        return false;
    // What the caller's vector held is replaced; on success it has exactly 64 bytes.
    bytes->clear();
    for (uint32_t b = 0; b < kOtnTraceBytes; ++b)
        bytes->push_back(s->trace[kOtnTraceLevels * b + level]);
    return true;
}

bool COtnMemories::SetTraceMemory(int set, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    CSet* s = Activate(set);
    if (s == nullptr || !fits(offset, bytes.size(), kOtnTraceMemory))
        return false;
    // Copied as it lies in memory, across levels: eight bytes from offset 0 set the first byte of
    // all eight traces.
    std::copy(bytes.begin(), bytes.end(), s->trace.begin() + offset);
    return true;
}

bool COtnMemories::SetFtfl(int set, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    CSet* s = Activate(set);
    if (s == nullptr || !fits(offset, bytes.size(), kOtnFtflMemory))
        return false;
    std::copy(bytes.begin(), bytes.end(), s->ftfl.begin() + offset);
    return true;
}

bool COtnMemories::Ftfl(int set, uint32_t offset, uint8_t* value) const
{
    const CSet* s = Activate(set);
    // A count of 1 makes 255 the last offset that passes.
    if (s == nullptr || !fits(offset, 1, kOtnFtflMemory))
        return false;
    *value = s->ftfl[offset];
    return true;
}

}  // namespace usbsim
