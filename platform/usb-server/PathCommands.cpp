// The path receivers of an area set: their defect bits, counters, pointers,
// path overhead and trace captures, by name, and the low-order tributary
// table (TribTable.h).

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/UsbServer.h"

#include <algorithm>
#include <iterator>

namespace usbsim {

namespace {

// One settable defect bit; reg is the offset in the set's receive area itself, with no base to
// add.
struct CPathDefect {
    const char* name;
    uint16_t reg;
    uint8_t bit;
};

// A counter sits in a 2-byte register but may use only its lower part; bits is the width in use.
struct CPathCounter {
    const char* name;
    uint16_t reg;
    uint8_t bits;
};

// The empty PATH_TRIB stays defined through the first two inclusions of the list, because those
// tables take nothing from its rows. Each inclusion needs all three macros defined.
#define PATH_TRIB(name, alarms, j2, poh)
#define PATH_DEFECT(name, reg, bit) {name, reg, bit},
#define PATH_COUNTER(name, reg, bits)
const CPathDefect kPathDefects[] = {
#include "platform/usb-server/PathControlNames.def"
};
#undef PATH_DEFECT
#undef PATH_COUNTER

#define PATH_DEFECT(name, reg, bit)
#define PATH_COUNTER(name, reg, bits) {name, reg, bits},
const CPathCounter kPathCounters[] = {
#include "platform/usb-server/PathControlNames.def"
};
#undef PATH_COUNTER

// The alarm registers of the tributary table's receivers.
#define PATH_COUNTER(name, reg, bits)
#undef PATH_TRIB
// For the third inclusion only PATH_TRIB yields something, the alarm register. PATH_DEFECT is
// still the empty one from the table before, which is why it is undefined only after this table.
#define PATH_TRIB(name, alarms, j2, poh) alarms,
const uint16_t kTribAlarms[] = {
#include "platform/usb-server/PathControlNames.def"
};
#undef PATH_DEFECT
#undef PATH_COUNTER
#undef PATH_TRIB

// The AU alarms, the HP and VC-3 alarms, and the pointer word (bits 0 to 9
// the pointer, 10 and 11 the SS bits).
constexpr uint16_t kAuAlarms = 0x507;
constexpr uint16_t kHpAlarms = 0x656;
constexpr uint16_t kVc3Alarms = 0x850;
constexpr uint16_t kPointer = 0x508;
// The ten pointer bits, so a value within the limit cannot spill into the SS bits above it.
constexpr uint32_t kPointerMax = 0x3FF;
constexpr uint32_t kSsMax = 3;
// The J1 captures of 64 bytes and the nine path-overhead bytes, VC-4 and VC-3.
constexpr uint16_t kJ1Vc4 = 0x600;
constexpr uint16_t kJ1Vc3 = 0x800;
constexpr uint16_t kPohVc4 = 0x640;
constexpr uint16_t kPohVc3 = 0x840;
constexpr uint32_t kJ1Bytes = 64;
constexpr uint32_t kPohBytes = 9;
// The J2 captures and the four overhead bytes (V5 first), VC-12 and VC-11.
constexpr uint16_t kJ2Vc12 = 0x900;
constexpr uint16_t kJ2Vc11 = 0xA00;
constexpr uint16_t kPohVc12 = 0x940;
constexpr uint16_t kPohVc11 = 0xA40;
constexpr uint32_t kLpPohBytes = 4;

// The TU pointers: the TU-3's 16-bit register, the TU-12's and TU-11's byte.
struct CTuPointer {
    const char* name;
    uint16_t reg;
    uint32_t bytes;
    uint32_t max;
};
const CTuPointer kTuPointers[] = {{"tu3", 0x704, 2, 0x3FF}, {"tu12", 0x94E, 1, 0xFF}, {"tu11", 0xA4E, 1, 0xFF}};

// One of two container names: the offset of its capture; false for another word.
bool container(const std::string& word, const char* first, uint16_t firstOffset, const char* second,
               uint16_t secondOffset, uint16_t* offset)
{
    // *offset is left alone when neither name matches, so a caller can try a second pair of names
    // with the same variable.
    if (word != first && word != second)
        return false;
    *offset = word == first ? firstOffset : secondOffset;
    return true;
}

// The three alarm registers as single bytes, then the whole pointer word with its SS bits, not the
// pointer value alone.
std::string summary(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const int s = call.Set();
    const auto byte = [&](uint16_t offset) { return hexByte(readValue(m, receiveAddress(s, offset), 1)); };
    return call.Ok("au=" + byte(kAuAlarms) + " hp=" + byte(kHpAlarms) + " vc3=" + byte(kVc3Alarms) +
                   " pointer=" + hex16(readValue(m, receiveAddress(s, kPointer), 2)));
}

std::string defect(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    uint32_t n = 0;
    for (const CPathDefect& d : kPathDefects) {
        // Words are counted before w[3] and w[4] are read. Whatever does not fit, be it the count,
        // the name or the value, ends at the usage line below the loop.
        if (call.Argc() != 4 || w[3] != d.name || !parseNumber(w[4], 1, &n))
            continue;
        writeBit(m, receiveAddress(call.Set(), d.reg), d.bit, n != 0);
        return call.Ok();
    }
    return call.Fail("usage: path SET defect " + joinNames(kPathDefects) + " 0|1");
}

std::string counter(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    uint32_t n = 0;
    for (const CPathCounter& c : kPathCounters) {
        if (argc < 3 || w[3] != c.name)
            continue;
        const uint16_t address = receiveAddress(call.Set(), c.reg);
        // The largest value of the counter: 10 bits would give (1 << 10) - 1 = 1023.
        const uint32_t max = (1u << c.bits) - 1;
        // The mask hides register bits above the counter's width when reading. Writing stores the
        // full two bytes, so those upper bits become 0.
        if (argc == 3)
            return call.Ok(std::to_string(readValue(m, address, 2) & max));
        if (argc == 4 && parseNumber(w[4], max, &n)) {
            writeValue(m, address, 2, n);
            return call.Ok();
        }
        // Once the name is known, a bad value is answered with the range of this counter instead
        // of the list of names.
        return call.Fail("usage: path SET counter " + std::string(c.name) + " [VALUE], VALUE 0.." +
                         std::to_string(max));
    }
    return call.Fail("usage: path SET counter " + joinNames(kPathCounters) + " [VALUE]");
}

std::string pointer(CControlCall& call)
{
    const auto& w = call.Words();
    const std::string usage =
        "usage: path SET pointer VALUE SS, VALUE 0..1023, SS 0..3 | path SET pointer tu3|tu12|tu11 VALUE, "
        "VALUE 0..1023 (tu3) or 0..255";
    uint32_t value = 0, ss = 0;
    // The TU names are tried first, as the same word is a number in the AU form. A known name with
    // a bad value fails here and does not go on to the AU form.
    for (const CTuPointer& p : kTuPointers) {
        if (call.Argc() < 3 || w[3] != p.name)
            continue;
        if (call.Argc() != 4 || !parseNumber(w[4], p.max, &value))
            return call.Fail(usage);
        // The width comes from the table: two bytes for the TU-3, one for the others, so the
        // neighbouring register is not touched.
        writeValue(call.Module(), receiveAddress(call.Set(), p.reg), p.bytes, value);
        return call.Ok();
    }
    if (call.Argc() != 4 || !parseNumber(w[3], kPointerMax, &value) || !parseNumber(w[4], kSsMax, &ss))
        return call.Fail(usage);
    // Pointer 522 with SS 2 gives 0x20A | 2 << 10 = 0xA0A. The word is written whole, which is why
    // the command asks for both values at once.
    writeValue(call.Module(), receiveAddress(call.Set(), kPointer), 2, value | ss << 10);
    return call.Ok();
}

// j1 of a VC-4 or VC-3, j2 of a VC-12 or VC-11.
std::string trace(CControlCall& call)
{
    const auto& w = call.Words();
    // pathCommand sends only j1 and j2 here, so any word other than j2 means j1.
    const bool j2 = w[2] == "j2";
    const std::string usage = j2 ? "usage: path SET j2 vc12|vc11 OFFSET BYTE...|OFFSET \"TEXT\", within the 64 bytes"
                                 : "usage: path SET j1 vc4|vc3 OFFSET BYTE...|OFFSET \"TEXT\", within the 64 bytes";
    uint16_t base = 0;
    uint32_t offset = 0;
    // The count is tested before w[3] is read, and base gets its value only when named is true.
    const bool named = call.Argc() >= 3 && (j2 ? container(w[3], "vc12", kJ2Vc12, "vc11", kJ2Vc11, &base)
                                               : container(w[3], "vc4", kJ1Vc4, "vc3", kJ1Vc3, &base));
    // kJ1Bytes bounds the J2 captures too, as both kinds have 64 bytes.
    if (call.Argc() < 5 || !named || !parseNumber(w[4], kJ1Bytes - 1, &offset))
        return call.Fail(usage);
    std::vector<uint8_t> bytes;
    if (!call.BytesOrText(5, &bytes))
        return call.Fail(usage);
    // offset is at most 63 here, so the difference is at least 1 and cannot wrap. From offset 60,
    // four bytes fit and five are refused.
    if (bytes.empty() || bytes.size() > kJ1Bytes - offset)
        return call.Fail(usage);
    // Only the bytes given are written, from the offset on; a shorter text is not padded here and
    // the rest of the capture stays.
    call.Module().SetRead(receiveAddress(call.Set(), static_cast<uint16_t>(base + offset)), bytes);
    return call.Ok();
}

std::string overhead(CControlCall& call)
{
    const auto& w = call.Words();
    const std::string usage = "usage: path SET poh vc4|vc3|vc12|vc11 [BYTE...], at most 9 bytes (vc4, vc3) or 4";
    uint16_t base = 0;
    uint32_t length = kPohBytes;
    // The low-order names are tried first and shorten the length to 4. Any other word has to be
    // vc4 or vc3, which keep the 9 bytes set above.
    if (call.Argc() >= 3 && container(w[3], "vc12", kPohVc12, "vc11", kPohVc11, &base))
        length = kLpPohBytes;
    else if (call.Argc() < 3 || !container(w[3], "vc4", kPohVc4, "vc3", kPohVc3, &base))
        return call.Fail(usage);
    const uint16_t address = receiveAddress(call.Set(), base);
    std::vector<uint8_t> bytes;
    if (call.Argc() == 3) {
        call.Module().GetRead(address, length, &bytes);
        return call.Ok(joinBytes(bytes));
    }
    std::string bad;
    // Fewer bytes than the length are accepted and change only the first ones.
    if (!parseBytes(w, 4, &bytes, &bad) || bytes.size() > length)
        return call.Fail(usage);
    call.Module().SetRead(address, bytes);
    return call.Ok();
}

// The tributary table's defects: the rows of its receivers' alarm registers.
bool tribDefect(const CPathDefect& d)
{
    // Decided by register, not by name: every defect whose bit lies in one of these alarm
    // registers can be set for a single tributary.
    return std::find(std::begin(kTribAlarms), std::end(kTribAlarms), d.reg) != std::end(kTribAlarms);
}

std::string tribDefectNames()
{
    std::string all;
    // The separator goes in only once a name is there, so skipped rows leave no stray bars in the
    // usage line.
    for (const CPathDefect& d : kPathDefects)
        all += tribDefect(d) ? std::string(all.empty() ? "" : "|") + d.name : "";
    return all;
}

// One tributary's entry: trib CH.K.L.M defect NAME 0|1, j2 "TEXT"|BYTE..., v5 BYTE; or trib clear.
std::string trib(CControlCall& call)
{
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    const std::string usage = "usage: path SET trib CH.K.L.M defect " + tribDefectNames() +
                              " 0|1 | path SET trib CH.K.L.M j2 \"TEXT\"|BYTE..., at most 64 bytes | "
                              "path SET trib CH.K.L.M v5 BYTE | path SET trib clear; CH 1..16, K 1..3, L 1..7, M 1..4";
    // Tested before the tributary number is parsed, since "clear" stands in that number's place.
    // It passes on just the set, with no tributary.
    if (argc == 3 && w[3] == "clear") {
        call.Module().WithTribs([&](CTribTable& t) { t.Clear(s); });
        return call.Ok();
    }
    CTribNumber n;
    // From here on w[4] and w[5] exist, which the branches below rely on.
    if (argc < 5 || !parseTribNumber(w[3], &n))
        return call.Fail(usage);
    uint32_t value = 0;
    if (w[4] == "defect") {
        for (const CPathDefect& d : kPathDefects) {
            // Here the command has one word more than the plain defect command, for the tributary
            // number. A defect of another register is refused even though its name is in the
            // table.
            if (argc != 6 || !tribDefect(d) || w[5] != d.name || !parseNumber(w[6], 1, &value))
                continue;
            call.Module().WithTribs([&](CTribTable& t) { t.SetDefect(s, n, d.reg, d.bit, value != 0); });
            return call.Ok();
        }
        return call.Fail(usage);
    }
    // A v5 with a bad byte or extra words does not return here; it reaches the j2 test below,
    // fails on w[4] and gets the usage line.
    if (w[4] == "v5" && argc == 5 && parseNumber(w[5], 0xFF, &value)) {
        call.Module().WithTribs([&](CTribTable& t) { t.SetV5(s, n, static_cast<uint8_t>(value)); });
        return call.Ok();
    }
    std::vector<uint8_t> bytes;
    // The word is compared first, so the bytes are parsed only for j2. Empty or too long input is
    // refused before the table is touched.
    if (w[4] != "j2" || !call.BytesOrText(5, &bytes) || bytes.empty() || bytes.size() > kTribTraceBytes)
        return call.Fail(usage);
    call.Module().WithTribs([&](CTribTable& t) { t.SetTrace(s, n, bytes); });
    return call.Ok();
}

}  // namespace

// With the set alone the command answers the summary; otherwise the word after the set picks the
// handler, which checks its own arguments and usage. Each handler reads the words from the start
// of the line, so its own first argument is w[3].
std::string pathCommand(CControlCall& call)
{
    const std::string sub = call.Argc() >= 2 ? call.Words()[2] : "";
    if (call.Argc() == 1)
        return summary(call);
    if (sub == "defect")
        return defect(call);
    if (sub == "counter")
        return counter(call);
    if (sub == "pointer")
        return pointer(call);
    // Both traces share one handler, which looks at the word again to choose the containers and
    // their offsets.
    if (sub == "j1" || sub == "j2")
        return trace(call);
    if (sub == "poh")
        return overhead(call);
    if (sub == "trib")
        return trib(call);
    return call.Fail("usage: path SET [defect|counter|pointer|j1|j2|poh|trib ...]");
}

}  // namespace usbsim
