// The capture hardware of an area set: pulse captures, the wander ring, the
// audio capture and the received voice ring. A failed form changes nothing.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

#include <algorithm>
#include <cmath>

namespace usbsim {

namespace {

// The codec's sampling rate.
constexpr double kAudioRate = 8000.0;

}  // namespace

// Argc leaves out the command word, so w[argc] is the last word: w[1] is the set, w[2] the unit.
// The two-word form asks for the counts; the longer one loads points.
std::string pulseCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    CModuleModel& m = call.Module();
    uint32_t unit = 0, index = 0, n = 0;
    if (argc < 2 || !parseNumber(w[2], kPulseUnits - 1, &unit))
        return call.Usage(", UNIT 0 or 1");
    const int u = static_cast<int>(unit);
    if (argc == 2) {
        CPulseState state;
        // Even this query marks the unit active, and from then on its data registers answer reads
        // from the points.
        m.WithCaptures([&](CCaptures& c) { return c.Pulse(s, u, &state); });
        return call.Ok(std::to_string(state.starts) + " " + std::to_string(state.short_));
    }
    // Five words are the least that carry one value, so an empty list is refused here.
    if (argc < 5 || w[3] != "points" || !parseNumber(w[4], kPulsePoints - 1, &index))
        return call.Fail("usage: pulse SET UNIT points INDEX VALUE...");
    std::vector<uint16_t> points;
    // Every value is parsed before the captures are touched; a bad one in the middle leaves the
    // old points whole.
    for (size_t i = 5; i < w.size(); ++i) {
        if (!parseNumber(w[i], 0xFFFF, &n))
            return call.Fail("not a 16-bit value: " + w[i]);
        points.push_back(static_cast<uint16_t>(n));
    }
    // The index was checked above, so for a valid set the refusal means that the values run past
    // the last point.
    if (!m.WithCaptures([&](CCaptures& c) { return c.SetPulsePoints(s, u, index, points); }))
        return call.Fail("beyond the " + std::to_string(kPulsePoints) + " points");
    return call.Ok();
}

// The sub-word picks the form. Forms whose word count or number does not fit their test either
// fail with their own usage text or fall through to the general one at the end.
std::string wanderCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    CModuleModel& m = call.Module();
    const std::string sub = argc >= 2 ? w[2] : "";
    uint32_t n = 0;
    // B0..B8 from words[first], the last words of the line.
    auto record = [&](size_t first, CWanderRecord* out) -> bool {
        std::vector<uint8_t> bytes;
        std::string bad;
        // The size must match exactly, so surplus bytes fail as missing ones do: push has its
        // bytes from w[3] and needs 12 words, slot has them from w[4] and needs 13.
        if (w.size() != first + kWanderRecordBytes || !parseBytes(w, first, &bytes, &bad))
            return false;
        std::copy(bytes.begin(), bytes.end(), out->begin());
        return true;
    };
    CWanderRecord rec{};
    if (argc == 1) {
        CWanderState state;
        m.WithCaptures([&](CCaptures& c) { return c.Wander(s, &state); });
        return call.Ok(std::to_string(state.writeAddress) + " " + std::to_string(state.resets));
    }
    if (sub == "push") {
        if (!record(3, &rec))
            return call.Fail("usage: wander SET push B0..B8, nine bytes");
        CWanderState state;
        // The state is read after the push, so the reply is the slot the next record will go to,
        // not the one just filled.
        m.WithCaptures([&](CCaptures& c) { return c.PushWander(s, rec) && c.Wander(s, &state); });
        return call.Ok(std::to_string(state.writeAddress));
    }
    if (sub == "slot") {
        uint32_t slot = 0;
        if (argc < 3 || !parseNumber(w[3], kWanderSlots - 1, &slot))
            return call.Fail("usage: wander SET slot INDEX [B0..B8], INDEX below " + std::to_string(kWanderSlots));
        // Without bytes the form reads the slot; with them it overwrites the slot and leaves the
        // write address alone.
        if (argc == 3) {
            m.WithCaptures([&](CCaptures& c) { return c.WanderSlot(s, slot, &rec); });
            return call.Ok(joinBytes(std::vector<uint8_t>(rec.begin(), rec.end())));
        }
        if (!record(4, &rec))
            return call.Fail("usage: wander SET slot INDEX B0..B8, nine bytes");
        m.WithCaptures([&](CCaptures& c) { return c.SetWanderSlot(s, slot, rec); });
        return call.Ok();
    }
    // The full 16-bit range is accepted, beyond the number of slots; the ring folds the address at
    // the next push.
    if (sub == "address" && argc == 3 && parseNumber(w[3], 0xFFFF, &n)) {
        m.WithCaptures([&](CCaptures& c) { return c.SetWanderAddress(s, n); });
        return call.Ok();
    }
    if (sub == "feed" && argc == 2) {
        CWanderFeed feed;
        m.WithCaptures([&](CCaptures& c) { return c.WanderFeed(s, &feed); });
        return call.Ok(std::to_string(feed.perTick) + " " + std::to_string(feed.next) + " " +
                       std::to_string(feed.step));
    }
    // The bare query has returned above, so argc is 3 to 5 here and w[3] exists.
    if (sub == "feed" && argc <= 5) {
        CWanderFeed feed;
        int32_t first = 0;
        // Set before parsing so that an omitted STEP counts up by one. An omitted FIRST starts at
        // 0: feed 2 writes 0 and 1 in the first tick, 2 and 3 in the next.
        feed.step = 1;
        if (!parseNumber(w[3], kWanderSlots, &feed.perTick) || (argc >= 4 && !parseSigned(w[4], &first)) ||
            (argc == 5 && !parseSigned(w[5], &feed.step)))
            return call.Fail("usage: wander SET feed PERTICK [FIRST [STEP]], PERTICK up to " +
                             std::to_string(kWanderSlots));
        feed.next = first;
        m.WithCaptures([&](CCaptures& c) { return c.SetWanderFeed(s, feed); });
        return call.Ok();
    }
    return call.Usage();
}

// As in the other commands here, asking for the state also makes the registers of the set answer.
std::string audioCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    CModuleModel& m = call.Module();
    const std::string sub = argc >= 2 ? w[2] : "";
    uint32_t n = 0;
    if (argc == 1) {
        CAudioState state;
        m.WithCaptures([&](CCaptures& c) { return c.Audio(s, &state); });
        return call.Ok(std::string(state.complete ? "1" : "0") + " " + std::to_string(state.readIndex) + " " +
                       std::to_string(state.writeResets));
    }
    if (sub == "complete" && argc == 3 && parseNumber(w[3], 1, &n)) {
        m.WithCaptures([&](CCaptures& c) { return c.SetAudioComplete(s, n != 0); });
        return call.Ok();
    }
    if (sub == "ready" && argc == 2) {
        m.WithCaptures([&](CCaptures& c) { return c.AudioReadyTicks(s, &n); });
        return call.Ok(std::to_string(n));
    }
    // Sets how many ticks pass from a write reset to completion. 0 turns the countdown off, and
    // completion is then left to the complete form.
    if (sub == "ready" && argc == 3 && parseNumber(w[3], kMaxTicksAtOnce, &n)) {
        m.WithCaptures([&](CCaptures& c) { return c.SetAudioReadyTicks(s, n); });
        return call.Ok();
    }
    uint32_t frequency = 0, amplitude = 0;
    // The amplitude limit keeps the rounded sine within 16 bits, and the frequency limit is half
    // the sampling rate.
    if (sub == "tone" && argc == 4 && parseNumber(w[3], 4000, &frequency) && parseNumber(w[4], 32767, &amplitude)) {
        // A sine on the channel: the codec's values of a whole capture.
        std::vector<int16_t> points(kAudioPoints);
        // At 1000 Hz a period is 8 samples: k = 2 gives the sine of a quarter turn, the full
        // amplitude, and k = 6 its negative.
        for (uint32_t k = 0; k < kAudioPoints; ++k)
            points[k] =
                static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * frequency * k / kAudioRate)));
        m.WithCaptures([&](CCaptures& c) { return c.SetAudioPoints(s, 0, points); });
        return call.Ok();
    }
    uint32_t index = 0;
    if (sub == "points" && argc >= 4 && parseNumber(w[3], kAudioPoints - 1, &index)) {
        std::vector<int16_t> points;
        // Samples are collected first, so one that does not parse leaves the capture as it was.
        for (size_t i = 4; i < w.size(); ++i) {
            int16_t v;
            if (!parseSample(w[i], &v))
                return call.Fail("not a 16-bit sample: " + w[i]);
            points.push_back(v);
        }
        if (!m.WithCaptures([&](CCaptures& c) { return c.SetAudioPoints(s, index, points); }))
            return call.Fail("beyond the " + std::to_string(kAudioPoints) + " points");
        return call.Ok();
    }
    return call.Usage(", FREQUENCY up to 4000 Hz, AMPLITUDE up to 32767");
}

// The state reply is four fields: write address, read address, auto-increment and whether the
// write-address reset is held.
std::string voiceCommand(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    CModuleModel& m = call.Module();
    if (argc == 1) {
        CVoiceState state;
        m.WithCaptures([&](CCaptures& c) { return c.Voice(s, &state); });
        return call.Ok(std::to_string(state.writeAddress) + " " + std::to_string(state.readAddress) + " " +
                       (state.autoIncrement ? "1" : "0") + " " + (state.resetHeld ? "1" : "0"));
    }
    if (argc >= 2 && w[2] == "push") {
        std::vector<uint8_t> bytes;
        std::string bad;
        if (!parseBytes(w, 3, &bytes, &bad))
            return call.Fail("not a byte: " + bad);
        uint32_t taken = 0;
        // The reply is 0 while the client holds the write-address reset, which is no failure;
        // otherwise it is the number of bytes given, even if they lap the ring.
        m.WithCaptures([&](CCaptures& c) { return c.PushVoice(s, bytes, &taken); });
        return call.Ok(std::to_string(taken));
    }
    return call.Usage();
}

}  // namespace usbsim
