// The error-rate generators of an area set: what generator 1 (errors but
// the line codes) or 2 (line codes) was programmed with, and how long a
// burst keeps its error-in-progress register at 1.

#include <cstdio>

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

namespace {

std::string hex32(uint32_t v)
{
    char b[12];
    std::snprintf(b, sizeof b, "0x%08X", v);
    return b;
}

}  // namespace

std::string errgenCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const std::string limits = ", TICKS 0.." + std::to_string(kMaxTicksAtOnce);
    if (call.Argc() < 2 || (w[2] != "1" && w[2] != "2"))
        return call.Usage(limits);
    const int generator = w[2] == "1" ? 0 : 1;
    const int set = call.Set();
    if (call.Argc() == 2) {
        const CErrorGenerator g = call.Module().ErrorGenerator(set, generator);
        return call.Ok("n=" + hex32(g.n) + " d=" + hex32(g.d) + " source=" + std::to_string(g.source) +
                       " length=" + std::to_string(g.length) + " rate=" + (g.rateMode ? "1" : "0") +
                       " starts=" + std::to_string(g.starts));
    }
    if (w[3] != "busy" || call.Argc() > 4)
        return call.Usage(limits);
    uint32_t ticks = 1;
    const bool hold = call.Argc() == 4 && w[4] == "hold";
    if (call.Argc() == 4 && !hold && !parseNumber(w[4], kMaxTicksAtOnce, &ticks))
        return call.Usage(limits);
    call.Module().SetErrorBusy(set, generator, ticks, hold);
    return call.Ok();
}

}  // namespace usbsim
