// The stand-in's low-order tributary table: the alarm byte, J2 and V5 of the
// tributary that the receiver's channel registers select, as the engine
// writes them, and the plain bytes for every other one.

#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using usbsim::receiveAddress;
using usbsim::test::CServerFixture;

// Receive offsets: the mode (bit 7 AU-3) and rate (bits 4-6) registers, the
// STM-16 and STM-4 framers, the AU-3 channel, the TU-12's position in the
// VC-4, the TU's in the VC-3; the VC-12's alarm byte, J2 and V5, the VC-11's
// alarm byte and J2.
constexpr uint16_t kMode = 0x000, kRate = 0x001, kStm16 = 0x200, kStm4 = 0x300, kAu3Chan = 0x500;
constexpr uint16_t kTu12Vc4 = 0x600, kTuVc3 = 0x802;
constexpr uint16_t kVc12Alarms = 0x950, kVc12J2 = 0x900, kVc12V5 = 0x940;
constexpr uint16_t kVc11Alarms = 0xA50, kVc11J2 = 0xA00;
// Rate codes: STM-0 electrical, STM-1 optical, STM-4, STM-16.
constexpr uint8_t kStm0e = 1, kStm1o = 4, kStm4Rate = 5, kStm16Rate = 6;

std::string number(int ch, int k, int l, int m)
{
    return std::to_string(ch) + "." + std::to_string(k) + "." + std::to_string(l) + "." + std::to_string(m);
}

class UsbTribTable : public ::testing::Test, public CServerFixture {
protected:
    std::string Control(const std::string& line) { return server->Control(line); }
    usbsim::CModuleModel& Module() { return server->Module(); }
    // What the engine's channel executables write.
    void Write(uint16_t offset, uint8_t value, int set = 0)
    {
        usbsim::CSerialLoad load;
        Module().Write(receiveAddress(set, offset), value, &load);
    }
    uint8_t Read(uint16_t offset, int set = 0) { return Module().Read(receiveAddress(set, offset)); }
    void Rate(uint8_t code, bool au3, int set = 0)
    {
        Write(kRate, static_cast<uint8_t>(code << 4), set);
        Write(kMode, au3 ? 0x80 : 0x00, set);
    }
    // The STM-N channel: the STM-4 framer's field is (ch - 1) mod 4, the
    // STM-16 framer's the quarter one step on.
    void Channel(int ch)
    {
        Write(kStm4, static_cast<uint8_t>((ch - 1) % 4 << 1));
        Write(kStm16, static_cast<uint8_t>(((ch - 1) / 4 + 1) % 4 << 1));
    }
    void Vc4Tu12(int k, int l, int m) { Write(kTu12Vc4, static_cast<uint8_t>((k - 1) + 3 * (l - 1) + 21 * (m - 1))); }
    void Vc3Tu(int k, int l, int m)
    {
        Write(kAu3Chan, static_cast<uint8_t>(k - 1));
        Write(kTuVc3, static_cast<uint8_t>((l - 1) + 7 * (m - 1)));
    }
    std::string Trace(uint16_t j2, size_t count)
    {
        std::string text;
        for (size_t b = 0; b < count; ++b)
            text += static_cast<char>(Read(static_cast<uint16_t>(j2 + b)));
        return text;
    }
};

TEST_F(UsbTribTable, AnStm1Au4ShowsTheSelectedTu12sEntryAndThePlainBytesElsewhere)
{
    ASSERT_EQ(Control("path 0 trib 1.2.3.1 defect vc12-ais 1"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.3.7.3 defect vc12-rdi 1"), "ok\n");
    // The plain bytes the other tributaries read.
    ASSERT_EQ(Control("poke 0x4950 0x20"), "ok\n");
    ASSERT_EQ(Control("path 0 j2 vc12 0 \"PLAIN\""), "ok\n");
    ASSERT_EQ(Control("poke 0x4940 0x0A"), "ok\n");
    // A J2 and V5 per tributary: the text of its number, V5 its index.
    for (int i = 0; i < 63; ++i) {
        const std::string n = number(1, i / 21 + 1, i / 3 % 7 + 1, i % 3 + 1);
        ASSERT_EQ(Control("path 0 trib " + n + " j2 \"T" + n + "\""), "ok\n");
        ASSERT_EQ(Control("path 0 trib " + n + " v5 " + std::to_string(2 * i)), "ok\n");
    }
    Rate(kStm1o, false);
    for (int i = 0; i < 63; ++i) {
        const int k = i / 21 + 1, l = i / 3 % 7 + 1, m = i % 3 + 1;
        const std::string n = number(1, k, l, m);
        SCOPED_TRACE(n);
        Vc4Tu12(k, l, m);
        const uint8_t alarms = n == "1.2.3.1" ? 0x01 : n == "1.3.7.3" ? 0x10 : 0x20;
        EXPECT_EQ(Read(kVc12Alarms), alarms) << "an entry without a defect set shows the plain byte";
        const std::string trace = "T" + n;
        EXPECT_EQ(Trace(kVc12J2, trace.size() + 1), trace + std::string(1, '\0'));
        EXPECT_EQ(Read(kVc12J2 + 63), 0) << "the rest of the 64 bytes";
        EXPECT_EQ(Read(kVc12V5), 2 * i);
    }
    // Without an entry, or with no SDH rate, the plain bytes.
    Control("path 0 trib clear");
    EXPECT_EQ(Read(kVc12Alarms), 0x20);
    EXPECT_EQ(Trace(kVc12J2, 5), "PLAIN");
    EXPECT_EQ(Read(kVc12V5), 0x0A);
    ASSERT_EQ(Control("path 0 trib 1.3.7.3 v5 0x55"), "ok\n");
    EXPECT_EQ(Read(kVc12V5), 0x55);
    Rate(0, false);
    EXPECT_EQ(Read(kVc12V5), 0x0A);
}

TEST_F(UsbTribTable, DefectsOfAnEntrySetAndClearBitsOfItsOwnByte)
{
    Rate(kStm1o, false);
    Vc4Tu12(2, 3, 1);
    ASSERT_EQ(Control("poke 0x4950 0x20"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.2.3.1 defect vc12-ais 1"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.2.3.1 defect vc12-plm 1"), "ok\n");
    EXPECT_EQ(Read(kVc12Alarms), 0x09);
    ASSERT_EQ(Control("path 0 trib 1.2.3.1 defect vc12-ais 0"), "ok\n");
    EXPECT_EQ(Read(kVc12Alarms), 0x08);
    ASSERT_EQ(Control("path 0 trib 1.2.3.1 defect vc12-plm 0"), "ok\n");
    EXPECT_EQ(Read(kVc12Alarms), 0x00) << "a clean entry, not the plain byte";
    EXPECT_EQ(Control("peek 0x4950"), "ok 0x20\n") << "peek shows the plane";
}

TEST_F(UsbTribTable, EveryStm16ChannelSelectsItsOwnEntry)
{
    Rate(kStm16Rate, false);
    for (int ch = 1; ch <= 16; ++ch)
        ASSERT_EQ(Control("path 0 trib " + number(ch, 1, 1, 1) + " v5 " + std::to_string(ch)), "ok\n");
    Vc4Tu12(1, 1, 1);
    for (int ch = 1; ch <= 16; ++ch) {
        SCOPED_TRACE(ch);
        Channel(ch);
        EXPECT_EQ(Read(kVc12V5), ch);
    }
    // On an STM-4 only the STM-4 framer counts.
    Rate(kStm4Rate, false);
    Write(kStm16, 0x06);
    for (int ch = 1; ch <= 4; ++ch) {
        SCOPED_TRACE(ch);
        Write(kStm4, static_cast<uint8_t>((ch - 1) << 1));
        EXPECT_EQ(Read(kVc12V5), ch);
    }
}

TEST_F(UsbTribTable, AnAu3SelectsByTheAu3ChannelAndTheTuInItsVc3)
{
    Rate(kStm1o, true);
    ASSERT_EQ(Control("path 0 trib 1.3.7.4 defect vc11-ais 1"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.3.7.4 j2 0x41 0x42"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.2.1.3 defect vc12-rdi 1"), "ok\n");
    Vc3Tu(3, 7, 4);
    EXPECT_EQ(Read(kVc11Alarms), 0x01);
    EXPECT_EQ(Trace(kVc11J2, 3), std::string("AB\0", 3));
    Vc3Tu(2, 1, 3);
    EXPECT_EQ(Read(kVc12Alarms), 0x10) << "a TU-12 in an AU-3 from the VC-3's register";
    EXPECT_EQ(Read(kVc11Alarms), 0x00);
    Vc4Tu12(1, 1, 1);
    EXPECT_EQ(Read(kVc12Alarms), 0x10) << "the VC-4's register does not count in an AU-3";
    // An STM-0 has one AU-3, whatever its channel register holds.
    Rate(kStm0e, false);
    ASSERT_EQ(Control("path 0 trib 1.1.5.2 defect vc12-ais 1"), "ok\n");
    Vc3Tu(3, 5, 2);
    EXPECT_EQ(Read(kVc12Alarms), 0x01);
    EXPECT_EQ(Read(kVc11Alarms), 0x00);
}

TEST_F(UsbTribTable, TheSetsHoldTheirOwnTables)
{
    for (int set : {0, 1}) {
        Rate(kStm1o, false, set);
        Write(kTu12Vc4, 0, set);
    }
    ASSERT_EQ(Control("path 1 trib 1.1.1.1 v5 0x33"), "ok\n");
    EXPECT_EQ(Read(kVc12V5, 1), 0x33);
    EXPECT_EQ(Read(kVc12V5, 0), 0x00);
    ASSERT_EQ(Control("path 0 trib clear"), "ok\n");
    EXPECT_EQ(Read(kVc12V5, 1), 0x33);
}

TEST_F(UsbTribTable, BadFormsFailWithTheUsageAndChangeNothing)
{
    Rate(kStm1o, false);
    Vc4Tu12(1, 1, 1);
    ASSERT_EQ(Control("path 0 trib 1.1.1.1 v5 7"), "ok\n");
    ASSERT_EQ(Control("path 0 trib 1.1.1.1 j2 \"OLD\""), "ok\n");
    const std::string long65(65, 'x');
    for (const std::string& bad : std::vector<std::string>{
             "path 0 trib 0.1.1.1 v5 1", "path 0 trib 17.1.1.1 v5 1", "path 0 trib 1.0.1.1 v5 1",
             "path 0 trib 1.4.1.1 v5 1", "path 0 trib 1.1.8.1 v5 1", "path 0 trib 1.1.1.5 v5 1",
             "path 0 trib 1.1.1 v5 1", "path 0 trib 1.1.1.1.1 v5 1", "path 0 trib +1.1.1.1 v5 1",
             "path 0 trib 1.1.1.1 v5 256", "path 0 trib 1.1.1.1 v5", "path 0 trib 1.1.1.1 defect au-ais 1",
             "path 0 trib 1.1.1.1 defect tu-lom 1", "path 0 trib 1.1.1.1 defect vc12-ais 2",
             "path 0 trib 1.1.1.1 j2 \"" + long65 + "\"", "path 0 trib 1.1.1.1 j2", "path 0 trib 1.1.1.1 pointer 1",
             "path 0 trib clear now", "path 0 trib"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Control(bad).rfind("fail usage: path SET trib CH.K.L.M defect vc12-ais|vc12-lop|", 0), 0u);
    }
    EXPECT_EQ(Read(kVc12V5), 7);
    EXPECT_EQ(Trace(kVc12J2, 4), std::string("OLD\0", 4));
    EXPECT_EQ(Read(kVc12Alarms), 0x00);
    const std::string help = Control("help");
    EXPECT_NE(help.find("path SET trib CH.K.L.M defect NAME 0|1"), std::string::npos);
    EXPECT_NE(help.find("path SET trib clear"), std::string::npos);
}

}  // namespace
