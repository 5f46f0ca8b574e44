#pragma once
// TCP port of the USB server, chosen from the module's resource location
// exactly as the engine's client chooses it, so both ends meet.

#include <cstdint>
#include <string>

namespace usbsim {

constexpr uint16_t kDefaultUsbServerPort = 9040;

// 9040 unless the text is exactly 5 characters, the first L/R and the
// third A/B/C (any case): then 9041..9046 for LA, RA, LB, RB, LC, RC.
uint16_t usbServerPortForResloc(const std::string& resloc);

}  // namespace usbsim
