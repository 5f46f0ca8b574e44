/*
 * Answers a data-register read from a set's byte array once Set has marked it active, taking the
 * index from the write plane at the moment of the read. The loop model calls Set too, with the
 * same effect as a test's call.
 */
#include "platform/usb-server/E1TsMemory.h"

#include "platform/usb-server/ModuleRegisters.h"

#include <algorithm>

namespace usbsim {

bool CE1TsMemory::Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const
{
    for (int set = 0; set < 2; ++set) {
        const CSet& s = sets_[set];
        if (!s.active || address != receiveAddress(set, kE1TsData))
            continue;
        const uint16_t at = receiveAddress(set, kE1TsAddress);
        const uint32_t index = writePlane[at] | static_cast<uint32_t>(writePlane[at + 1]) << 8;
        *value = index < kE1Timeslots ? s.bytes[index] : 0;
        return true;
    }
    return false;
}

bool CE1TsMemory::Set(int set, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    // Offset 32 with no bytes passes and still activates the set.
    if (set < 0 || set >= 2 || offset > kE1Timeslots || bytes.size() > kE1Timeslots - offset)
        return false;
    CSet& s = sets_[set];
    s.active = true;
    std::copy(bytes.begin(), bytes.end(), s.bytes.begin() + offset);
    return true;
}

}  // namespace usbsim
