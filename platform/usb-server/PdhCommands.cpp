// The PDH blocks of an area set: the E1 and DS1 timeslot memories, the
// pattern the DS1 in-band detectors see, and what the DS3 FEAC sender sends.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

std::string pdhCommand(CControlCall& call)
{
    // Words() holds the command name first and the arguments after it, so w[3] exists only once
    // Argc() is at least 3. The tests below check Argc() first.
    const auto& w = call.Words();
    uint32_t offset = 0;
    std::vector<uint8_t> bytes;
    std::string bad;
    const bool ds1 = call.Argc() >= 3 && w[2] == "ds1ts";
    const uint32_t count = ds1 ? kDs1Timeslots : kE1Timeslots;
    const std::string limits = ds1 ? ", OFFSET 0..23, within the 24 bytes" : ", OFFSET 0..31, within the 32 bytes";
    // Only the first offset is bounded here. For "ds1ts", offset 20 with six bytes parses, since
    // 20 is at most 23, yet the run would end at 25; the length is left to the setter, whose false
    // brings the same usage text.
    if (call.Argc() < 4 || (w[2] != "e1ts" && !ds1) || !parseNumber(w[3], count - 1, &offset) ||
        !parseBytes(w, 4, &bytes, &bad))
        return call.Usage(limits);
    const int s = call.Set();
    const bool set = ds1 ? call.Module().WithDs1([&](CDs1Receiver& m) { return m.SetTimeslots(s, offset, bytes); })
                         : call.Module().WithE1Ts([&](CE1TsMemory& m) { return m.Set(s, offset, bytes); });
    if (!set)
        return call.Usage(limits);
    return call.Ok();
}

std::string ds1Command(CControlCall& call)
{
    const auto& w = call.Words();
    if (call.Argc() != 3 || w[2] != "inband")
        return call.Usage(", BITS 0 and 1 (at most 128) or none");
    // The word "none" becomes an empty pattern, so an argument that is itself empty has to be told
    // apart by looking at w[3] again before SetInband is called.
    const std::string pattern = w[3] == "none" ? std::string() : w[3];
    const int s = call.Set();
    if (pattern.empty() && w[3] != "none")
        return call.Usage(", BITS 0 and 1 (at most 128) or none");
    if (!call.Module().WithDs1([&](CDs1Receiver& m) { return m.SetInband(s, pattern); }))
        return call.Usage(", BITS 0 and 1 (at most 128) or none");
    return call.Ok();
}

std::string feacCommand(CControlCall& call)
{
    if (call.Argc() != 1)
        return call.Usage();
    // Works on a copy of the sender's state, so the mode, words and start count in the answer
    // belong together. Off shows no word, continuous one and single both; the start count is last
    // in each form.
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
