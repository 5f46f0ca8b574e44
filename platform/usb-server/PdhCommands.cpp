// The PDH blocks of an area set: the E1 timeslot memory, and what the DS3
// FEAC sender sends.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

std::string pdhCommand(CControlCall& call)
{
    const auto& w = call.Words();
    uint32_t offset = 0;
    std::vector<uint8_t> bytes;
    std::string bad;
    if (call.Argc() < 4 || w[2] != "e1ts" || !parseNumber(w[3], kE1Timeslots - 1, &offset) ||
        !parseBytes(w, 4, &bytes, &bad))
        return call.Usage(", OFFSET 0..31, within the 32 bytes");
    const int s = call.Set();
    if (!call.Module().WithE1Ts([&](CE1TsMemory& m) { return m.Set(s, offset, bytes); }))
        return call.Usage(", OFFSET 0..31, within the 32 bytes");
    return call.Ok();
}

std::string feacCommand(CControlCall& call)
{
    if (call.Argc() != 1)
        return call.Usage();
    const CFeacSend send = call.Module().Feac(call.Set());
    std::string what;
    switch (send.mode) {
    case EFeacMode::Off: what = "off"; break;
    case EFeacMode::Continuous: what = "cont " + hex16(send.word1); break;
    case EFeacMode::Single: what = "single " + hex16(send.word1) + " " + hex16(send.word2); break;
    }
    return call.Ok(what + " " + std::to_string(send.starts));
}

}  // namespace usbsim
