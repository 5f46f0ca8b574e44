#pragma once
// The DS3 transmitter's FEAC sender, for each of the two area sets: its
// register (transmit offset 0xDB2, bit 0 sending on, bit 1 continuous) and
// the two 16-bit code words (0xDB3, 0xDB5). Each rise of bit 0, also
// within one batch, starts a fresh send of the words the registers then
// hold: in continuous mode the first word, repeated while bit 0 stays set;
// in single mode the first word, then the second, once. It keeps what the
// line would carry, not what the engine meant. Not thread-safe: the module
// model calls it under its lock.

#include <array>
#include <cstdint>

namespace usbsim {

constexpr uint16_t kFeacRegister = 0xDB2;
constexpr uint16_t kFeacWord1 = 0xDB3;
constexpr uint16_t kFeacWord2 = 0xDB5;

enum class EFeacMode : uint8_t { Off, Continuous, Single };

struct CFeacSend {
    EFeacMode mode = EFeacMode::Off;
    uint16_t word1 = 0;
    uint16_t word2 = 0;
    uint32_t starts = 0;  // fresh starts since the program began
};

class CFeacSender {
public:
    // The wire side: any write, after it reached the write plane.
    void Written(uint16_t address, uint8_t value, const uint8_t* writePlane);
    // What set 0 or 1 sends now.
    CFeacSend Send(int set) const;

private:
    std::array<CFeacSend, 2> sends_{};
    std::array<bool, 2> on_{};
};

}  // namespace usbsim
