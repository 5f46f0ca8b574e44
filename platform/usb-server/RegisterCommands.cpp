// The register planes, the cells of the bit-array registers, the read-write
// set, the EEPROM image and the serial latches.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

#include <bitset>
#include <cstdio>

namespace usbsim {

namespace {

// Bounds the bytes one peekCommand or writtenCommand answer can carry; a larger COUNT is refused,
// not shortened.
constexpr size_t kMaxPeek = 4096;

// ADDR [COUNT] at words[i], words[i + 1], within the register space.
bool parseRange(const std::vector<std::string>& w, size_t i, uint32_t maxCount, uint32_t* addr, uint32_t* count)
{
    // The size test comes first because w[i] may not exist. On failure the outputs may already be
    // changed, so callers use them only after true.
    if (w.size() <= i || !parseNumber(w[i], kRegisterSpace - 1, addr))
        return false;
    *count = 1;
    // COUNT may be left out and then means 1, but an explicit 0 is refused, so callers can rely on
    // at least one register.
    if (w.size() > i + 1 && (!parseNumber(w[i + 1], maxCount, count) || *count == 0))
        return false;
    // Each number is in range alone, yet the run may still pass the end: the last address fits
    // with COUNT 1 and fails with COUNT 2. The size test refuses words after COUNT.
    return *addr + *count <= kRegisterSpace && w.size() <= i + 2;
}

}  // namespace

std::string pokeCommand(CControlCall& call)
{
    const auto& w = call.Words();
    uint32_t a = 0;
    std::vector<uint8_t> bytes;
    std::string bad;
    // A bad address gets the usage text, while a bad byte or a run that is too long gets its own
    // message, so the caller can tell which argument failed.
    if (call.Argc() < 2 || !parseNumber(w[1], kRegisterSpace - 1, &a))
        return call.Usage();
    if (!parseBytes(w, 2, &bytes, &bad))
        return call.Fail("not a byte: " + bad);
    // Only the start address was checked above; whether the whole run fits is SetRead's answer.
    if (!call.Module().SetRead(a, bytes))
        return call.Fail("beyond the register space");
    return call.Ok();
}

std::string peekCommand(CControlCall& call)
{
    uint32_t a = 0, n = 0;
    if (!parseRange(call.Words(), 1, kMaxPeek, &a, &n))
        return call.Usage();
    std::vector<uint8_t> bytes;
    call.Module().GetRead(a, n, &bytes);
    return call.Ok(joinBytes(bytes));
}

// Takes the same arguments and limits as peekCommand, but asks the module for the bytes written to
// the registers, not those set for reading.
std::string writtenCommand(CControlCall& call)
{
    uint32_t a = 0, n = 0;
    if (!parseRange(call.Words(), 1, kMaxPeek, &a, &n))
        return call.Usage();
    std::vector<uint8_t> bytes;
    call.Module().GetWritten(a, n, &bytes);
    return call.Ok(joinBytes(bytes));
}

// Cells from the first, 0 or 1 each.
std::string cellsCommand(CControlCall& call)
{
    uint32_t a = 0, n = 0;
    // The address names one register and COUNT is a number of its cells, not of registers. Without
    // COUNT only the first cell is shown.
    if (!parseRange(call.Words(), 1, kCells, &a, &n))
        return call.Usage(", COUNT 1.." + std::to_string(kCells));
    std::bitset<kCells> cells;
    if (!call.Module().Cells(static_cast<uint16_t>(a), &cells)) {
        char shown[8];
        std::snprintf(shown, sizeof shown, "0x%04X", a);
        return call.Fail(std::string("not an addressed bit-array register: ") + shown);
    }
    std::string shown;
    // Indexing a bitset is unchecked, so this loop relies on parseRange having held n to kCells. A
    // space goes before each cell but the first: cells 1, 0, 1 give "1 0 1".
    for (uint32_t k = 0; k < n; ++k)
        shown += std::string(k ? " " : "") + (cells[k] ? "1" : "0");
    return call.Ok(shown);
}

std::string rwCommand(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const size_t argc = call.Argc();
    const std::string sub = argc ? call.Words()[1] : "";
    uint32_t a = 0, n = 0;
    // A range that does not parse makes this test false and drops through to the usage answer at
    // the end, as does an unknown subcommand. Here COUNT may be as large as the whole register
    // space.
    if ((sub == "add" || sub == "remove") && parseRange(call.Words(), 2, kRegisterSpace, &a, &n)) {
        m.SetReadWrite(a, n, sub == "add");
        return call.Ok();
    }
    if (sub == "default" && argc == 1) {
        m.SetDefaultReadWrite();
        return call.Ok();
    }
    if (sub == "none" && argc == 1) {
        m.ClearReadWrite();
        return call.Ok();
    }
    if (sub == "list" && argc == 1) {
        const auto ranges = m.ReadWriteRanges();
        // Both ends of a range are inclusive, so equal ends mean a single register and print as
        // one address.
        for (const auto& p : ranges)
            call.Data(p.first == p.second ? hex16(p.first) : hex16(p.first) + "-" + hex16(p.second));
        // The closing number counts the ranges listed as data lines, not the registers in them.
        return call.Ok(std::to_string(ranges.size()));
    }
    return call.Usage();
}

std::string eepromCommand(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const std::string sub = argc ? w[1] : "";
    uint32_t a = 0, n = 0;
    if (sub == "set" && argc >= 3 && parseNumber(w[2], kEepromSize - 1, &a)) {
        std::vector<uint8_t> bytes;
        std::string bad;
        if (!parseBytes(w, 3, &bytes, &bad))
            return call.Fail("not a byte: " + bad);
        if (!m.SetEeprom(a, bytes))
            return call.Fail("beyond the 128-byte image");
        return call.Ok();
    }
    if (sub == "get" && argc <= 3) {
        if (argc >= 2 && !parseNumber(w[2], kEepromSize - 1, &a))
            return call.Fail("usage: eeprom get [OFFSET [COUNT]]");
        // Without COUNT the answer runs to the end of the image: offset 120 gives the last 8
        // bytes, and no offset gives all 128.
        n = kEepromSize - a;
        if (argc == 3 && (!parseNumber(w[3], kEepromSize, &n) || n == 0))
            return call.Fail("usage: eeprom get [OFFSET [COUNT]]");
        // Offset and count each passed their own limit, but the sum may not: offset 120 with count
        // 10 makes 130 and is refused. The iterators below depend on this test.
        if (a + n > kEepromSize)
            return call.Fail("beyond the 128-byte image");
        // Plain auto makes a local object here, so both iterators below point into the same image.
        const auto image = m.Eeprom();
        return call.Ok(joinBytes(std::vector<uint8_t>(image.begin() + a, image.begin() + a + n)));
    }
    return call.Usage();
}

std::string serialCommand(CControlCall& call)
{
    size_t count = 0;
    for (int set = 0; set < static_cast<int>(kSerialBases.size()); ++set)
        for (int reg = 0; reg < kSerialRegisters; ++reg) {
            const CSerialRegister s = call.Module().Serial(set, reg);
            // A latch that was never loaded is left out, so the closing count is the number of
            // lines shown and is 0 when nothing was loaded.
            if (!s.loads)
                continue;
            char text[96];
            std::snprintf(text, sizeof text, "0x%04X register %d = 0x%08X loads %u", kSerialBases[set], reg, s.value,
                          s.loads);
            call.Data(text);
            ++count;
        }
    return call.Ok(std::to_string(count));
}

}  // namespace usbsim
