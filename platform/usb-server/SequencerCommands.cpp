// The pointer sequencers of an area set: where each one is, its program RAM
// and the pointer actions it ran.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

#include <cstdio>

namespace usbsim {

namespace {

// Eleven characters are just enough: the prefix, eight digits and the terminating zero.
std::string hex32(uint32_t v)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", v);
    return text;
}

// Has no default case, so a compiler that checks enum switches can point out a new action; the
// final return covers a value outside the enum.
const char* actionName(ESequencerAction action)
{
    switch (action) {
    case ESequencerAction::Inc: return "INC";
    case ESequencerAction::Dec: return "DEC";
    case ESequencerAction::Ndf: return "NDF";
    }
    return "?";
}

// Prints one data line per word, address first. COUNT is 1 when left out.
std::string ram(CControlCall& call, ESequencer sequencer)
{
    const auto& w = call.Words();
    uint32_t address = 0, count = 1;
    if (call.Argc() < 4 || call.Argc() > 5 || !parseNumber(w[4], kSequencerWords - 1, &address) ||
        (call.Argc() == 5 && !parseNumber(w[5], kSequencerWords, &count)))
        return call.Usage(", ADDR 0.." + std::to_string(kSequencerWords - 1));
    std::vector<uint32_t> words;
    // Address and count are each within range by now but may not fit together: the last address
    // with COUNT 2 gets this far and is refused by Ram.
    if (!call.Module().WithSequencers(
            [&](CSequencerModel& m) { return m.Ram(call.Set(), sequencer, address, count, &words); }))
        return call.Fail("beyond the " + std::to_string(kSequencerWords) + " words");
    for (size_t k = 0; k < words.size(); ++k)
        call.Data(std::to_string(address + k) + " " + hex32(words[k]));
    return call.Ok();
}

// Lists the logged actions from index FROM and closes with the total. The log has a size limit and
// the total does not, so the total can exceed the last index listed plus one.
std::string actions(CControlCall& call, ESequencer sequencer)
{
    const auto& w = call.Words();
    uint32_t from = 0;
    if (call.Argc() > 4 || (call.Argc() == 4 && !parseNumber(w[4], 0xFFFFFFFFu, &from)))
        return call.Usage();
    uint64_t total = 0;
    const std::vector<CSequencerAction> list = call.Module().WithSequencers(
        [&](CSequencerModel& m) { return m.Actions(call.Set(), sequencer, from, &total); });
    // Numbering starts at FROM, so a caller can ask again from the index after the last one it
    // saw. A reset through the address register empties the log and starts the indexes over.
    uint64_t index = from;
    for (const CSequencerAction& a : list) {
        std::string line = std::to_string(index++) + " " + std::to_string(a.step) + " " + actionName(a.action);
        // Only an NDF carries a pointer value; the other actions are logged with 0, which is left
        // out.
        if (a.action == ESequencerAction::Ndf)
            line += " " + std::to_string(a.value);
        call.Data(line);
    }
    return call.Ok(std::to_string(total));
}

}  // namespace

std::string seqCommand(CControlCall& call)
{
    const auto& w = call.Words();
    ESequencer sequencer;
    if (call.Argc() < 2 || !CSequencerModel::ByName(w[2], &sequencer))
        return call.Usage();
    // With only the set and the name, the answer is the program counter, the reset bit as 1 or 0,
    // and the steps run.
    if (call.Argc() == 2) {
        const CSequencerState s =
            call.Module().WithSequencers([&](CSequencerModel& m) { return m.State(call.Set(), sequencer); });
        return call.Ok(std::to_string(s.pc) + " " + (s.reset ? "1" : "0") + " " + std::to_string(s.steps));
    }
    if (w[3] == "ram")
        return ram(call, sequencer);
    if (w[3] == "actions")
        return actions(call, sequencer);
    return call.Usage();
}

}  // namespace usbsim
