#pragma once
// The E1 receiver's timeslot memory, for each of the two area sets: the 32
// bytes of the received frame's timeslots. A read of the data register
// answers the byte whose index was last written to the 16-bit address
// register; an index beyond the 32 bytes reads 0. As with the other
// memories, a set's memory answers only once a test has set it up; until
// then the data register is a plain read-plane byte. Not thread-safe: the
// module model calls it under its lock.

#include <array>
#include <cstdint>
#include <vector>

namespace usbsim {

constexpr uint32_t kE1Timeslots = 32;

class CE1TsMemory {
public:
    // The wire side: true when address is a set-up data register (then *value).
    bool Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const;

    // The test side: bytes from timeslot offset on; out of range returns
    // false and changes nothing.
    bool Set(int set, uint32_t offset, const std::vector<uint8_t>& bytes);

private:
    struct CSet {
        bool active = false;
        std::array<uint8_t, kE1Timeslots> bytes{};
    };
    std::array<CSet, 2> sets_;
};

}  // namespace usbsim
