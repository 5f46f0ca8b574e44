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
        auto written = [&](uint16_t offset) { return writePlane[receiveAddress(set, offset)]; };
        auto at = [&](const std::vector<uint8_t>& memory, uint32_t index) {
            *value = index < memory.size() ? memory[index] : 0;
            return true;
        };
        if (address == receiveAddress(set, kOtnOhData))
            return at(s.overhead, written(kOtnOhAddress));
        if (address == receiveAddress(set, kOtnTraceData))
            return at(s.trace, written(kOtnTraceAddress) | static_cast<uint32_t>(written(kOtnTraceAddress + 1)) << 8);
        if (address == receiveAddress(set, kOtnFtflData))
            return at(s.ftfl, written(kOtnFtflAddress));
    }
    return false;
}

namespace {

bool fits(int set, uint32_t offset, size_t count, size_t size)
{
    return set >= 0 && set < 2 && offset <= size && count <= size - offset;
}

}  // namespace

bool COtnMemories::SetOverhead(int set, uint32_t index, const std::vector<uint8_t>& bytes)
{
    if (!fits(set, index, bytes.size(), kOtnOhMemory))
        return false;
    std::copy(bytes.begin(), bytes.end(), sets_[set].overhead.begin() + index);
    return true;
}

bool COtnMemories::Overhead(int set, uint32_t index, uint8_t* value) const
{
    if (!fits(set, index, 1, kOtnOhMemory))
        return false;
    *value = sets_[set].overhead[index];
    return true;
}

bool COtnMemories::SetTrace(int set, uint32_t level, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    if (level >= kOtnTraceLevels || !fits(set, offset, bytes.size(), kOtnTraceBytes))
        return false;
    for (size_t b = 0; b < bytes.size(); ++b)
        sets_[set].trace[kOtnTraceLevels * (offset + b) + level] = bytes[b];
    return true;
}

bool COtnMemories::Trace(int set, uint32_t level, std::vector<uint8_t>* bytes) const
{
    if (level >= kOtnTraceLevels || !fits(set, 0, 0, 0))
        return false;
    bytes->clear();
    for (uint32_t b = 0; b < kOtnTraceBytes; ++b)
        bytes->push_back(sets_[set].trace[kOtnTraceLevels * b + level]);
    return true;
}

bool COtnMemories::SetFtfl(int set, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    if (!fits(set, offset, bytes.size(), kOtnFtflMemory))
        return false;
    std::copy(bytes.begin(), bytes.end(), sets_[set].ftfl.begin() + offset);
    return true;
}

bool COtnMemories::Ftfl(int set, uint32_t offset, uint8_t* value) const
{
    if (!fits(set, offset, 1, kOtnFtflMemory))
        return false;
    *value = sets_[set].ftfl[offset];
    return true;
}

}  // namespace usbsim
