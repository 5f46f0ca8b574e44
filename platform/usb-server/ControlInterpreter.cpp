#include "platform/usb-server/ControlInterpreter.h"

#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/UsbServer.h"

#include <cmath>

#include <cstdio>
#include <sstream>
#include <vector>

namespace usbsim {

namespace {

constexpr uint32_t kMaxTicksAtOnce = 1000000;
constexpr size_t kMaxPeek = 4096;

const char* const kHelp[] = {
    "status",
    "poke ADDR BYTE...",
    "peek ADDR [COUNT]",
    "written ADDR [COUNT]",
    "rw add ADDR [COUNT] | rw remove ADDR [COUNT] | rw default | rw none | rw list",
    "eeprom set OFFSET BYTE... | eeprom get [OFFSET [COUNT]]",
    "serial",
    "tick | freeze | run | step [N] | skip [N]",
    "script add|xor ADDR WIDTH VALUE | script seq|cycle ADDR WIDTH VALUE... | script list | script clear",
    "calibration grant | calibration refuse",
    "drop",
    "log [FROM] | log times [FROM] | log clear",
    "pulse SET UNIT | pulse SET UNIT points INDEX VALUE...",
    "wander SET | wander SET push B0..B8 | wander SET slot INDEX [B0..B8] | wander SET address N | "
    "wander SET feed [PERTICK [FIRST [STEP]]]",
    "audio SET | audio SET points INDEX VALUE... | audio SET complete 0|1 | audio SET ready [TICKS] | "
    "audio SET tone FREQUENCY AMPLITUDE",
    "voice SET | voice SET push BYTE...",
    "vcxo SET [RATE]",
    "jitter SET pdh|sdh [POS NEG POS2 NEG2]",
    "eqlevel SET [LEVEL]",
    "otn SET | otn SET defect NAME 0|1 | otn SET counter NAME [VALUE] | otn SET label [BYTE] | "
    "otn SET oh [ROW COLUMN BYTE...] | otn SET tti LEVEL [OFFSET BYTE...|OFFSET \"TEXT\"] | "
    "otn SET ftfl OFFSET [BYTE...]",
    "soh SET stm1|stm4|stm16|trace16 ADDR BYTE...",
    "aps SET | aps SET push VALUE FRAMES | aps SET entry INDEX VALUE FRAMES | aps SET last INDEX | "
    "aps SET feed [PERTICK [FIRST [STEP]]]",
};

// The OTU-1 receiver's defect bits: register (from kOtnDefects) and bit.
struct COtnDefect {
    const char* name;
    uint16_t reg;
    uint8_t bit;
};
const COtnDefect kOtnDefectBits[] = {
    {"lof", 0, 0},     {"oof", 0, 1},     {"lom", 0, 2},     {"oom", 0, 3},    {"otu-ais", 1, 0},
    {"odu-ais", 1, 1}, {"odu-oci", 1, 2}, {"odu-lck", 1, 3}, {"sm-bdi", 2, 0}, {"sm-iae", 2, 1},
    {"sm-biae", 2, 2}, {"pm-oci", 2, 3},  {"pm-ais", 2, 4},  {"pm-lck", 2, 5}, {"pm-bdi", 2, 6},
};

// Its free-running error counters, 32-bit registers.
struct COtnCounter {
    const char* name;
    uint16_t offset;
};
const COtnCounter kOtnCounters[] = {
    {"fas", 0xE11},     {"mfas", 0xE14},   {"sm-bip8", 0xE17}, {"sm-bei", 0xE1A},
    {"pm-bip8", 0xE1D}, {"pm-bei", 0xE20}, {"corr", 0xE47},    {"uncorr", 0xE4A},
};

// The codec's sampling rate.
constexpr double kAudioRate = 8000.0;

class CReply {
public:
    std::string Ok(const std::string& values = {}) { return data_ + (values.empty() ? "ok\n" : "ok " + values + "\n"); }
    std::string Fail(const std::string& why) { return data_ + "fail " + why + "\n"; }
    void Line(const std::string& text) { data_ += text + "\n"; }

private:
    std::string data_;
};

// A little-endian value of width bytes in the read plane.
uint32_t readValue(CModuleModel& m, uint16_t address, size_t width)
{
    std::vector<uint8_t> bytes;
    m.GetRead(address, width, &bytes);
    uint32_t v = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        v |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return v;
}

void writeValue(CModuleModel& m, uint16_t address, size_t width, uint32_t value)
{
    std::vector<uint8_t> bytes(width);
    for (size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    m.SetRead(address, bytes);
}

std::string ticks(const std::array<uint8_t, 2>& t)
{
    return hexByte(t[0]) + " " + hexByte(t[1]);
}

}  // namespace

std::string CControlInterpreter::Execute(const std::string& line)
{
    std::vector<std::string> w;
    {
        std::istringstream in(line);
        std::string word;
        while (in >> word)
            w.push_back(word);
    }
    CReply r;
    if (w.empty())
        return r.Fail("empty command");
    CModuleModel& m = server_.Module();
    const std::string& cmd = w[0];
    const size_t argc = w.size() - 1;
    uint32_t a = 0, n = 0;
    std::string bad;

    // ADDR [COUNT] at w[i], w[i+1], within the register space.
    auto range = [&](size_t i, uint32_t maxCount, uint32_t* addr, uint32_t* count) -> bool {
        if (w.size() <= i || !parseNumber(w[i], kRegisterSpace - 1, addr))
            return false;
        *count = 1;
        if (w.size() > i + 1 && (!parseNumber(w[i + 1], maxCount, count) || *count == 0))
            return false;
        return *addr + *count <= kRegisterSpace && w.size() <= i + 2;
    };

    if (cmd == "help") {
        for (const char* h : kHelp)
            r.Line(h);
        return r.Ok();
    }
    if (cmd == "status") {
        const auto t = m.TickValues();
        const int image = m.FpgaImage();
        std::string s = "connected=" + std::string(server_.Connected() ? "1" : "0");
        s += " frozen=" + std::string(server_.Frozen() ? "1" : "0");
        s += " tick=" + hexByte(t[0]) + "," + hexByte(t[1]);
        s += " fpga=" + (image < 0 ? std::string("none") : std::to_string(image));
        s += " calibration=" + std::string(m.CalibrationHeld() ? "held" : "free");
        s += " errors=" + std::to_string(server_.Log().Errors());
        s += " serial=" + server_.SerialNumber();  // last: the text may hold spaces
        return r.Ok(s);
    }
    if (cmd == "poke") {
        std::vector<uint8_t> bytes;
        if (argc < 2 || !parseNumber(w[1], kRegisterSpace - 1, &a))
            return r.Fail("usage: poke ADDR BYTE...");
        if (!parseBytes(w, 2, &bytes, &bad))
            return r.Fail("not a byte: " + bad);
        if (!m.SetRead(a, bytes))
            return r.Fail("beyond the register space");
        return r.Ok();
    }
    if (cmd == "peek" || cmd == "written") {
        if (!range(1, kMaxPeek, &a, &n))
            return r.Fail("usage: " + cmd + " ADDR [COUNT]");
        std::vector<uint8_t> bytes;
        if (cmd == "peek")
            m.GetRead(a, n, &bytes);
        else
            m.GetWritten(a, n, &bytes);
        return r.Ok(joinBytes(bytes));
    }
    if (cmd == "rw") {
        const std::string sub = argc ? w[1] : "";
        if ((sub == "add" || sub == "remove") && range(2, kRegisterSpace, &a, &n)) {
            m.SetReadWrite(a, n, sub == "add");
            return r.Ok();
        }
        if (sub == "default" && argc == 1) {
            m.SetDefaultReadWrite();
            return r.Ok();
        }
        if (sub == "none" && argc == 1) {
            m.ClearReadWrite();
            return r.Ok();
        }
        if (sub == "list" && argc == 1) {
            const auto ranges = m.ReadWriteRanges();
            for (const auto& p : ranges)
                r.Line(p.first == p.second ? hex16(p.first) : hex16(p.first) + "-" + hex16(p.second));
            return r.Ok(std::to_string(ranges.size()));
        }
        return r.Fail("usage: rw add ADDR [COUNT] | rw remove ADDR [COUNT] | rw default | rw none | rw list");
    }
    if (cmd == "eeprom") {
        const std::string sub = argc ? w[1] : "";
        if (sub == "set" && argc >= 3 && parseNumber(w[2], kEepromSize - 1, &a)) {
            std::vector<uint8_t> bytes;
            if (!parseBytes(w, 3, &bytes, &bad))
                return r.Fail("not a byte: " + bad);
            if (!m.SetEeprom(a, bytes))
                return r.Fail("beyond the 128-byte image");
            return r.Ok();
        }
        if (sub == "get" && argc <= 3) {
            a = 0;
            n = kEepromSize;
            if (argc >= 2 && !parseNumber(w[2], kEepromSize - 1, &a))
                return r.Fail("usage: eeprom get [OFFSET [COUNT]]");
            n = kEepromSize - a;
            if (argc == 3 && (!parseNumber(w[3], kEepromSize, &n) || n == 0))
                return r.Fail("usage: eeprom get [OFFSET [COUNT]]");
            if (a + n > kEepromSize)
                return r.Fail("beyond the 128-byte image");
            const auto image = m.Eeprom();
            return r.Ok(joinBytes(std::vector<uint8_t>(image.begin() + a, image.begin() + a + n)));
        }
        return r.Fail("usage: eeprom set OFFSET BYTE... | eeprom get [OFFSET [COUNT]]");
    }
    if (cmd == "serial" && argc == 0) {
        size_t count = 0;
        for (int set = 0; set < static_cast<int>(kSerialBases.size()); ++set)
            for (int reg = 0; reg < kSerialRegisters; ++reg) {
                const CSerialRegister s = m.Serial(set, reg);
                if (!s.loads)
                    continue;
                char text[96];
                std::snprintf(text, sizeof text, "0x%04X register %d = 0x%08X loads %u", kSerialBases[set], reg,
                              s.value, s.loads);
                r.Line(text);
                ++count;
            }
        return r.Ok(std::to_string(count));
    }
    if (cmd == "tick" && argc == 0)
        return r.Ok(ticks(m.TickValues()));
    if (cmd == "freeze" && argc == 0) {
        server_.Freeze();
        return r.Ok();
    }
    if (cmd == "run" && argc == 0) {
        server_.Resume();
        return r.Ok();
    }
    if (cmd == "step" || cmd == "skip") {
        n = 1;
        if (argc > 1 || (argc == 1 && (!parseNumber(w[1], kMaxTicksAtOnce, &n) || n == 0)))
            return r.Fail("usage: " + cmd + " [N], N from 1 to 1000000");
        if (cmd == "step")
            server_.Step(n);
        else
            server_.Skip(n);
        return r.Ok(ticks(m.TickValues()));
    }
    if (cmd == "script") {
        const std::string sub = argc ? w[1] : "";
        if (sub == "list" && argc == 1) {
            const auto changes = m.TickChanges();
            for (const CTickChange& c : changes)
                r.Line(describeTickChange(c));
            return r.Ok(std::to_string(changes.size()));
        }
        if (sub == "clear" && argc == 1) {
            m.ClearTickChanges();
            return r.Ok();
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
            return r.Fail("usage: script add|xor ADDR WIDTH VALUE | script seq|cycle ADDR WIDTH VALUE... | "
                          "script list | script clear");
        }
        uint32_t width;
        if (argc < 4 || (!list && argc != 4) || !parseNumber(w[2], kRegisterSpace - 1, &c.address) ||
            !parseNumber(w[3], 4, &width))
            return r.Fail("usage: script " + sub + " ADDR WIDTH VALUE" + (list ? "..." : ""));
        c.width = static_cast<uint8_t>(width);
        for (size_t i = 4; i < w.size(); ++i) {
            uint32_t v;
            if (!parseNumber(w[i], 0xFFFFFFFFu, &v))
                return r.Fail("not a number: " + w[i]);
            if (list)
                c.values.push_back(v);
            else
                c.operand = v;
        }
        std::string why;
        if (!m.AddTickChange(c, &why))
            return r.Fail(why);
        return r.Ok();
    }
    if (cmd == "pulse" || cmd == "wander" || cmd == "audio" || cmd == "voice" || cmd == "vcxo" || cmd == "jitter" ||
        cmd == "eqlevel" || cmd == "soh" || cmd == "aps")
        return PerSet(w);
    if (cmd == "otn")
        return Otn(w, line);
    if (cmd == "calibration") {
        if (argc == 1 && (w[1] == "grant" || w[1] == "refuse")) {
            m.SetCalibrationRefused(w[1] == "refuse");
            return r.Ok();
        }
        return r.Fail("usage: calibration grant | calibration refuse");
    }
    if (cmd == "drop" && argc == 0)
        return r.Ok(server_.Drop() ? "1" : "0");
    if (cmd == "log") {
        if (argc == 1 && w[1] == "clear") {
            server_.Log().Clear();
            return r.Ok();
        }
        // "log times": each entry with the milliseconds since the log was made.
        const bool times = argc >= 1 && w[1] == "times";
        const size_t first = times ? 2 : 1;
        uint32_t from = 0;
        if (argc > first || (argc == first && !parseNumber(w[first], 0xFFFFFFFFu, &from)))
            return r.Fail("usage: log [FROM] | log times [FROM] | log clear");
        for (const CLogEntry& e : server_.Log().Entries(from))
            r.Line(std::to_string(e.seq) + " " + (times ? e.TimedText() : e.Text()));
        return r.Ok(std::to_string(server_.Log().NextSeq()));
    }
    return r.Fail("unknown command: " + line);
}

// The commands on one area set's hardware: every form names the set first
// (0 or 1); a failed form changes nothing.
std::string CControlInterpreter::PerSet(const std::vector<std::string>& w)
{
    CReply r;
    uint32_t set = 0;
    if (w.size() < 2 || !parseNumber(w[1], kCaptureSets - 1, &set))
        return r.Fail("usage: " + w[0] + " SET ..., SET 0 or 1");
    if (w[0] == "vcxo" || w[0] == "jitter" || w[0] == "eqlevel")
        return Registers(w, static_cast<int>(set));
    if (w[0] == "soh" || w[0] == "aps")
        return Section(w, static_cast<int>(set));
    return Capture(w, static_cast<int>(set));
}

// The capture hardware.
std::string CControlInterpreter::Capture(const std::vector<std::string>& w, int s)
{
    CReply r;
    const std::string& cmd = w[0];
    const size_t argc = w.size() - 1;
    const std::string sub = argc >= 2 ? w[2] : "";
    uint32_t n = 0;
    std::string bad;

    if (cmd == "pulse") {
        uint32_t unit = 0, index = 0;
        if (argc < 2 || !parseNumber(w[2], kPulseUnits - 1, &unit))
            return r.Fail("usage: pulse SET UNIT | pulse SET UNIT points INDEX VALUE..., UNIT 0 or 1");
        const int u = static_cast<int>(unit);
        if (argc == 2) {
            CPulseState state;
            server_.Module().WithCaptures([&](CCaptures& c) { return c.Pulse(s, u, &state); });
            return r.Ok(std::to_string(state.starts) + " " + std::to_string(state.short_));
        }
        if (argc < 5 || w[3] != "points" || !parseNumber(w[4], kPulsePoints - 1, &index))
            return r.Fail("usage: pulse SET UNIT points INDEX VALUE...");
        std::vector<uint16_t> points;
        for (size_t i = 5; i < w.size(); ++i) {
            if (!parseNumber(w[i], 0xFFFF, &n))
                return r.Fail("not a 16-bit value: " + w[i]);
            points.push_back(static_cast<uint16_t>(n));
        }
        if (!server_.Module().WithCaptures([&](CCaptures& c) { return c.SetPulsePoints(s, u, index, points); }))
            return r.Fail("beyond the " + std::to_string(kPulsePoints) + " points");
        return r.Ok();
    }

    if (cmd == "wander") {
        auto record = [&](size_t first, CWanderRecord* out) -> bool {
            std::vector<uint8_t> bytes;
            if (w.size() != first + kWanderRecordBytes || !parseBytes(w, first, &bytes, &bad))
                return false;
            std::copy(bytes.begin(), bytes.end(), out->begin());
            return true;
        };
        CWanderRecord rec{};
        if (argc == 1) {
            CWanderState state;
            server_.Module().WithCaptures([&](CCaptures& c) { return c.Wander(s, &state); });
            return r.Ok(std::to_string(state.writeAddress) + " " + std::to_string(state.resets));
        }
        if (sub == "push") {
            if (!record(3, &rec))
                return r.Fail("usage: wander SET push B0..B8, nine bytes");
            CWanderState state;
            server_.Module().WithCaptures([&](CCaptures& c) { return c.PushWander(s, rec) && c.Wander(s, &state); });
            return r.Ok(std::to_string(state.writeAddress));
        }
        if (sub == "slot") {
            uint32_t slot = 0;
            if (argc < 3 || !parseNumber(w[3], kWanderSlots - 1, &slot))
                return r.Fail("usage: wander SET slot INDEX [B0..B8], INDEX below " + std::to_string(kWanderSlots));
            if (argc == 3) {
                server_.Module().WithCaptures([&](CCaptures& c) { return c.WanderSlot(s, slot, &rec); });
                return r.Ok(joinBytes(std::vector<uint8_t>(rec.begin(), rec.end())));
            }
            if (!record(4, &rec))
                return r.Fail("usage: wander SET slot INDEX B0..B8, nine bytes");
            server_.Module().WithCaptures([&](CCaptures& c) { return c.SetWanderSlot(s, slot, rec); });
            return r.Ok();
        }
        if (sub == "address" && argc == 3 && parseNumber(w[3], 0xFFFF, &n)) {
            server_.Module().WithCaptures([&](CCaptures& c) { return c.SetWanderAddress(s, n); });
            return r.Ok();
        }
        if (sub == "feed" && argc == 2) {
            CWanderFeed feed;
            server_.Module().WithCaptures([&](CCaptures& c) { return c.WanderFeed(s, &feed); });
            return r.Ok(std::to_string(feed.perTick) + " " + std::to_string(feed.next) + " " +
                        std::to_string(feed.step));
        }
        if (sub == "feed" && argc <= 5) {
            CWanderFeed feed;
            int32_t first = 0;
            feed.step = 1;
            if (!parseNumber(w[3], kWanderSlots, &feed.perTick) || (argc >= 4 && !parseSigned(w[4], &first)) ||
                (argc == 5 && !parseSigned(w[5], &feed.step)))
                return r.Fail("usage: wander SET feed PERTICK [FIRST [STEP]], PERTICK up to " +
                              std::to_string(kWanderSlots));
            feed.next = first;
            server_.Module().WithCaptures([&](CCaptures& c) { return c.SetWanderFeed(s, feed); });
            return r.Ok();
        }
        return r.Fail("usage: wander SET | wander SET push B0..B8 | wander SET slot INDEX [B0..B8] | "
                      "wander SET address N | wander SET feed [PERTICK [FIRST [STEP]]]");
    }

    if (cmd == "audio") {
        if (argc == 1) {
            CAudioState state;
            server_.Module().WithCaptures([&](CCaptures& c) { return c.Audio(s, &state); });
            return r.Ok(std::string(state.complete ? "1" : "0") + " " + std::to_string(state.readIndex) + " " +
                        std::to_string(state.writeResets));
        }
        if (sub == "complete" && argc == 3 && parseNumber(w[3], 1, &n)) {
            server_.Module().WithCaptures([&](CCaptures& c) { return c.SetAudioComplete(s, n != 0); });
            return r.Ok();
        }
        if (sub == "ready" && argc == 2) {
            server_.Module().WithCaptures([&](CCaptures& c) { return c.AudioReadyTicks(s, &n); });
            return r.Ok(std::to_string(n));
        }
        if (sub == "ready" && argc == 3 && parseNumber(w[3], kMaxTicksAtOnce, &n)) {
            server_.Module().WithCaptures([&](CCaptures& c) { return c.SetAudioReadyTicks(s, n); });
            return r.Ok();
        }
        uint32_t frequency = 0, amplitude = 0;
        if (sub == "tone" && argc == 4 && parseNumber(w[3], 4000, &frequency) && parseNumber(w[4], 32767, &amplitude)) {
            // A sine on the channel: the codec's values of a whole capture.
            std::vector<int16_t> points(kAudioPoints);
            for (uint32_t k = 0; k < kAudioPoints; ++k)
                points[k] =
                    static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * frequency * k / kAudioRate)));
            server_.Module().WithCaptures([&](CCaptures& c) { return c.SetAudioPoints(s, 0, points); });
            return r.Ok();
        }
        uint32_t index = 0;
        if (sub == "points" && argc >= 4 && parseNumber(w[3], kAudioPoints - 1, &index)) {
            std::vector<int16_t> points;
            for (size_t i = 4; i < w.size(); ++i) {
                int16_t v;
                if (!parseSample(w[i], &v))
                    return r.Fail("not a 16-bit sample: " + w[i]);
                points.push_back(v);
            }
            if (!server_.Module().WithCaptures([&](CCaptures& c) { return c.SetAudioPoints(s, index, points); }))
                return r.Fail("beyond the " + std::to_string(kAudioPoints) + " points");
            return r.Ok();
        }
        return r.Fail("usage: audio SET | audio SET points INDEX VALUE... | audio SET complete 0|1 | "
                      "audio SET ready [TICKS] | audio SET tone FREQUENCY AMPLITUDE, FREQUENCY up to 4000 Hz, "
                      "AMPLITUDE up to 32767");
    }

    // voice
    if (argc == 1) {
        CVoiceState state;
        server_.Module().WithCaptures([&](CCaptures& c) { return c.Voice(s, &state); });
        return r.Ok(std::to_string(state.writeAddress) + " " + std::to_string(state.readAddress) + " " +
                    (state.autoIncrement ? "1" : "0") + " " + (state.resetHeld ? "1" : "0"));
    }
    if (sub == "push") {
        std::vector<uint8_t> bytes;
        if (!parseBytes(w, 3, &bytes, &bad))
            return r.Fail("not a byte: " + bad);
        uint32_t taken = 0;
        server_.Module().WithCaptures([&](CCaptures& c) { return c.PushVoice(s, bytes, &taken); });
        return r.Ok(std::to_string(taken));
    }
    return r.Fail("usage: voice SET | voice SET push BYTE...");
}

// Registers the receiver reads every tick, by name.
std::string CControlInterpreter::Registers(const std::vector<std::string>& w, int s)
{
    CReply r;
    CModuleModel& m = server_.Module();
    const std::string& cmd = w[0];
    const size_t argc = w.size() - 1;
    uint32_t n = 0;

    if (cmd == "vcxo") {
        if (argc == 1)
            return r.Ok(std::to_string(readValue(m, transmitAddress(s, kVcxoCount), 4)) + " " +
                        std::to_string(m.VcxoRate(s)));
        if (argc == 2 && parseNumber(w[2], 0xFFFFFFFFu, &n)) {
            m.SetVcxoRate(s, n);
            return r.Ok();
        }
        return r.Fail("usage: vcxo SET [RATE]");
    }
    if (cmd == "eqlevel") {
        if (argc == 1)
            return r.Ok(std::to_string(readValue(m, receiveAddress(s, kEqLevel), 2)));
        if (argc == 2 && parseNumber(w[2], 0xFFFF, &n)) {
            writeValue(m, receiveAddress(s, kEqLevel), 2, n);
            return r.Ok();
        }
        return r.Fail("usage: eqlevel SET [LEVEL], LEVEL up to 0xFFFF");
    }

    // jitter
    const std::string usage = "usage: jitter SET pdh|sdh [POS NEG POS2 NEG2], each up to 0xFFFFFF";
    if (argc < 2 || (w[2] != "pdh" && w[2] != "sdh") || (argc != 2 && argc != 2 + kJitterPeaks))
        return r.Fail(usage);
    const uint16_t base = receiveAddress(s, w[2] == "pdh" ? kPdhJitterPeaks : kSdhJitterPeaks);
    if (argc == 2) {
        std::string values;
        for (int k = 0; k < kJitterPeaks; ++k)
            values += (k ? " " : "") + std::to_string(readValue(m, base + k * kJitterPeakStride, kJitterPeakStride));
        return r.Ok(values);
    }
    uint32_t peaks[kJitterPeaks];
    for (int k = 0; k < kJitterPeaks; ++k) {
        if (!parseNumber(w[3 + k], 0xFFFFFF, &peaks[k]))
            return r.Fail(usage);
    }
    for (int k = 0; k < kJitterPeaks; ++k)
        writeValue(m, base + k * kJitterPeakStride, kJitterPeakStride, peaks[k]);
    return r.Ok();
}

// The section receiver's overhead memories and K1/K2 event ring.
std::string CControlInterpreter::Section(const std::vector<std::string>& w, int s)
{
    CReply r;
    const size_t argc = w.size() - 1;
    const std::string sub = argc >= 2 ? w[2] : "";
    uint32_t a = 0, v = 0, f = 0;
    auto with = [&](auto&& call) { return server_.Module().WithSection(call); };

    if (w[0] == "soh") {
        ESohMemory memory;
        std::vector<uint8_t> bytes;
        std::string bad;
        if (argc < 4 || !CSectionCaptures::MemoryByName(sub, &memory) || !parseNumber(w[3], 0xFFFF, &a))
            return r.Fail("usage: soh SET stm1|stm4|stm16|trace16 ADDR BYTE...");
        if (!parseBytes(w, 4, &bytes, &bad))
            return r.Fail("not a byte: " + bad);
        if (!with([&](CSectionCaptures& c) { return c.SetMemory(s, memory, a, bytes); }))
            return r.Fail("beyond the " + sub + " memory");
        return r.Ok();
    }

    uint16_t last = 0;
    const auto answerLast = [&]() {
        with([&](CSectionCaptures& c) { return c.ApsLastWrite(s, &last); });
        return r.Ok(std::to_string(last));
    };
    if (argc == 1)
        return answerLast();
    if (sub == "push" && argc == 4 && parseNumber(w[3], 0xFFFF, &v) && parseNumber(w[4], 0xFFFF, &f)) {
        with([&](CSectionCaptures& c) {
            return c.PushAps(s, CApsEntry{static_cast<uint16_t>(v), static_cast<uint16_t>(f)});
        });
        return answerLast();
    }
    if (sub == "entry" && argc == 5 && parseNumber(w[3], kApsRingEntries - 1, &a) && parseNumber(w[4], 0xFFFF, &v) &&
        parseNumber(w[5], 0xFFFF, &f)) {
        with([&](CSectionCaptures& c) {
            return c.SetApsEntry(s, a, CApsEntry{static_cast<uint16_t>(v), static_cast<uint16_t>(f)});
        });
        return r.Ok();
    }
    if (sub == "last" && argc == 3 && parseNumber(w[3], 0xFFFF, &a)) {
        with([&](CSectionCaptures& c) { return c.SetApsLastWrite(s, static_cast<uint16_t>(a)); });
        return r.Ok();
    }
    if (sub == "feed" && argc >= 2 && argc <= 5) {
        CApsFeed feed;
        uint32_t values[3] = {0, 0, 0};
        for (size_t k = 3; k < w.size(); ++k) {
            if (!parseNumber(w[k], 0xFFFF, &values[k - 3]))
                return r.Fail("usage: aps SET feed [PERTICK [FIRST [STEP]]]");
        }
        feed.perTick = values[0];
        feed.next = static_cast<uint16_t>(values[1]);
        feed.step = static_cast<uint16_t>(values[2]);
        with([&](CSectionCaptures& c) { return c.SetApsFeed(s, feed); });
        return r.Ok();
    }
    return r.Fail(
        "usage: aps SET | aps SET push VALUE FRAMES | aps SET entry INDEX VALUE FRAMES | aps SET last INDEX | "
        "aps SET feed [PERTICK [FIRST [STEP]]]");
}

}  // namespace usbsim

namespace usbsim {

// The OTU-1 receiver's registers and memories, by name; frame positions
// count from 1 as G.709 numbers rows and columns.
std::string CControlInterpreter::Otn(const std::vector<std::string>& w, const std::string& line)
{
    CReply r;
    CModuleModel& m = server_.Module();
    const size_t argc = w.size() - 1;
    uint32_t set = 0;
    if (argc < 1 || !parseNumber(w[1], kCaptureSets - 1, &set))
        return r.Fail("usage: otn SET ..., SET 0 or 1");
    const int s = static_cast<int>(set);
    const std::string sub = argc >= 2 ? w[2] : "";
    uint32_t a = 0, b = 0, n = 0;
    std::vector<uint8_t> bytes;
    std::string bad;

    if (argc == 1) {
        std::vector<uint8_t> defects;
        m.GetRead(receiveAddress(s, kOtnDefects), kOtnDefectRegisters, &defects);
        return r.Ok(joinBytes(defects) + " label=" + hexByte(readValue(m, receiveAddress(s, kOtnOpuPsi), 1)));
    }
    if (sub == "defect") {
        for (const COtnDefect& d : kOtnDefectBits) {
            if (argc != 4 || w[3] != d.name || !parseNumber(w[4], 1, &n))
                continue;
            const uint16_t address = receiveAddress(s, static_cast<uint16_t>(kOtnDefects + d.reg));
            uint32_t v = readValue(m, address, 1) & ~(1u << d.bit);
            writeValue(m, address, 1, v | n << d.bit);
            return r.Ok();
        }
        std::string names;
        for (const COtnDefect& d : kOtnDefectBits)
            names += std::string(names.empty() ? "" : "|") + d.name;
        return r.Fail("usage: otn SET defect " + names + " 0|1");
    }
    if (sub == "counter") {
        for (const COtnCounter& c : kOtnCounters) {
            if (argc < 3 || w[3] != c.name)
                continue;
            const uint16_t address = receiveAddress(s, c.offset);
            if (argc == 3)
                return r.Ok(std::to_string(readValue(m, address, 4)));
            if (argc == 4 && parseNumber(w[4], 0xFFFFFFFFu, &n)) {
                writeValue(m, address, 4, n);
                return r.Ok();
            }
        }
        std::string names;
        for (const COtnCounter& c : kOtnCounters)
            names += std::string(names.empty() ? "" : "|") + c.name;
        return r.Fail("usage: otn SET counter " + names + " [VALUE]");
    }
    if (sub == "label") {
        if (argc == 2)
            return r.Ok(hexByte(readValue(m, receiveAddress(s, kOtnOpuPsi), 1)));
        if (argc == 3 && parseNumber(w[3], 0xFF, &n)) {
            writeValue(m, receiveAddress(s, kOtnOpuPsi), 1, n);
            return r.Ok();
        }
        return r.Fail("usage: otn SET label [BYTE]");
    }
    // Overhead byte (row, column), counted from 0: columns 0 to 13 in the
    // memory, 14 and 15 in the OPU registers.
    auto ohAddress = [&](uint32_t row, uint32_t column, uint32_t* memoryIndex) -> uint16_t {
        if (column < kOtnOhMemoryColumns) {
            *memoryIndex = row * kOtnOhMemoryColumns + column;
            return 0;
        }
        const bool last = row == kOtnOhRows - 1;
        if (column == kOtnOhMemoryColumns)
            return receiveAddress(s, last ? kOtnOpuPsi : static_cast<uint16_t>(kOtnOpuRes + row));
        return receiveAddress(s, last ? kOtnOpuNjo : static_cast<uint16_t>(kOtnOpuJc + row));
    };
    constexpr uint32_t kColumns = 16;
    constexpr uint32_t kOverhead = kOtnOhRows * kColumns;
    if (sub == "oh") {
        if (argc == 2) {
            std::vector<uint8_t> all;
            for (uint32_t i = 0; i < kOverhead; ++i) {
                uint32_t index = 0;
                const uint16_t address = ohAddress(i / kColumns, i % kColumns, &index);
                uint8_t v = 0;
                if (address != 0)
                    v = static_cast<uint8_t>(readValue(m, address, 1));
                else
                    m.WithOtnMemories([&](COtnMemories& o) { return o.Overhead(s, index, &v); });
                all.push_back(v);
            }
            return r.Ok(joinBytes(all));
        }
        if (argc < 5 || !parseNumber(w[3], kOtnOhRows, &a) || a == 0 || !parseNumber(w[4], kColumns, &b) || b == 0 ||
            !parseBytes(w, 5, &bytes, &bad) || bytes.size() > kOverhead - ((a - 1) * kColumns + b - 1))
            return r.Fail("usage: otn SET oh [ROW COLUMN BYTE...], ROW 1..4, COLUMN 1..16, within the 64 bytes");
        const uint32_t first = (a - 1) * kColumns + b - 1;
        for (uint32_t k = 0; k < bytes.size(); ++k) {
            uint32_t index = 0;
            const uint16_t address = ohAddress((first + k) / kColumns, (first + k) % kColumns, &index);
            if (address != 0)
                writeValue(m, address, 1, bytes[k]);
            else
                m.WithOtnMemories([&](COtnMemories& o) { return o.SetOverhead(s, index, {bytes[k]}); });
        }
        return r.Ok();
    }
    if (sub == "tti") {
        const std::string usage = "usage: otn SET tti LEVEL [OFFSET BYTE...|OFFSET \"TEXT\"], LEVEL 0..7, within "
                                  "the 64 bytes";
        if (argc < 3 || !parseNumber(w[3], kOtnTraceLevels - 1, &a))
            return r.Fail(usage);
        if (argc == 3) {
            m.WithOtnMemories([&](COtnMemories& o) { return o.Trace(s, a, &bytes); });
            return r.Ok(joinBytes(bytes));
        }
        if (!parseNumber(w[4], kOtnTraceBytes - 1, &b))
            return r.Fail(usage);
        const size_t open = line.find('"');
        if (open != std::string::npos) {
            const size_t close = line.rfind('"');
            if (close == open || w.size() < 6 || w[5][0] != '"')
                return r.Fail(usage);
            bytes.assign(line.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                         line.begin() + static_cast<std::ptrdiff_t>(close));
        } else if (argc < 5 || !parseBytes(w, 5, &bytes, &bad)) {
            return r.Fail(usage);
        }
        if (!m.WithOtnMemories([&](COtnMemories& o) { return o.SetTrace(s, a, b, bytes); }))
            return r.Fail(usage);
        return r.Ok();
    }
    if (sub == "ftfl") {
        const std::string usage = "usage: otn SET ftfl OFFSET [BYTE...], within the 256 bytes";
        if (argc < 3 || !parseNumber(w[3], kOtnFtflMemory - 1, &a))
            return r.Fail(usage);
        if (argc == 3) {
            uint8_t v = 0;
            m.WithOtnMemories([&](COtnMemories& o) { return o.Ftfl(s, a, &v); });
            return r.Ok(hexByte(v));
        }
        if (!parseBytes(w, 4, &bytes, &bad) ||
            !m.WithOtnMemories([&](COtnMemories& o) { return o.SetFtfl(s, a, bytes); }))
            return r.Fail(usage);
        return r.Ok();
    }
    return r.Fail("usage: otn SET [defect|counter|label|oh|tti|ftfl ...]");
}

}  // namespace usbsim
