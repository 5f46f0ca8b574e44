#pragma once
// The DS1 receiver of the two area sets: its timeslot memory and its two
// in-band loop-code detectors. A read of the data register answers the
// timeslot byte whose index was last written to the address register (24
// bytes; a higher index reads 0), once a test has set the memory up; until
// then the data register is a plain read-plane byte. A test can say which
// repeating bit pattern the line carries; while it does, on each tick a
// detector's status bit reads 1 while that pattern repeats its programmed
// code (cells length - 1 down to 0, the first bit first), else 0. Set back
// to none, the bits clear once and are the loop cable's again. Not
// thread-safe: the module model calls it under its lock.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace usbsim {

class CCellRegisters;

constexpr uint32_t kDs1Timeslots = 24;

// Whether a line repeating the pattern line repeats code at some phase
// (both strings of '0' and '1'); never for an empty one.
bool repeatsCode(const std::string& line, const std::string& code);
// A loop-code detector's code, the first bit first: cells length - 1 down
// to 0 of its register; empty if the register keeps no cells.
std::string detectorCode(const CCellRegisters& cells, uint16_t address, int length);

class CDs1Receiver {
public:
    // The wire side: true when address is a set-up data register (then *value).
    bool Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const;
    // The tick: the detectors' bits of each set's status register in the
    // read plane while a pattern is set; its other bits stay.
    void Tick(const uint8_t* writePlane, const CCellRegisters& cells, uint8_t* readPlane);

    // The test side: bytes from timeslot offset on; out of range returns
    // false and changes nothing.
    bool SetTimeslots(int set, uint32_t offset, const std::vector<uint8_t>& bytes);
    // A pattern of '0' and '1' (1 to 128 bits), or empty for none.
    bool SetInband(int set, const std::string& pattern);

private:
    struct CSet {
        bool active = false;
        std::array<uint8_t, kDs1Timeslots> bytes{};
        std::string inband;
        bool handSet = false;  // the test's pattern, not the cable's, drives the bits
    };
    std::array<CSet, 2> sets_;
};

}  // namespace usbsim
