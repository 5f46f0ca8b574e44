#pragma once
// The module's addressed bit-array registers: each write sets one cell, the
// low seven bits of the byte selecting it and bit 7 giving its state. The
// register itself keeps only the last byte, so the cells are kept here, as
// the writes left them (all off at first). Not thread-safe: the module model
// calls it under its lock.

#include <array>
#include <bitset>
#include <cstdint>

namespace usbsim {

constexpr uint32_t kCells = 128;
// Registers of this kind over both sets.
constexpr int kCellRegisterCount = 2 * 14;

class CCellRegisters {
public:
    // Registers of this kind, in each set: the E1 and DS1 receive timeslot
    // selections, the DS1 in-band loop-up and loop-down patterns, the E1
    // transmitter's NFAS bit, ABCD, idle pattern and timeslot switch memories,
    // the DS1 transmitter's idle, data-link, timeslot and ABCD memories, and
    // the user word of the pattern generator and analyser.
    static bool IsCellRegister(uint16_t address);

    // The wire side: any write.
    void Written(uint16_t address, uint8_t value);
    // Cell state; false for an address that is no such register.
    bool Cells(uint16_t address, std::bitset<kCells>* cells) const;

private:
    static int Index(uint16_t address);  // -1: none

    std::array<std::bitset<kCells>, kCellRegisterCount> cells_{};
};

}  // namespace usbsim
