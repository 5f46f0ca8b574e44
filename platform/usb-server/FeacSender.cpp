/*
 * Latches the two code words and the mode when bit 0 of the control register rises, and keeps the
 * words until the next rise; clearing the bit only turns the mode off.
 */
#include "platform/usb-server/FeacSender.h"

#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

namespace {

uint16_t Word(const uint8_t* writePlane, uint16_t address)
{
    return static_cast<uint16_t>(writePlane[address] | writePlane[static_cast<uint16_t>(address + 1)] << 8);
}

}  // namespace

void CFeacSender::Written(uint16_t address, uint8_t value, const uint8_t* writePlane)
{
    for (int set = 0; set < 2; ++set) {
        if (address != transmitAddress(set, kFeacRegister))
            continue;
        CFeacSend& send = sends_[set];
        const bool on = (value & 0x01) != 0;
        // Later word writes leave a running send as it is, and so does a change of bit 1 while bit
        // 0 stays set.
        if (on && !on_[set]) {
            send.mode = (value & 0x02) ? EFeacMode::Continuous : EFeacMode::Single;
            send.word1 = Word(writePlane, transmitAddress(set, kFeacWord1));
            send.word2 = Word(writePlane, transmitAddress(set, kFeacWord2));
            ++send.starts;
        } else if (!on) {
            send.mode = EFeacMode::Off;
        }
        on_[set] = on;
    }
}

CFeacSend CFeacSender::Send(int set) const
{
    return sends_[set ? 1 : 0];
}

}  // namespace usbsim
