// The hardware tick: its clock, whole ticks at once, and the scripted
// changes each tick applies.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

namespace {

std::string ticks(const CControlCall& call)
{
    const std::array<uint8_t, 2> t = call.Module().TickValues();
    return hexByte(t[0]) + " " + hexByte(t[1]);
}

// [N] after step or skip: how many ticks, 1 by default.
bool parseTickCount(const CControlCall& call, uint32_t* n)
{
    *n = 1;
    const size_t argc = call.Argc();
    return argc == 0 || (argc == 1 && parseNumber(call.Words()[1], kMaxTicksAtOnce, n) && *n != 0);
}

}  // namespace

std::string tickCommand(CControlCall& call)
{
    return call.Ok(ticks(call));
}

std::string freezeCommand(CControlCall& call)
{
    call.Server().Freeze();
    return call.Ok();
}

std::string runCommand(CControlCall& call)
{
    call.Server().Resume();
    return call.Ok();
}

std::string stepCommand(CControlCall& call)
{
    uint32_t n = 0;
    if (!parseTickCount(call, &n))
        return call.Usage(", N from 1 to 1000000");
    call.Server().Step(n);
    return call.Ok(ticks(call));
}

std::string skipCommand(CControlCall& call)
{
    uint32_t n = 0;
    if (!parseTickCount(call, &n))
        return call.Usage(", N from 1 to 1000000");
    call.Server().Skip(n);
    return call.Ok(ticks(call));
}

std::string scriptCommand(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const std::string sub = argc ? w[1] : "";
    if (sub == "list" && argc == 1) {
        const auto changes = m.TickChanges();
        for (const CTickChange& c : changes)
            call.Data(describeTickChange(c));
        return call.Ok(std::to_string(changes.size()));
    }
    if (sub == "clear" && argc == 1) {
        m.ClearTickChanges();
        return call.Ok();
    }
    CTickChange c;
    bool list;
    if (sub == "add" || sub == "xor") {
        c.kind = sub == "add" ? CTickChange::EKind::Add : CTickChange::EKind::Xor;
        list = false;
    } else if (sub == "seq" || sub == "cycle") {
        c.kind = sub == "seq" ? CTickChange::EKind::Sequence : CTickChange::EKind::Cycle;
        list = true;
    } else {
        return call.Usage();
    }
    uint32_t width;
    if (argc < 4 || (!list && argc > 5) || !parseNumber(w[2], kRegisterSpace - 1, &c.address) ||
        !parseNumber(w[3], 4, &width))
        return call.Fail("usage: script " + sub + " ADDR WIDTH VALUE" + (list ? "..." : " [TICKS]"));
    c.width = static_cast<uint8_t>(width);
    // A counted add or xor (a burst of errors) ends after TICKS ticks.
    if (!list && argc == 5 && (!parseNumber(w[5], 0xFFFFFFFFu, &c.ticksLeft) || c.ticksLeft == 0))
        return call.Fail("TICKS must be a number from 1: " + w[5]);
    const size_t values = list ? w.size() : 5;
    for (size_t i = 4; i < values; ++i) {
        uint32_t v;
        if (!parseNumber(w[i], 0xFFFFFFFFu, &v))
            return call.Fail("not a number: " + w[i]);
        if (list)
            c.values.push_back(v);
        else
            c.operand = v;
    }
    std::string why;
    if (!m.AddTickChange(c, &why))
        return call.Fail(why);
    return call.Ok();
}

}  // namespace usbsim
