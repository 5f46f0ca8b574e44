#pragma once
// The E-carrier transmit engine (ETxTestSupport.h) with the receivers down
// to DS1 and the DS3, DS2 and DS1 transmit halves built as the engine builds
// them, over a USB server stand-in with its clock frozen, every instance's
// parameters reset as the bring-up resets them. Passes run by hand;
// transactions run on instance 0.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/blocks/ecarrier/tests/support/ETxTestSupport.h"

namespace ds1txtest {

// Transmit-area addresses of instance 0 in the stand-in.
constexpr uint16_t kIdle = 0xD43;       // idle memory, 16 cells
constexpr uint16_t kFramReg = 0xD44;    // bits 0-1 framing, 2-3 error, 5 yellow, 6 56k
constexpr uint16_t kDataLink = 0xD45;   // data-link memory, 32 cells
constexpr uint16_t kTs = 0xD46;         // timeslot switches, 25 cells
constexpr uint16_t kLoopback = 0xD49;   // bits 0-1 loop, 2 56k overwrite
constexpr uint16_t kAbcd = 0xD4A;       // signalling memory, 96 cells
constexpr uint16_t k6MInj = 0xD90;      // bit 5 DS1 multiplexer
constexpr uint16_t k6MConfig = 0xD91;   // bits 0-1 DS1 number
constexpr uint16_t k45MConfig = 0xDB1;  // bits 3-5 DS2 number

class CDs1TxEngine : public etxtest::CETxEngine {
public:
    explicit CDs1TxEngine(int instances = 1);

    // The DS1 on the transmit line with its framing.
    bool Ds1Line(int32_t framing);
    // The writes at an address from the mark on with the milliseconds of
    // their batch.
    std::vector<std::pair<double, int>> TimedBytes(uint64_t mark, uint16_t address);
};

// "1" where the word's bit is set, for count cells (bit k of cell k).
std::string CellsOf(uint64_t word, int count);

}  // namespace ds1txtest
