#pragma once
// The transmitter's two error-rate generators, for each of the two area
// sets: what the engine programmed (N and D, source, burst length, rate
// mode, in the write plane) and the error-in-progress register each reads
// back at its N address (0x110, 0x140). Each rise of the burst-start bit
// (bit 0 of 0x119 or 0x149) counts a start and makes the register read 1
// for the generator's busy ticks, or, held, until the burst is cleared; a
// clear ends it at once. Not thread-safe: the module model calls it under
// its lock.

#include <array>
#include <cstdint>

namespace usbsim {

constexpr uint16_t kErrGenBases[2] = {0x110, 0x140};  // transmit area: N, read: in progress
constexpr uint16_t kErrGenD = 4;
constexpr uint16_t kErrGenSource = 8;
constexpr uint16_t kErrGenControl = 9;  // bit 0 burst start, bit 1 rate mode
constexpr uint16_t kErrGenLength = 10;  // 16 bits

struct CErrorGenerator {
    uint32_t n = 0;
    uint32_t d = 0;
    uint8_t source = 0;
    uint16_t length = 0;
    bool rateMode = false;
    uint32_t starts = 0;  // bursts started since the program began
    bool busy = false;
};

class CErrorGenerators {
public:
    // The wire side: any write, after it reached the write plane. The set
    // whose first generator this write started a burst on, else -1.
    int Written(uint16_t address, uint8_t value);
    // The error-in-progress register of a busy generator; false elsewhere.
    bool Read(uint16_t address, uint8_t* value) const;
    void Tick();

    // How long a burst keeps generator 0 or 1 of a set busy: ticks, or
    // until cleared with hold. A held burst then counts the ticks from now.
    void SetBusy(int set, int generator, uint32_t ticks, bool hold);
    // What it holds now, read from the write plane.
    CErrorGenerator Generator(int set, int generator, const uint8_t* writePlane) const;

private:
    struct CState {
        uint32_t ticks = 1;
        bool hold = false;
        uint32_t left = 0;
        bool started = false;  // the burst-start bit as last written
        bool busy = false;
        uint32_t starts = 0;
    };
    std::array<std::array<CState, 2>, 2> states_{};
};

}  // namespace usbsim
