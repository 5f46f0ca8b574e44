// Plain registers of an area set that the module counts or measures, by
// name: the VCXO counter, the jitter receivers' peaks and the equaliser's
// input level.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

// Argc() counts the set but not the command word, so the first argument after the set is
// Words()[2] and is there once Argc() is 2. Without it the answer is the 4-byte count, a space and
// the rate; with it the rate is set and the count register is not written here.
std::string vcxoCommand(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const int s = call.Set();
    uint32_t n = 0;
    if (call.Argc() == 1)
        return call.Ok(std::to_string(readValue(m, transmitAddress(s, kVcxoCount), 4)) + " " +
                       std::to_string(m.VcxoRate(s)));
    if (call.Argc() == 2 && parseNumber(call.Words()[2], 0xFFFFFFFFu, &n)) {
        m.SetVcxoRate(s, n);
        return call.Ok();
    }
    return call.Usage();
}

std::string eqlevelCommand(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const uint16_t address = receiveAddress(call.Set(), kEqLevel);
    uint32_t n = 0;
    if (call.Argc() == 1)
        return call.Ok(std::to_string(readValue(m, address, 2)));
    // The limit is the largest value that fits the 2-byte register.
    if (call.Argc() == 2 && parseNumber(call.Words()[2], 0xFFFF, &n)) {
        writeValue(m, address, 2, n);
        return call.Ok();
    }
    return call.Usage(", LEVEL up to 0xFFFF");
}

std::string jitterCommand(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    // The argc test comes first so that w[2] is read only when it exists. Just two lengths pass:
    // the kind alone reads, the kind with all kJitterPeaks values writes.
    if (argc < 2 || (w[2] != "pdh" && w[2] != "sdh") || (argc != 2 && argc != 2 + kJitterPeaks))
        return call.Usage(", each up to 0xFFFFFF");
    const uint16_t base = receiveAddress(call.Set(), w[2] == "pdh" ? kPdhJitterPeaks : kSdhJitterPeaks);
    if (argc == 2) {
        std::string values;
        // The stride is also the width of a peak, so the peaks lie back to back from base on.
        for (int k = 0; k < kJitterPeaks; ++k)
            values += (k ? " " : "") + std::to_string(readValue(m, base + k * kJitterPeakStride, kJitterPeakStride));
        return call.Ok(values);
    }
    uint32_t peaks[kJitterPeaks];
    // All values are parsed before the first is written, so one bad value leaves every peak as it
    // was.
    for (int k = 0; k < kJitterPeaks; ++k) {
        if (!parseNumber(w[3 + k], 0xFFFFFF, &peaks[k]))
            return call.Usage(", each up to 0xFFFFFF");
    }
    for (int k = 0; k < kJitterPeaks; ++k)
        writeValue(m, base + k * kJitterPeakStride, kJitterPeakStride, peaks[k]);
    return call.Ok();
}

}  // namespace usbsim
