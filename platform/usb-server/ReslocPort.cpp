/*
 * Maps the side and slot letters of a location to a port, leaving at the default port on the first
 * part that does not fit.
 */
#include "platform/usb-server/ReslocPort.h"

namespace usbsim {

uint16_t usbServerPortForResloc(const std::string& resloc)
{
    if (resloc.size() != 5)
        return kDefaultUsbServerPort;
    int side;
    switch (resloc[0]) {
    case 'L':
    case 'l': side = 0; break;
    case 'R':
    case 'r': side = 1; break;
    default: return kDefaultUsbServerPort;
    }
    int slot;
    switch (resloc[2]) {
    case 'A':
    case 'a': slot = 0; break;
    case 'B':
    case 'b': slot = 1; break;
    case 'C':
    case 'c': slot = 2; break;
    default: return kDefaultUsbServerPort;
    }
    // Sides alternate within a slot: 'R' and 'B' give 9040 + 1 + 1 * 2 + 1 = 9044.
    return static_cast<uint16_t>(kDefaultUsbServerPort + 1 + slot * 2 + side);
}

}  // namespace usbsim
