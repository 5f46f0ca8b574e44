// The section receiver of an area set: its overhead capture memories and
// the K1/K2 event ring.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

std::string sohCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const int s = call.Set();
    const std::string sub = call.Argc() >= 2 ? w[2] : "";
    ESohMemory memory;
    uint32_t a = 0;
    std::vector<uint8_t> bytes;
    std::string bad;
    // MemoryByName gives memory its value, so it must succeed before memory is used. The offset is
    // only held to 16 bits here, because each memory has its own size and SetMemory checks against
    // it.
    if (call.Argc() < 4 || !CSectionCaptures::MemoryByName(sub, &memory) || !parseNumber(w[3], 0xFFFF, &a))
        return call.Usage();
    if (!parseBytes(w, 4, &bytes, &bad))
        return call.Fail("not a byte: " + bad);
    // SetMemory tests the whole run before storing, so a refused command leaves the memory
    // unchanged.
    if (!call.Module().WithSection([&](CSectionCaptures& c) { return c.SetMemory(s, memory, a, bytes); }))
        return call.Fail("beyond the " + sub + " memory");
    return call.Ok();
}

std::string apsCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    const std::string sub = argc >= 2 ? w[2] : "";
    uint32_t a = 0, v = 0, f = 0;
    // Passes one operation on the section captures to the module, so that the branches below
    // differ only in their lambda.
    auto with = [&](auto&& op) { return call.Module().WithSection(op); };

    // Shared by the bare query and by push. After a push the index is fetched in a second call, so
    // it is the value at that later moment.
    const auto answerLast = [&]() {
        uint16_t last = 0;
        with([&](CSectionCaptures& c) { return c.ApsLastWrite(s, &last); });
        return call.Ok(std::to_string(last));
    };
    if (argc == 1)
        return answerLast();
    if (sub == "push" && argc == 4 && parseNumber(w[3], 0xFFFF, &v) && parseNumber(w[4], 0xFFFF, &f)) {
        with([&](CSectionCaptures& c) {
            return c.PushAps(s, CApsEntry{static_cast<uint16_t>(v), static_cast<uint16_t>(f)});
        });
        return answerLast();
    }
    // The entry index is held to the ring, 0..2047, whereas "last" below takes any 16-bit value
    // because the register can show it.
    if (sub == "entry" && argc == 5 && parseNumber(w[3], kApsRingEntries - 1, &a) && parseNumber(w[4], 0xFFFF, &v) &&
        parseNumber(w[5], 0xFFFF, &f)) {
        with([&](CSectionCaptures& c) {
            return c.SetApsEntry(s, a, CApsEntry{static_cast<uint16_t>(v), static_cast<uint16_t>(f)});
        });
        return call.Ok();
    }
    if (sub == "last" && argc == 3 && parseNumber(w[3], 0xFFFF, &a)) {
        with([&](CSectionCaptures& c) { return c.SetApsLastWrite(s, static_cast<uint16_t>(a)); });
        return call.Ok();
    }
    if (sub == "feed" && argc <= 5) {
        CApsFeed feed;
        // Values left out stay 0, so a bare "feed" stops the feed. "feed 2 100 3" pushes 100 and
        // 103 on the first tick, then 106 and 109.
        uint32_t values[3] = {0, 0, 0};
        // The limit of five arguments above keeps k - 3 within the three slots. The 16-bit limit
        // on each value lets the casts below lose nothing.
        for (size_t k = 3; k < w.size(); ++k) {
            if (!parseNumber(w[k], 0xFFFF, &values[k - 3]))
                return call.Fail("usage: aps SET feed [PERTICK [FIRST [STEP]]]");
        }
        feed.perTick = values[0];
        feed.next = static_cast<uint16_t>(values[1]);
        feed.step = static_cast<uint16_t>(values[2]);
        with([&](CSectionCaptures& c) { return c.SetApsFeed(s, feed); });
        return call.Ok();
    }
    return call.Usage();
}

}  // namespace usbsim
