#pragma once
// A scripted change of read-plane bytes that the module applies on every
// hardware tick: counters that count, flags that toggle or follow a list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace usbsim {

struct CTickChange {
    enum class EKind {
        Add,       // value += operand, modulo the counter's width (counterMask)
        Xor,       // value ^= operand
        Sequence,  // one value of the list per tick, then the last one stays
        Cycle,     // one value of the list per tick, over and over
    };
    EKind kind = EKind::Add;
    uint32_t address = 0;
    uint8_t width = 1;  // bytes, 1, 2 or 4, little-endian in the plane
    uint32_t operand = 0;
    std::vector<uint32_t> values;
    size_t next = 0;  // next list entry for Sequence and Cycle
    // Add and Xor: the ticks still to run; 0 runs for good.
    uint32_t ticksLeft = 0;
};

// Checks width, address range and that values fit the width.
bool validTickChange(const CTickChange& change, std::string* why);

// Applies one tick to the plane (0x10000 bytes). Returns false when a
// sequence has given its last value, or a counted add or xor its last
// tick, and can be dropped.
bool applyTickChange(CTickChange& change, uint8_t* plane);

// "add 0x4010 2 1", "add 0x4010 2 0xA (ticks 5)", "seq 0x4020 1 0x00 0x01 (next 1)", ...
std::string describeTickChange(const CTickChange& change);

}  // namespace usbsim
