// The high-order path receiver of the stand-in: the control commands that
// set its defect bits, counters at their hardware widths, pointer word, J1
// captures and path overhead, read back as the engine reads them.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

namespace {

using usbsim::test::CServerFixture;

class UsbPath : public ::testing::Test, public CServerFixture {
protected:
    UsbPath() : CServerFixture(CServerFixture::Frozen()) {}
    std::string Control(const std::string& line) { return server->Control(line); }
};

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
    EXPECT_EQ(Control("path 1 defect au-ais 1"), "ok\n");
    EXPECT_EQ(Control("peek 0xC507"), "ok 0x01\n") << "the second set";
    EXPECT_EQ(Control("path 1 defect hp-uneq 1"), "ok\n");
    EXPECT_EQ(Control("path 1"), "ok au=0x01 hp=0x02 vc3=0x00 pointer=0x0000\n");
    EXPECT_EQ(Control("path 0 defect au-ais 2").rfind("fail usage: path SET defect au-ais|au-lop|", 0), 0u);
    EXPECT_EQ(Control("path 0 defect nothing 1").rfind("fail usage:", 0), 0u);
}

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
    EXPECT_EQ(Control("path 0 pointer 522 2"), "ok\n");
    EXPECT_EQ(Control("peek 0x4508 2"), "ok 0x0A 0x0A\n");  // 522 | 2 << 10
    EXPECT_EQ(Control("path 0 pointer 1024 0").rfind("fail usage: path SET pointer VALUE SS", 0), 0u);
    EXPECT_EQ(Control("path 0 pointer 0 4").rfind("fail", 0), 0u);

    EXPECT_EQ(Control("path 0 j1 vc4 62 0x0D 0x0A"), "ok\n");
    EXPECT_EQ(Control("peek 0x463E 2"), "ok 0x0D 0x0A\n");
    EXPECT_EQ(Control("path 1 j1 vc3 1 \"AB C\""), "ok\n");
    EXPECT_EQ(Control("peek 0xC801 4"), "ok 0x41 0x42 0x20 0x43\n");
    for (const char* bad : {"path 0 j1 vc4 63 1 2", "path 0 j1 vc4 64 1", "path 0 j1 vc12 0 1", "path 0 j1 vc3 0",
                            "path 0 j1 vc3 0 \"open"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Control(bad).rfind("fail usage: path SET j1", 0), 0u);
    }

    EXPECT_EQ(Control("path 0 poh vc4 1 2 3 4 5 6 7 8 9"), "ok\n");
    EXPECT_EQ(Control("peek 0x4640 9"), "ok 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09\n");
    EXPECT_EQ(Control("path 0 poh vc3 0x12"), "ok\n");
    EXPECT_EQ(Control("path 0 poh vc3"), "ok 0x12 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00\n");
    EXPECT_EQ(Control("path 0 poh vc4 1 2 3 4 5 6 7 8 9 10").rfind("fail usage: path SET poh", 0), 0u);
    EXPECT_EQ(Control("path 0 nothing"), "fail usage: path SET [defect|counter|pointer|j1|poh ...]\n");
    EXPECT_NE(Control("help").find("path SET pointer VALUE SS"), std::string::npos);
}

}  // namespace
