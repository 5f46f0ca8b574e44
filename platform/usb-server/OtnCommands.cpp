// The OTU-1 receiver of an area set: its plain registers and its memories,
// by name. Frame positions count from 1, as G.709 numbers rows and columns.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

namespace {

// One settable defect bit: reg counts from kOtnDefects, not from the start of the set's receive
// area.
struct COtnDefect {
    const char* name;
    uint16_t reg;
    uint8_t bit;
};

// One counter of 4 bytes; offset counts from the start of the receive area.
struct COtnCounter {
    const char* name;
    uint16_t offset;
};

// The .def list is included twice. Each time one macro yields table rows and the other yields
// nothing, so both tables come from one list. Both macros have to be undefined before the next
// round defines them anew.
#define OTN_DEFECT(name, reg, bit) {name, reg, bit},
#define OTN_COUNTER(name, offset)
const COtnDefect kOtnDefectBits[] = {
#include "platform/usb-server/OtnControlNames.def"
};
#undef OTN_DEFECT
#undef OTN_COUNTER

#define OTN_DEFECT(name, reg, bit)
#define OTN_COUNTER(name, offset) {name, offset},
const COtnCounter kOtnCounters[] = {
#include "platform/usb-server/OtnControlNames.def"
};
#undef OTN_DEFECT
#undef OTN_COUNTER

// The overhead as the command shows it: 4 rows of 16 columns.
constexpr uint32_t kColumns = 16;
// 4 * 16 = 64 positions, of which 56 are in the memory and 8 are registers.
constexpr uint32_t kOverhead = kOtnOhRows * kColumns;

// Overhead byte (row, column), counted from 0: columns 0 to 13 are in the
// memory (0 and *memoryIndex), 14 and 15 the OPU registers (their address).
uint16_t ohAddress(int s, uint32_t row, uint32_t column, uint32_t* memoryIndex)
{
    // Row 1, column 3 gives memory index 1 * 14 + 3 = 17. The return value 0 tells the caller to
    // use the index instead of a register, and *memoryIndex is set only in this case.
    if (column < kOtnOhMemoryColumns) {
        *memoryIndex = row * kOtnOhMemoryColumns + column;
        return 0;
    }
    // The last row has its own registers in both OPU columns; the first three rows use consecutive
    // registers, one for each row.
    const bool last = row == kOtnOhRows - 1;
    if (column == kOtnOhMemoryColumns)
        return receiveAddress(s, last ? kOtnOpuPsi : static_cast<uint16_t>(kOtnOpuRes + row));
    return receiveAddress(s, last ? kOtnOpuNjo : static_cast<uint16_t>(kOtnOpuJc + row));
}

// The answer is the block of defect registers followed by the label byte, the same register that
// the label command reads and writes.
std::string summary(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const int s = call.Set();
    std::vector<uint8_t> defects;
    m.GetRead(receiveAddress(s, kOtnDefects), kOtnDefectRegisters, &defects);
    return call.Ok(joinBytes(defects) + " label=" + hexByte(readValue(m, receiveAddress(s, kOtnOpuPsi), 1)));
}

std::string defect(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    uint32_t n = 0;
    for (const COtnDefect& d : kOtnDefectBits) {
        // A wrong count, name or value all lead past every row to the one usage line, which lists
        // the names from the table.
        if (call.Argc() != 4 || w[3] != d.name || !parseNumber(w[4], 1, &n))
            continue;
        writeBit(m, receiveAddress(call.Set(), static_cast<uint16_t>(kOtnDefects + d.reg)), d.bit, n != 0);
        return call.Ok();
    }
    return call.Fail("usage: otn SET defect " + joinNames(kOtnDefectBits) + " 0|1");
}

std::string counter(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    uint32_t n = 0;
    // The name picks the row and the count of words picks reading or writing. A bad value does not
    // return here: the loop runs on, and unless another row has the same name it ends at the usage
    // line.
    for (const COtnCounter& c : kOtnCounters) {
        if (argc < 3 || w[3] != c.name)
            continue;
        const uint16_t address = receiveAddress(call.Set(), c.offset);
        if (argc == 3)
            return call.Ok(std::to_string(readValue(m, address, 4)));
        if (argc == 4 && parseNumber(w[4], 0xFFFFFFFFu, &n)) {
            writeValue(m, address, 4, n);
            return call.Ok();
        }
    }
    return call.Fail("usage: otn SET counter " + joinNames(kOtnCounters) + " [VALUE]");
}

std::string label(CControlCall& call)
{
    CModuleModel& m = call.Module();
    // This is also the byte that the oh command shows at row 4, column 15, so a change through
    // either command is seen by the other.
    const uint16_t address = receiveAddress(call.Set(), kOtnOpuPsi);
    uint32_t n = 0;
    if (call.Argc() == 2)
        return call.Ok(hexByte(readValue(m, address, 1)));
    if (call.Argc() == 3 && parseNumber(call.Words()[3], 0xFF, &n)) {
        writeValue(m, address, 1, n);
        return call.Ok();
    }
    return call.Fail("usage: otn SET label [BYTE]");
}

std::string overhead(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const int s = call.Set();
    if (call.Argc() == 2) {
        std::vector<uint8_t> all;
        // i / 16 is the row and i % 16 the column, both from 0, so the bytes come out row by row
        // with the registers in their places between the memory bytes.
        for (uint32_t i = 0; i < kOverhead; ++i) {
            uint32_t index = 0;
            const uint16_t address = ohAddress(s, i / kColumns, i % kColumns, &index);
            uint8_t v = 0;
            if (address != 0)
                v = static_cast<uint8_t>(readValue(m, address, 1));
            else
                m.WithOtnMemories([&](COtnMemories& o) { return o.Overhead(s, index, &v); });
            all.push_back(v);
        }
        return call.Ok(joinBytes(all));
    }
    uint32_t a = 0, b = 0;
    std::vector<uint8_t> bytes;
    std::string bad;
    // The tests run from left to right: the count guards w[3] and w[4], and a and b are known to
    // be at least 1 before 1 is subtracted. ROW 4, COLUMN 15 is position 3 * 16 + 14 = 62, which
    // leaves room for 2 bytes.
    if (call.Argc() < 5 || !parseNumber(w[3], kOtnOhRows, &a) || a == 0 || !parseNumber(w[4], kColumns, &b) || b == 0 ||
        !parseBytes(w, 5, &bytes, &bad) || bytes.size() > kOverhead - ((a - 1) * kColumns + b - 1))
        return call.Fail("usage: otn SET oh [ROW COLUMN BYTE...], ROW 1..4, COLUMN 1..16, within the 64 bytes");
    const uint32_t first = (a - 1) * kColumns + b - 1;
    // A run may go on into the next row and cross between memory and registers, so each byte looks
    // up its own place. Three bytes from ROW 1, COLUMN 14 go to memory index 13, then to the
    // kOtnOpuRes register and then to the kOtnOpuJc register of that row.
    for (uint32_t k = 0; k < bytes.size(); ++k) {
        uint32_t index = 0;
        const uint16_t address = ohAddress(s, (first + k) / kColumns, (first + k) % kColumns, &index);
        if (address != 0)
            writeValue(m, address, 1, bytes[k]);
        else
            m.WithOtnMemories([&](COtnMemories& o) { return o.SetOverhead(s, index, {bytes[k]}); });
    }
    return call.Ok();
}

// The bytes as numbers, or the characters between the line's first and
// last quote.
std::string trace(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const size_t argc = call.Argc();
    const int s = call.Set();
    const std::string usage = "usage: otn SET tti LEVEL [OFFSET BYTE...|OFFSET \"TEXT\"], LEVEL 0..7, within "
                              "the 64 bytes";
    uint32_t a = 0, b = 0;
    std::vector<uint8_t> bytes;
    if (argc < 3 || !parseNumber(w[3], kOtnTraceLevels - 1, &a))
        return call.Fail(usage);
    // Reading a trace also makes the set's memories answer on the wire, since Trace activates the
    // set just as SetTrace does.
    if (argc == 3) {
        m.WithOtnMemories([&](COtnMemories& o) { return o.Trace(s, a, &bytes); });
        return call.Ok(joinBytes(bytes));
    }
    if (!parseNumber(w[4], kOtnTraceBytes - 1, &b))
        return call.Fail(usage);
    if (!call.BytesOrText(5, &bytes))
        return call.Fail(usage);
    // SetTrace checks the length against the offset and writes all or nothing: offset 60 takes at
    // most 4 bytes.
    if (!m.WithOtnMemories([&](COtnMemories& o) { return o.SetTrace(s, a, b, bytes); }))
        return call.Fail(usage);
    return call.Ok();
}

std::string ftfl(CControlCall& call)
{
    CModuleModel& m = call.Module();
    const auto& w = call.Words();
    const int s = call.Set();
    const std::string usage = "usage: otn SET ftfl OFFSET [BYTE...], within the 256 bytes";
    uint32_t a = 0;
    if (call.Argc() < 3 || !parseNumber(w[3], kOtnFtflMemory - 1, &a))
        return call.Fail(usage);
    // Without bytes after the offset the command reads, and it answers the single byte at that
    // offset, not the whole message.
    if (call.Argc() == 3) {
        uint8_t v = 0;
        m.WithOtnMemories([&](COtnMemories& o) { return o.Ftfl(s, a, &v); });
        return call.Ok(hexByte(v));
    }
    std::vector<uint8_t> bytes;
    std::string bad;
    // Nothing is stored unless all words parse; then SetFtfl refuses a run that would pass the end
    // of the memory.
    if (!parseBytes(w, 4, &bytes, &bad) || !m.WithOtnMemories([&](COtnMemories& o) { return o.SetFtfl(s, a, bytes); }))
        return call.Fail(usage);
    return call.Ok();
}

}  // namespace

std::string otnCommand(CControlCall& call)
{
    // Words()[2] exists only from two arguments on, hence the test before it is read.
    const std::string sub = call.Argc() >= 2 ? call.Words()[2] : "";
    if (call.Argc() == 1)
        return summary(call);
    if (sub == "defect")
        return defect(call);
    if (sub == "counter")
        return counter(call);
    if (sub == "label")
        return label(call);
    if (sub == "oh")
        return overhead(call);
    if (sub == "tti")
        return trace(call);
    if (sub == "ftfl")
        return ftfl(call);
    return call.Fail("usage: otn SET [defect|counter|label|oh|tti|ftfl ...]");
}

}  // namespace usbsim
