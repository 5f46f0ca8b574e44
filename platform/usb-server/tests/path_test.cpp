// The path receivers of the stand-in: the control commands that set their
// defect bits, counters at their hardware widths, pointers, J1 and J2
// captures and path overhead, read back as the engine reads them.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

namespace {

using usbsim::test::CServerFixture;

// Tests set values by name through Control and mostly check them with peek at the raw register
// address, so a wrong address, bit or byte order in a named command shows up.
class UsbPath : public ::testing::Test, public CServerFixture {
protected:
    UsbPath() : CServerFixture(CServerFixture::Frozen()) {}
    std::string Control(const std::string& line) { return server->Control(line); }
};

// Each case starts from a zero register and compares the whole byte, so a defect that also set a
// neighbouring bit would fail. The clearing step brings the byte back to 0 for the next case on
// the same register.
TEST_F(UsbPath, DefectsSetAndClearTheirBitsAlone)
{
    const struct {
        const char* name;
        const char* peek;
        const char* set;
    } cases[] = {
        {"au-ais", "peek 0x4507", "ok 0x01\n"},  {"au-lop", "peek 0x4507", "ok 0x02\n"},
        {"hp-rdi", "peek 0x4656", "ok 0x01\n"},  {"hp-uneq", "peek 0x4656", "ok 0x02\n"},
        {"hp-plm", "peek 0x4656", "ok 0x04\n"},  {"vc3-uneq", "peek 0x4850", "ok 0x20\n"},
        {"vc3-plm", "peek 0x4850", "ok 0x40\n"}, {"vc3-rdi", "peek 0x4850", "ok 0x80\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Control(std::string("path 0 defect ") + c.name + " 1"), "ok\n");
        EXPECT_EQ(Control(c.peek), c.set);
        EXPECT_EQ(Control(std::string("path 0 defect ") + c.name + " 0"), "ok\n");
        EXPECT_EQ(Control(c.peek), "ok 0x00\n");
    }
    // The second set's registers lie 0x8000 above the first's: 0x4507 becomes 0xC507.
    EXPECT_EQ(Control("path 1 defect au-ais 1"), "ok\n");
    EXPECT_EQ(Control("peek 0xC507"), "ok 0x01\n") << "the second set";
    EXPECT_EQ(Control("path 1 defect hp-uneq 1"), "ok\n");
    // The two defects of set 1 show in separate fields of the summary, and those left on in no
    // other group stay 0.
    EXPECT_EQ(Control("path 1"), "ok au=0x01 hp=0x02 vc3=0x00 pointer=0x0000\n");
    EXPECT_EQ(Control("path 0 defect au-ais 2").rfind("fail usage: path SET defect au-ais|au-lop|", 0), 0u);
    EXPECT_EQ(Control("path 0 defect nothing 1").rfind("fail usage:", 0), 0u);
}

// The largest value of each width is accepted and the next one refused, so a value is not cut to
// fit: 1023 fills 10 bits and reads 0xFF 0x03, low byte first, while 1024 is an error.
TEST_F(UsbPath, CountersTakeValuesUpToTheirWidthAndCountPerTick)
{
    EXPECT_EQ(Control("path 0 counter b3 65535"), "ok\n");
    EXPECT_EQ(Control("peek 0x4650 2"), "ok 0xFF 0xFF\n");
    EXPECT_EQ(Control("path 0 counter b3 65536"), "fail usage: path SET counter b3 [VALUE], VALUE 0..65535\n");
    EXPECT_EQ(Control("path 0 counter pje 1023"), "ok\n");
    EXPECT_EQ(Control("peek 0x450C 2"), "ok 0xFF 0x03\n");
    EXPECT_EQ(Control("path 0 counter nje 1024"), "fail usage: path SET counter nje [VALUE], VALUE 0..1023\n");
    EXPECT_EQ(Control("path 0 counter vc3-rei-blk 0x1234"), "ok\n");
    EXPECT_EQ(Control("peek 0x4862 2"), "ok 0x34 0x12\n");
    EXPECT_EQ(Control("path 0 counter pje"), "ok 1023\n");
    EXPECT_EQ(Control("path 0 counter nothing").rfind("fail usage: path SET counter b3|hp-rei|", 0), 0u);
    // Per tick, as the hardware counts.
    EXPECT_EQ(Control("path 0 counter hp-rei 0"), "ok\n");
    EXPECT_EQ(Control("script add 0x4654 2 5"), "ok\n");
    server->Step(3);
    EXPECT_EQ(Control("path 0 counter hp-rei"), "ok 15\n");
}

TEST_F(UsbPath, PointerTraceAndOverhead)
{
    // 522 is 0x020A and 2 << 10 is 0x0800; together they make 0x0A0A, which is why both bytes read
    // the same.
    EXPECT_EQ(Control("path 0 pointer 522 2"), "ok\n");
    EXPECT_EQ(Control("peek 0x4508 2"), "ok 0x0A 0x0A\n");  // 522 | 2 << 10
    // The value has 10 bits and SS has 2, so 1024 would run into the SS bits and an SS of 4 would
    // not fit its own field.
    EXPECT_EQ(Control("path 0 pointer 1024 0").rfind("fail usage: path SET pointer VALUE SS", 0), 0u);
    EXPECT_EQ(Control("path 0 pointer 0 4").rfind("fail", 0), 0u);

    // The VC-4 capture starts at 0x4600, so byte 62 is at 0x463E and these two bytes fill the last
    // places, 62 and 63.
    EXPECT_EQ(Control("path 0 j1 vc4 62 0x0D 0x0A"), "ok\n");
    EXPECT_EQ(Control("peek 0x463E 2"), "ok 0x0D 0x0A\n");
    EXPECT_EQ(Control("path 1 j1 vc3 1 \"AB C\""), "ok\n");
    EXPECT_EQ(Control("peek 0xC801 4"), "ok 0x41 0x42 0x20 0x43\n");
    // Refused in turn: two bytes from 63, a start at 64, a path that has no J1 capture here, no
    // bytes, and an open quote.
    for (const char* bad : {"path 0 j1 vc4 63 1 2", "path 0 j1 vc4 64 1", "path 0 j1 vc12 0 1", "path 0 j1 vc3 0",
                            "path 0 j1 vc3 0 \"open"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Control(bad).rfind("fail usage: path SET j1", 0), 0u);
    }

    // The nine overhead bytes begin at 0x4640, directly behind the 64 bytes of the J1 capture.
    EXPECT_EQ(Control("path 0 poh vc4 1 2 3 4 5 6 7 8 9"), "ok\n");
    EXPECT_EQ(Control("peek 0x4640 9"), "ok 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09\n");
    // A shorter list sets the leading bytes only; the other eight still read 0 here.
    EXPECT_EQ(Control("path 0 poh vc3 0x12"), "ok\n");
    EXPECT_EQ(Control("path 0 poh vc3"), "ok 0x12 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00\n");
    EXPECT_EQ(Control("path 0 poh vc4 1 2 3 4 5 6 7 8 9 10").rfind("fail usage: path SET poh", 0), 0u);
    EXPECT_EQ(Control("path 0 nothing"), "fail usage: path SET [defect|counter|pointer|j1|j2|poh|trib ...]\n");
    EXPECT_NE(Control("help").find("path SET pointer VALUE SS"), std::string::npos);
}

// The tables tie each name to its register. tu-lom is the exception among the defects: it shares
// 0x4656 with the hp defects instead of having a TU or VC register.
TEST_F(UsbPath, LowOrderDefectsAndCountersAtTheirRegisters)
{
    const struct {
        const char* name;
        const char* peek;
        const char* set;
    } defects[] = {
        {"tu3-ais", "peek 0x4700", "ok 0x01\n"},      {"tu3-lop", "peek 0x4700", "ok 0x02\n"},
        {"tu3-bad-ndf", "peek 0x4701", "ok 0x01\n"},  {"tu3-bad-ss", "peek 0x4701", "ok 0x02\n"},
        {"tu3-bad-just", "peek 0x4701", "ok 0x04\n"}, {"tu-lom", "peek 0x4656", "ok 0x40\n"},
        {"vc12-ais", "peek 0x4950", "ok 0x01\n"},     {"vc12-lop", "peek 0x4950", "ok 0x02\n"},
        {"vc12-uneq", "peek 0x4950", "ok 0x04\n"},    {"vc12-plm", "peek 0x4950", "ok 0x08\n"},
        {"vc12-rdi", "peek 0x4950", "ok 0x10\n"},     {"vc12-rfi", "peek 0x4950", "ok 0x20\n"},
        {"vc11-ais", "peek 0x4A50", "ok 0x01\n"},     {"vc11-lop", "peek 0x4A50", "ok 0x02\n"},
        {"vc11-uneq", "peek 0x4A50", "ok 0x04\n"},    {"vc11-plm", "peek 0x4A50", "ok 0x08\n"},
        {"vc11-rdi", "peek 0x4A50", "ok 0x10\n"},     {"vc11-rfi", "peek 0x4A50", "ok 0x20\n"},
    };
    for (const auto& d : defects) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(Control(std::string("path 0 defect ") + d.name + " 1"), "ok\n");
        EXPECT_EQ(Control(d.peek), d.set);
        EXPECT_EQ(Control(std::string("path 0 defect ") + d.name + " 0"), "ok\n");
        EXPECT_EQ(Control(d.peek), "ok 0x00\n");
    }
    // Each counter at its register and width.
    const struct {
        const char* name;
        const char* peek;
        unsigned max;
    } counters[] = {
        {"tu3-pje", "peek 0x4708 2", 1023},       {"tu3-nje", "peek 0x470A 2", 1023},
        {"tu3-ndf", "peek 0x470C 2", 1023},       {"tu12-pje", "peek 0x4944 2", 1023},
        {"tu12-nje", "peek 0x4946 2", 1023},      {"tu12-ndf", "peek 0x4948 2", 1023},
        {"vc12-bip", "peek 0x494C 2", 65535},     {"vc12-rei", "peek 0x4952 2", 1023},
        {"vc12-bip-blk", "peek 0x4954 2", 65535}, {"tu11-pje", "peek 0x4A44 2", 1023},
        {"tu11-nje", "peek 0x4A46 2", 1023},      {"tu11-ndf", "peek 0x4A48 2", 1023},
        {"vc11-bip", "peek 0x4A4C 2", 65535},     {"vc11-rei", "peek 0x4A52 2", 1023},
        {"vc11-bip-blk", "peek 0x4A54 2", 65535},
    };
    // Each counter is filled to its limit, pushed one beyond it and set back to 0. For tu3-pje
    // that means 1023 is stored as 0xFF 0x03 and 1024 is answered with the usage line naming
    // 0..1023.
    for (const auto& c : counters) {
        SCOPED_TRACE(c.name);
        const std::string set = std::string("path 0 counter ") + c.name + " ";
        EXPECT_EQ(Control(set + std::to_string(c.max)), "ok\n");
        EXPECT_EQ(Control(c.peek), c.max == 1023 ? "ok 0xFF 0x03\n" : "ok 0xFF 0xFF\n");
        EXPECT_EQ(Control(set + std::to_string(c.max + 1)), std::string("fail usage: path SET counter ") + c.name +
                                                                " [VALUE], VALUE 0.." + std::to_string(c.max) + "\n");
        EXPECT_EQ(Control(set + "0"), "ok\n");
    }
}

TEST_F(UsbPath, TuPointersJ2CapturesAndLowOrderOverhead)
{
    // With a TU name in front, the pointer takes a value and no SS. 764 is 0x02FC, stored low byte
    // first as 0xFC 0x02.
    EXPECT_EQ(Control("path 0 pointer tu3 764"), "ok\n");
    EXPECT_EQ(Control("peek 0x4704 2"), "ok 0xFC 0x02\n");
    EXPECT_EQ(Control("path 1 pointer tu12 139"), "ok\n");
    EXPECT_EQ(Control("peek 0xC94E 2"), "ok 0x8B 0x00\n") << "one byte, the second set";
    EXPECT_EQ(Control("path 0 pointer tu11 103"), "ok\n");
    EXPECT_EQ(Control("peek 0x4A4E"), "ok 0x67\n");
    // The limits differ by type: tu3 takes 10 bits, so 1024 is too large, and tu12 takes 8, so 256
    // is. A missing value and an extra one are refused as well.
    for (const char* bad :
         {"path 0 pointer tu3 1024", "path 0 pointer tu12 256", "path 0 pointer tu11", "path 0 pointer tu11 1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Control(bad).rfind("fail usage: path SET pointer VALUE SS", 0), 0u);
    }
    EXPECT_EQ(Control("peek 0x4704 2"), "ok 0xFC 0x02\n") << "nothing written by a refusal";

    EXPECT_EQ(Control("path 0 j2 vc12 0 \"QUOR\""), "ok\n");
    EXPECT_EQ(Control("peek 0x4900 4"), "ok 0x51 0x55 0x4F 0x52\n");
    // Unprefixed numbers are decimal, so 13 and 10 read back as 0x0D and 0x0A. The VC-11 capture
    // starts at 0x4A00, which puts byte 62 at 0x4A3E.
    EXPECT_EQ(Control("path 0 j2 vc11 62 13 10"), "ok\n");
    EXPECT_EQ(Control("peek 0x4A3E 2"), "ok 0x0D 0x0A\n");
    // The expected text stops at "j" because the list mixes j1 and j2 commands, whose usage lines
    // differ from there on. J2 is taken for vc12 and vc11 but not vc4, and J1 not for vc12.
    for (const char* bad : {"path 0 j2 vc11 63 1 2", "path 0 j2 vc4 0 1", "path 0 j1 vc12 0 1", "path 0 j2 vc12 0"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Control(bad).rfind("fail usage: path SET j", 0), 0u);
    }
    EXPECT_EQ(Control("path 0 poh vc12 0x44 1 2 3"), "ok\n");
    EXPECT_EQ(Control("path 0 poh vc12"), "ok 0x44 0x01 0x02 0x03\n");
    EXPECT_EQ(Control("path 0 poh vc11 9"), "ok\n");
    EXPECT_EQ(Control("peek 0x4A40"), "ok 0x09\n");
    // Low-order overhead has four bytes. A fifth refuses the whole line, and the 0x09 set before
    // it is still there afterwards.
    EXPECT_EQ(Control("path 0 poh vc11 1 2 3 4 5").rfind("fail usage: path SET poh", 0), 0u);
    EXPECT_EQ(Control("path 0 poh vc11"), "ok 0x09 0x00 0x00 0x00\n");
    const std::string help = Control("help");
    EXPECT_NE(help.find("path SET pointer tu3|tu12|tu11 VALUE"), std::string::npos);
    EXPECT_NE(help.find("path SET j2 vc12|vc11"), std::string::npos);
}

}  // namespace
