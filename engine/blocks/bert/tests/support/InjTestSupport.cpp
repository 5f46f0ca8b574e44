#include "engine/blocks/bert/tests/support/InjTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/usb-server/ModuleModel.h"

namespace injtest {

namespace {

// A row with an empty parent is a register and carries the offset; a field's own offset stays 0
// and must be taken from its parent's row.
struct SRow {
    std::string name;
    std::string parent;  // fields
    uint32_t offset;
    uint32_t step;
    int count;  // a run of registers or fields; 0: one
    int index;  // a field run's element, -1 for all
    uint8_t firstBit;
    uint8_t width;
};

// The size is read from the digits in the kind's name, and a name with neither 32 nor 16 counts as
// 8 bits.
uint8_t Width(const std::string& kind)
{
    return kind.find("32") != std::string::npos ? 32 : kind.find("16") != std::string::npos ? 16 : 8;
}

// In the register rows Width(#Kind) calls the function above; in the field rows Width is the
// macro's own argument. MAP_FIELDS adds no row, while MAP_FIELDAT rows carry their element number.
#define MAP_REG(Name, Kind, Offset, Reset, Sub) {#Name, "", Offset, 0, 0, -1, 0, Width(#Kind)},
#define MAP_ARRAY(Name, Offset, Length) {#Name, "", Offset, 0, 0, -1, 0, 8},
#define MAP_FIELD(Name, Parent, Kind, FirstBit, Width, Sub) {#Name, #Parent, 0, 0, 0, -1, FirstBit, Width},
#define MAP_REGN(Name, Kind, Count, Offset, Step, Reset) {#Name, "", Offset, Step, Count, -1, 0, Width(#Kind)},
#define MAP_FIELDN(Name, Parent, Kind, Count, FirstBit, Width) {#Name, #Parent, 0, 0, Count, -1, FirstBit, Width},
#define MAP_FIELDS(Name, Kind, Count)
#define MAP_FIELDAT(Name, J, Parent, Kind, FirstBit, Width) {#Name, #Parent, 0, 0, 0, J, FirstBit, Width},
const std::vector<SRow> kTx = {
#include "engine/hw/TxRegisterMap.def"
};
#undef MAP_REG
#undef MAP_ARRAY
#undef MAP_FIELD
#undef MAP_REGN
#undef MAP_FIELDN
#undef MAP_FIELDS
#undef MAP_FIELDAT

const SRow* Find(const std::string& name, int index)
{
    for (const SRow& r : kTx)
        if (r.name == name && (r.index < 0 || r.index == index))
            return &r;
    return nullptr;
}

}  // namespace

// An unknown name fails the test but still returns a default field, so the test runs on.
SField MapField(const std::string& name, int index)
{
    const SRow* row = Find(name, index);
    EXPECT_NE(row, nullptr) << name;
    if (!row)
        return {};
    SField f;
    f.firstBit = row->firstBit;
    f.width = row->width;
    const SRow* reg = row->parent.empty() ? row : Find(row->parent, index);
    EXPECT_NE(reg, nullptr) << row->parent;
    // Element 2 of a run at 0x100 with step 0x10 lies at 0x120; a single register ignores the
    // index.
    if (reg)
        f.offset = static_cast<uint16_t>(reg->offset + (reg->count ? reg->step * static_cast<uint32_t>(index) : 0));
    return f;
}

uint32_t Written(berttest::CBertEngine& e, const SField& field, int instance)
{
    e.Generic().Mark();  // everything sent reached the module
    std::vector<uint8_t> bytes;
    // Four bytes are joined lowest first: 0x34, 0x12 with first bit 4 and width 8 give 0x23.
    const uint32_t at = (instance ? 0x8000u : 0u) + field.offset;
    e.Generic().Server().Module().GetWritten(at, 4, &bytes);
    uint32_t v = 0;
    for (size_t b = 0; b < bytes.size(); ++b)
        v |= static_cast<uint32_t>(bytes[b]) << (8 * b);
    // Width 32 is handled apart because shifting a 32-bit value by 32 is undefined.
    const uint32_t mask = field.width >= 32 ? 0xFFFFFFFFu : ((1u << field.width) - 1);
    return (v >> field.firstBit) & mask;
}

uint32_t Written(berttest::CBertEngine& e, const std::string& name, int instance, int index)
{
    return Written(e, MapField(name, index), instance);
}

std::string Generator(berttest::CBertEngine& e, int generator, int instance)
{
    e.Generic().Mark();
    const std::string line = e.Control("errgen " + std::to_string(instance) + " " + std::to_string(generator));
    return line.rfind("ok ", 0) == 0 ? line.substr(3) : line;
}

std::string Words(double spacing)
{
    const double s1 = static_cast<float>(spacing - 1.0);
    uint64_t n = 0x80000000u;
    uint64_t d = 0xFFFFFFFFu;
    // Spacing 1000 gives s1 = 999: N is halved to 0x00200000, the first power with N * 999 below
    // 2^31, and D becomes 0x83200000. Spacing 2 takes the branch below, where both words are
    // 0x80000000.
    if (s1 > 1.0) {
        n = 0x80000000u;
        while (n > 1 && static_cast<double>(n) * s1 >= 2147483648.0)
            n /= 2;
        d = static_cast<uint64_t>(std::floor(4294967296.0 - static_cast<double>(n) * s1));
        if (static_cast<double>(n) * s1 != std::floor(static_cast<double>(n) * s1))
            d = static_cast<uint64_t>(std::floor(4294967295.0 - static_cast<double>(n) * s1)) + 1;
    } else if (s1 > 0.0) {
        d = static_cast<uint64_t>(std::floor(4294967295.0 - 2147483648.0 * s1)) + 1;
    }
    char text[40];
    std::snprintf(text, sizeof text, "n=0x%08X d=0x%08X", static_cast<unsigned>(n), static_cast<unsigned>(d));
    return text;
}

}  // namespace injtest
