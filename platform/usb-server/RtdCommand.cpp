// The round-trip-delay counters of an area set: what the first or second
// pair answers after each marker, or that no marker returns.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

std::string rtdCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const std::string limits = ", COUNT 0..4294967295, TICKS 0.." + std::to_string(kMaxTicksAtOnce);
    if (argc < 3 || argc > 4 || (w[2] != "first" && w[2] != "second"))
        return call.Usage(limits);
    const int pair = w[2] == "first" ? 0 : 1;
    if (argc == 3 && w[3] == "none") {
        call.Module().SetRtd(call.Set(), pair, false, 0, 0);
        return call.Ok();
    }
    uint32_t count = 0, ticks = 1;
    if (!parseNumber(w[3], 0xFFFFFFFFu, &count) || (argc == 4 && !parseNumber(w[4], kMaxTicksAtOnce, &ticks)))
        return call.Usage(limits);
    call.Module().SetRtd(call.Set(), pair, true, count, ticks);
    return call.Ok();
}

}  // namespace usbsim
