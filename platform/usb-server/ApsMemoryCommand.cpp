// The APS sensor memory of an area set: its current address and the
// defects the module is still to write.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

namespace {

// The most milliseconds a defect waits or lasts: a day.
constexpr uint32_t kMaxDefectMs = 86400000;

}  // namespace

std::string apsmemCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    const std::string limits = ", ADDRESS 0.." + std::to_string(kApsMemoryEntries - 1) +
                               ", AFTER and LENGTH ms up to " + std::to_string(kMaxDefectMs) + ", LENGTH at least 1";
    uint32_t a = 0, n = 0;
    auto with = [&](auto&& op) { return call.Module().WithApsMemory(op); };

    if (argc == 3 && w[2] == "address" && parseNumber(w[3], kApsMemoryEntries - 1, &a)) {
        with([&](CApsMemory& m) { return m.SetAddress(s, a); });
        return call.Ok();
    }
    if (argc == 4 && w[2] == "defect" && parseNumber(w[3], kMaxDefectMs, &a) && parseNumber(w[4], kMaxDefectMs, &n) &&
        n > 0) {
        with([&](CApsMemory& m) { return m.AddDefect(s, CApsDefect{a, n}); });
        return call.Ok();
    }
    if (argc != 1)
        return call.Usage(limits);
    uint16_t address = 0;
    std::vector<CApsDefect> defects;
    with([&](CApsMemory& m) { return m.State(s, &address, &defects); });
    std::string values = std::to_string(address);
    for (const CApsDefect& d : defects)
        values += " " + std::to_string(d.after) + " " + std::to_string(d.length);
    return call.Ok(values);
}

}  // namespace usbsim
