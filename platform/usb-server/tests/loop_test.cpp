// The loop cable of the stand-in: what the transmitter is set to send shows
// in the receiver's registers and memories after one tick, over the cable
// the loop mode plugs, and nothing of it without one.

#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/UsbServer.h"
#include "platform/usb-server/tests/support/LoopCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using usbsim::CLoopMode;
using usbsim::CModuleModel;
using usbsim::receiveAddress;
using usbsim::transmitAddress;
using namespace usbsim::test::loop;

// The mode register of either side: the rate code in bits 4-6, OTU-1 in bit 0.
uint8_t modeByte(uint8_t line)
{
    return line == Otu1 ? 0x61 : static_cast<uint8_t>(line << 4);
}

CLoopMode modeOf(const std::string& text)
{
    CLoopMode mode;
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    EXPECT_TRUE(usbsim::parseLoopMode(words, &mode)) << text;
    return mode;
}

class UsbLoop : public ::testing::Test {
protected:
    CModuleModel& M() { return *module; }
    void Fresh() { module.reset(new CModuleModel); }
    void Write(uint16_t address, uint8_t value) { M().Write(address, value, nullptr); }

    // The transmitter of a set sends line (laser or electrical output on
    // unless told otherwise); the receiver of a set takes line.
    void Send(int set, uint8_t line, bool on = true)
    {
        Write(transmitAddress(set, 0x101), modeByte(line));
        Write(transmitAddress(set, 0x002), on ? 0x00 : 0x08);
        Write(transmitAddress(set, 0x001), on ? 0x40 : 0x00);
    }
    void Take(int set, uint8_t line) { Write(receiveAddress(set, 0x001), modeByte(line)); }
    // Both ends of a set send and take the structure.
    void Structure(int set, uint8_t structure)
    {
        Write(transmitAddress(set, 0x100), structure);
        Write(receiveAddress(set, 0x000), structure);
    }

    // A byte into a transmit memory or out of a receive memory, through
    // its address register (one or two bytes) and data register.
    void Put(uint16_t addressRegister, bool wide, uint16_t dataRegister, uint32_t index, uint8_t value)
    {
        Write(addressRegister, static_cast<uint8_t>(index));
        if (wide)
            Write(static_cast<uint16_t>(addressRegister + 1), static_cast<uint8_t>(index >> 8));
        Write(dataRegister, value);
    }
    uint8_t Get(uint16_t addressRegister, bool wide, uint16_t dataRegister, uint32_t index)
    {
        Write(addressRegister, static_cast<uint8_t>(index));
        if (wide)
            Write(static_cast<uint16_t>(addressRegister + 1), static_cast<uint8_t>(index >> 8));
        return M().Read(dataRegister);
    }
    uint32_t Value(uint16_t address, int width)
    {
        uint32_t v = 0;
        for (int b = 0; b < width; ++b)
            v |= static_cast<uint32_t>(M().Read(static_cast<uint16_t>(address + b))) << (8 * b);
        return v;
    }

    std::unique_ptr<CModuleModel> module{new CModuleModel};
};

// One fact of the line each: a byte the transmitter is given and where the
// receiver shows it (area offsets; a memory by its address and data registers).
struct CCarried {
    const char* what;
    uint8_t line;
    uint16_t txAddress;  // 0: txData is a plain register
    bool txWide;
    uint16_t txData;
    uint32_t txIndex;
    uint16_t rxAddress;  // 0: rxData is a plain register
    bool rxWide;
    uint16_t rxData;
    uint32_t rxIndex;
    bool computed;          // the framer's own byte: it arrives as 0
    uint8_t structure = 0;  // of both ends, for a path's byte
};

const CCarried kCarried[] = {
    {"STM-1 K1", Stm1o, 0x201, true, 0x203, 39, 0x401, true, 0x403, 39, false},
    {"STM-1 B1", Stm1o, 0x201, true, 0x203, 9, 0x401, true, 0x403, 9, true},
    {"STM-1 B2", Stm1o, 0x201, true, 0x203, 38, 0x401, true, 0x403, 38, true},
    {"STM-1 J0 frame start, trace capture", Stm1o, 0x201, true, 0x203, 448, 0x401, true, 0x403, 496, false},
    {"STM-1 J0 last byte, mismatch capture", Stm1o, 0x201, true, 0x203, 463, 0x401, true, 0x403, 463, false},
    {"STM-0 uses the STM-1 memories", Stm0e, 0x201, true, 0x203, 450, 0x401, true, 0x403, 498, false},
    {"STM-1 electrical", Stm1e, 0x201, true, 0x203, 40, 0x401, true, 0x403, 40, false},
    {"STM-4 K1 of the fourth STM-1", Stm4, 0x301, true, 0x303, 159, 0x301, true, 0x303, 159, false},
    {"STM-4 B2", Stm4, 0x301, true, 0x303, 150, 0x301, true, 0x303, 150, true},
    {"STM-4 J0", Stm4, 0x301, true, 0x303, 455, 0x301, true, 0x303, 503, false},
    {"STM-16 last overhead byte", Stm16, 0x401, true, 0x403, 1295, 0x201, true, 0x203, 1295, false},
    {"STM-16 B1", Stm16, 0x401, true, 0x403, 144, 0x201, true, 0x203, 144, true},
    {"STM-16 J0", Stm16, 0x404, false, 0x405, 7, 0x204, false, 0x205, 7, false},
    {"OTU overhead row 1 column 14", Otu1, 0xF01, false, 0xF02, 13, 0xE01, false, 0xE02, 13, false},
    {"OTU overhead row 4 column 1", Otu1, 0xF01, false, 0xF02, 48, 0xE01, false, 0xE02, 42, false},
    {"OTU SM BIP-8", Otu1, 0xF01, false, 0xF02, 8, 0xE01, false, 0xE02, 8, true},
    {"OTU PM BIP-8", Otu1, 0xF01, false, 0xF02, 42, 0xE01, false, 0xE02, 38, true},
    {"OTU SAPI byte 1", Otu1, 0xF03, true, 0xF05, 8, 0xE03, true, 0xE05, 8, false},
    {"ODU DAPI byte 0", Otu1, 0xF03, true, 0xF05, 128 + 7, 0xE03, true, 0xE05, 128 + 7, false},
    {"TCM1 user byte 31", Otu1, 0xF03, true, 0xF05, 256 + 6 + 8 * 31, 0xE03, true, 0xE05, 256 + 6 + 8 * 31, false},
    {"FTFL byte 200", Otu1, 0xF06, false, 0xF07, 200, 0xE06, false, 0xE07, 200, false},
    {"OPU payload label", Otu1, 0, false, 0x151, 0, 0, false, 0x181, 0, false},
    {"OPU RES row 3", Otu1, 0, false, 0x154, 0, 0, false, 0x184, 0, false},
    {"OPU JC row 2", Otu1, 0xF01, false, 0xF02, 31, 0, false, 0x186, 0, false},
    {"OPU NJO", Otu1, 0xF01, false, 0xF02, 63, 0, false, 0x188, 0, false},
    {"VC-4 J1 byte 17", Stm1o, 0x707, false, 0x708, 17, 0, false, 0x611, 0, false},
    {"VC-3 J1 byte 63", Stm4, 0x907, false, 0x908, 63, 0, false, 0x83F, 0, false, Au3Vc3},
    {"VC-4 C2", Stm16, 0, false, 0x702, 0, 0, false, 0x642, 0, false},
    {"VC-4 F3", Stm1o, 0, false, 0x706, 0, 0, false, 0x646, 0, false},
    {"VC-4 K3", Stm1o, 0, false, 0x701, 0, 0, false, 0x647, 0, false},
    {"VC-4 N1", Stm0e, 0, false, 0x700, 0, 0, false, 0x648, 0, false},
    {"VC-3 C2", Stm1o, 0, false, 0x906, 0, 0, false, 0x842, 0, false, Au3Vc3},
    {"VC-3 G1", Stm1o, 0, false, 0x905, 0, 0, false, 0x843, 0, false, Au3Vc12},
    {"VC-3 N1", Stm1o, 0, false, 0x900, 0, 0, false, 0x848, 0, false, Au3Vc11},
    {"VC-12 J2 byte 5", Stm1o, 0xA07, false, 0xA08, 5, 0, false, 0x905, 0, false, Au4Vc12},
    {"VC-11 J2 byte 63", Stm4, 0xB07, false, 0xB08, 63, 0, false, 0xA3F, 0, false, Au3Vc11},
    {"VC-12 V5", Stm1o, 0, false, 0xA06, 0, 0, false, 0x940, 0, false, Au4Vc12},
    {"VC-12 N2", Stm16, 0, false, 0xA00, 0, 0, false, 0x942, 0, false, Au3Vc12},
    {"VC-12 K4", Stm1o, 0, false, 0xA01, 0, 0, false, 0x943, 0, false, Au4Vc12},
    {"VC-11 V5", Stm0e, 0, false, 0xB06, 0, 0, false, 0xA40, 0, false, Au3Vc11},
    {"VC-11 K4", Stm1o, 0, false, 0xB01, 0, 0, false, 0xA43, 0, false, Au3Vc11},
    // Path overhead in its order, J1 B3 C2 G1 F2 H4 F3 K3 N1 and V5 J2 N2 K4.
    {"VC-4 F2", Stm1o, 0, false, 0x704, 0, 0, false, 0x644, 0, false},
    {"VC-3 H4", Stm1o, 0, false, 0x903, 0, 0, false, 0x845, 0, false, Au3Vc3},
    {"VC-11 N2", Stm1o, 0, false, 0xB00, 0, 0, false, 0xA42, 0, false, Au3Vc11},
};

TEST_F(UsbLoop, EachFactOfTheLineReachesTheReceiverAfterOneTickOverTheCableOnly)
{
    for (const char* mode : {"on", "off"}) {
        for (const CCarried& c : kCarried) {
            SCOPED_TRACE(std::string(c.what) + ", loop " + mode);
            Fresh();
            M().SetLoop(modeOf(mode));
            Send(0, c.line);
            Take(0, c.line);
            Structure(0, c.structure);
            const uint8_t value = 0xA5;
            if (c.txAddress)
                Put(transmitAddress(0, c.txAddress), c.txWide, transmitAddress(0, c.txData), c.txIndex, value);
            else
                Write(transmitAddress(0, c.txData), value);
            auto received = [&] {
                return c.rxAddress
                           ? Get(receiveAddress(0, c.rxAddress), c.rxWide, receiveAddress(0, c.rxData), c.rxIndex)
                           : M().Read(receiveAddress(0, c.rxData));
            };
            EXPECT_EQ(received(), 0);
            M().Tick(1);
            EXPECT_EQ(received(), std::string(mode) == "on" && !c.computed ? value : 0);
        }
    }
}

// The tandem connections' sinks: an ODU level's status field at 000 (no
// source) shows LTC; a path's N1 byte at zero an unequipped tandem
// connection, any other fixed byte LTC.
TEST_F(UsbLoop, TandemConnectionStatusAndN1ReachTheirSinks)
{
    const struct {
        const char* what;
        uint8_t line;
        bool overhead;  // a byte of the OTU overhead memory, else a plain register
        uint16_t tx;
        uint8_t value;
        uint16_t rx;
        uint8_t bits;  // of the receive register
        uint8_t shown;
        uint8_t structure;
    } cases[] = {
        {"TCM1 in use", Otu1, true, 40, 0x01, 0xE0B, 0x40, 0x00, 0},
        {"TCM1 without source", Otu1, true, 40, 0x00, 0xE0B, 0x40, 0x40, 0},
        {"TCM3 BDI without source", Otu1, true, 34, 0x08, 0xE0D, 0x40, 0x40, 0},
        {"TCM3 with incoming alignment error", Otu1, true, 34, 0x02, 0xE0D, 0x40, 0x00, 0},
        {"TCM6 in use", Otu1, true, 22, 0x01, 0xE10, 0x40, 0x00, 0},
        {"TCM6 without source", Otu1, true, 22, 0x00, 0xE10, 0x40, 0x40, 0},
        {"VC-4 N1 zero", Stm1o, false, 0x700, 0x00, 0x120, 0x03, 0x01, 0},
        {"VC-4 N1 set", Stm1o, false, 0x700, 0x5A, 0x120, 0x03, 0x02, 0},
        {"VC-3 N1 zero", Stm4, false, 0x900, 0x00, 0x130, 0x03, 0x01, Au3Vc3},
        {"VC-3 N1 set", Stm4, false, 0x900, 0x01, 0x130, 0x03, 0x02, Au3Vc3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        Send(0, c.line);
        Take(0, c.line);
        Structure(0, c.structure);
        if (c.overhead)
            Put(transmitAddress(0, 0xF01), false, transmitAddress(0, 0xF02), c.tx, c.value);
        else
            Write(transmitAddress(0, c.tx), c.value);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, c.rx)) & c.bits, c.shown);
        // The line lost: the sink keeps what it showed.
        Send(0, c.line, false);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, c.rx)) & c.bits, c.shown);
    }
}

// The SS bits of the AU pointer: bits 2-3 of the AU control arrive in bits
// 10-11 of the pointer word, beside the pointer bits there.
TEST_F(UsbLoop, TheSsBitsArriveInThePointerWord)
{
    M().SetLoop(modeOf("on"));
    Send(0, Stm1o);
    Take(0, Stm1o);
    ASSERT_TRUE(M().SetRead(receiveAddress(0, 0x508), {0x0A, 0x03}));
    Write(transmitAddress(0, 0x500), 0x0B);  // LOP, AIS, SS 10
    M().Tick(1);
    EXPECT_EQ(Value(receiveAddress(0, 0x508), 2), 0x0B0Au);
    Write(transmitAddress(0, 0x500), 0x00);
    M().Tick(1);
    EXPECT_EQ(Value(receiveAddress(0, 0x508), 2), 0x030Au);
}

// The AU pointer sequencer's moves arrive as the receiver's justification
// and new-data-flag counters (10 bits), over a framed line only.
TEST_F(UsbLoop, PointerMovesArriveAsJustificationCounts)
{
    M().SetLoop(modeOf("on"));
    Send(0, Stm1o);
    Take(0, Stm1o);
    // INC, WAIT(99), JUMP 1: an increment every 101 steps, then a DEC and an NDF once.
    const uint32_t program[] = {0x10000000, 0x80000061, 0xC0000003, 0x40000001};
    const auto word = [&](uint16_t address, uint32_t value) {
        for (int b = 0; b < 4; ++b)
            Write(transmitAddress(0, static_cast<uint16_t>(0x600 + b)), static_cast<uint8_t>(value >> (8 * b)));
        Write(transmitAddress(0, 0x604), static_cast<uint8_t>(address));
        Write(transmitAddress(0, 0x605), 0x02);  // held in reset
        Write(transmitAddress(0, 0x606), 0);
    };
    for (uint16_t k = 0; k < 4; ++k)
        word(static_cast<uint16_t>(k + 1), program[k]);
    ASSERT_TRUE(M().SetRead(receiveAddress(0, 0x50C), {0xFE, 0x03}));  // 1022: the counter wraps at 10 bits
    Write(transmitAddress(0, 0x605), 0x00);
    M().Tick(1);
    const auto count = [&](usbsim::ESequencerAction action) {
        return M().WithSequencers(
            [&](usbsim::CSequencerModel& s) { return s.Count(0, usbsim::ESequencer::Au, action); });
    };
    ASSERT_EQ(count(usbsim::ESequencerAction::Inc), 8u);
    EXPECT_EQ(Value(receiveAddress(0, 0x50C), 2), (1022u + 8) & 0x3FF);
    EXPECT_EQ(Value(receiveAddress(0, 0x50A), 2), 0u);
    // A decrement and a new pointer, parked on a self-jump.
    Write(transmitAddress(0, 0x605), 0x02);
    word(1, 0x20000000);
    word(2, 0x3000020A);
    word(3, 522);
    word(4, 0x40000004);
    Write(transmitAddress(0, 0x605), 0x00);
    M().Tick(1);
    EXPECT_EQ(Value(receiveAddress(0, 0x50A), 2), 1u);
    EXPECT_EQ(Value(receiveAddress(0, 0x50E), 2), 1u);
    EXPECT_EQ(Value(receiveAddress(0, 0x50C), 2), 6u) << "no more increments";
    // Another line than the receiver takes: nothing arrives.
    Send(0, Stm4);
    Write(transmitAddress(0, 0x605), 0x02);
    Write(transmitAddress(0, 0x605), 0x00);
    M().Tick(1);
    EXPECT_EQ(Value(receiveAddress(0, 0x50A), 2), 1u);
}

// The TU sequencers' moves reach their tributary's counters, and the AU's stay.
TEST_F(UsbLoop, TuPointerMovesArriveAtTheirTributarysCounters)
{
    const struct {
        const char* name;
        uint16_t data;  // then address at + 4 (reset bit 9), strobe at + 6
        uint16_t pje, nje, ndf;
        uint8_t structure;
    } cases[] = {
        {"TU-3", 0x800, 0x708, 0x70A, 0x70C, Au4Tu3},
        {"TU-12", 0x610, 0x944, 0x946, 0x948, Au3Vc12},
        {"TU-11", 0x620, 0xA44, 0xA46, 0xA48, Au3Vc11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        M().SetLoop(modeOf("on"));
        Send(0, Stm1o);
        Take(0, Stm1o);
        Structure(0, c.structure);
        const auto word = [&](uint16_t address, uint32_t value) {
            for (int b = 0; b < 4; ++b)
                Write(transmitAddress(0, static_cast<uint16_t>(c.data + b)), static_cast<uint8_t>(value >> (8 * b)));
            Write(transmitAddress(0, static_cast<uint16_t>(c.data + 4)), static_cast<uint8_t>(address));
            Write(transmitAddress(0, static_cast<uint16_t>(c.data + 5)), 0x02);  // held in reset
            Write(transmitAddress(0, static_cast<uint16_t>(c.data + 6)), 0);
        };
        // INC, DEC, NDF 100, then a self-jump.
        const uint32_t program[] = {0x10000000, 0x20000000, 0x30000064, 100, 0x40000005};
        for (uint16_t k = 0; k < 5; ++k)
            word(static_cast<uint16_t>(k + 1), program[k]);
        Write(transmitAddress(0, static_cast<uint16_t>(c.data + 5)), 0x00);
        M().Tick(1);
        EXPECT_EQ(Value(receiveAddress(0, c.pje), 2), 1u);
        EXPECT_EQ(Value(receiveAddress(0, c.nje), 2), 1u);
        EXPECT_EQ(Value(receiveAddress(0, c.ndf), 2), 1u);
        EXPECT_EQ(Value(receiveAddress(0, 0x50C), 2) + Value(receiveAddress(0, 0x50A), 2), 0u) << "the AU's";
    }
}

TEST_F(UsbLoop, CrossJoinsEachSetsOutputToTheOtherSetsInput)
{
    M().SetLoop(modeOf("cross"));
    for (int set : {0, 1}) {
        Send(set, Otu1);
        Take(set, Otu1);
        Write(transmitAddress(set, 0x151), static_cast<uint8_t>(0x10 + set));
    }
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(1, 0x181)), 0x10);
    EXPECT_EQ(M().Read(receiveAddress(0, 0x181)), 0x11);

    // One set's own loop leaves the other's input unplugged.
    M().SetLoop(modeOf("on 1"));
    Write(transmitAddress(0, 0x151), 0x20);
    Write(transmitAddress(1, 0x151), 0x21);
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0x181)), 0x11);
    EXPECT_EQ(M().Read(receiveAddress(1, 0x181)), 0x21);
}

TEST_F(UsbLoop, ImpairmentsSetByHandOrScriptedApplyOnTop)
{
    M().SetLoop(modeOf("on"));
    Send(0, Otu1);
    Take(0, Otu1);
    Write(transmitAddress(0, 0x151), 0x03);
    M().Tick(1);
    ASSERT_EQ(M().Read(receiveAddress(0, 0x181)), 0x03);

    // A scripted label wins each tick; once it ends, the line's stays away
    // until the transmitter sends another.
    usbsim::CTickChange change;
    change.kind = usbsim::CTickChange::EKind::Sequence;
    change.address = receiveAddress(0, 0x181);
    change.values = {0x99};
    ASSERT_TRUE(M().AddTickChange(change, nullptr));
    M().Tick(2);
    EXPECT_EQ(M().Read(receiveAddress(0, 0x181)), 0x99);
    Write(transmitAddress(0, 0x151), 0x05);
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0x181)), 0x05);

    // A defect bit set by hand stays while the line is as it was.
    M().SetRead(receiveAddress(0, 0xE08), {0x01});
    M().Tick(3);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xE08)), 0x01);
    // A counter the script counts on counts on the loop's count.
    Send(0, Stm1o);
    Take(0, Stm1o);
    M().Tick(1);
    const uint32_t before = Value(receiveAddress(0, 0x060), 4);
    change.kind = usbsim::CTickChange::EKind::Add;
    change.width = 4;
    change.address = receiveAddress(0, 0x060);
    change.operand = 7;
    ASSERT_TRUE(M().AddTickChange(change, nullptr));
    M().Tick(1);
    EXPECT_EQ(Value(receiveAddress(0, 0x060), 4) - before, 1944000u + 7u);
}

TEST_F(UsbLoop, TheReceiverShowsLossOfSignalOrFrameAsARealInputWould)
{
    const uint16_t opticalLos = transmitAddress(0, 0x001);
    const uint16_t stm1Alarms = receiveAddress(0, 0x404);
    const struct {
        const char* what;
        uint8_t sent;
        bool on;
        uint8_t taken;
        uint8_t opticalLos;   // bit 1 of the board's optical status
        uint8_t stm1Alarms;   // LOS bit 0, LOF bit 1, OOF bit 2
        bool level;           // the electrical input shows a level
        uint8_t optical = 0;  // transmit optical register bits written after Send (bit 1: STM-16 power off)
    } cases[] = {
        {"STM-1 optical", Stm1o, true, Stm1o, 0x00, 0x00, false},
        {"laser off", Stm1o, false, Stm1o, 0x02, 0x07, false},
        {"STM-4 sent, STM-1 taken", Stm4, true, Stm1o, 0x00, 0x06, false},
        {"optical sent, electrical taken", Stm1o, true, Stm1e, 0x00, 0x07, false},
        {"STM-1 electrical", Stm1e, true, Stm1e, 0x02, 0x00, true},
        {"electrical output off", Stm1e, false, Stm1e, 0x02, 0x07, false},
        {"OTU-1 sent, STM-16 taken", Otu1, true, Stm16, 0x00, 0x06, false},
        {"STM-16 optics unpowered, the SFP on", Stm16, true, Stm16, 0x02, 0x07, false, 0x02},
    };
    M().SetLoop(modeOf("on"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Send(0, c.sent, c.on);
        if (c.optical != 0)
            Write(transmitAddress(0, 0x002), c.optical);
        Take(0, c.taken);
        M().Tick(1);
        EXPECT_EQ(M().Read(opticalLos) & 0x02, c.opticalLos);
        EXPECT_EQ(M().Read(stm1Alarms) & 0x07, c.stm1Alarms);
        EXPECT_EQ(Value(receiveAddress(0, 0x018), 2) != 0, c.level);
    }
    // OTU-1 on both sides: framed; the STM-16 framer has no frame.
    Send(0, Otu1);
    Take(0, Otu1);
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xE08)), 0x00);
    Take(0, Stm16);
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xE08)), 0x0F);
    EXPECT_EQ(M().Read(receiveAddress(0, 0x206)) & 0x07, 0x06);

    // Pulling the cable restores nothing: the receiver keeps what it
    // received, and its next tick shows the loss of signal; then the
    // stand-in leaves it alone.
    Take(0, Otu1);
    Put(transmitAddress(0, 0xF06), false, transmitAddress(0, 0xF07), 9, 0x3C);
    M().Tick(1);
    ASSERT_EQ(M().Read(receiveAddress(0, 0xE08)), 0x00);
    M().SetLoop(modeOf("off"));
    Put(transmitAddress(0, 0xF06), false, transmitAddress(0, 0xF07), 9, 0x3D);
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xE08)), 0x0F);
    EXPECT_EQ(M().Read(opticalLos) & 0x02, 0x02);
    EXPECT_EQ(M().Read(receiveAddress(0, 0x206)) & 0x07, 0x07);
    EXPECT_EQ(Get(receiveAddress(0, 0xE06), false, receiveAddress(0, 0xE07), 9), 0x3C);
    M().SetRead(receiveAddress(0, 0xE08), {0x00});
    M().Tick(2);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xE08)), 0x00);
}

TEST_F(UsbLoop, OnlyTheFramerOfTheLineThatArrivesFindsItsFrame)
{
    // The framers' alarm registers (receive area) and their frame bits.
    const struct {
        uint16_t reg;
        uint8_t lost;
    } framers[] = {{0x170, 0x06}, {0x404, 0x06}, {0x304, 0x06}, {0x206, 0x06}, {0xE08, 0x0F}};
    const struct {
        uint8_t line;
        size_t framer;      // its row above
        uint16_t detector;  // the level detector of its electrical input; 0 none
    } lines[] = {{Stm0e, 0, 0x028}, {Stm1o, 1, 0}, {Stm1e, 1, 0x018}, {Stm4, 2, 0}, {Stm16, 3, 0}, {Otu1, 4, 0}};
    M().SetLoop(modeOf("on 1"));
    for (const auto& l : lines) {
        SCOPED_TRACE("line " + std::to_string(l.line));
        Send(1, l.line);
        Take(1, l.line);
        M().Tick(1);
        for (size_t f = 0; f < 5; ++f) {
            const uint8_t alarms = M().Read(receiveAddress(1, framers[f].reg));
            EXPECT_EQ(alarms, f == l.framer ? 0 : framers[f].lost) << "framer " << f;
        }
        for (uint16_t detector : {0x018, 0x028})
            EXPECT_EQ(Value(receiveAddress(1, detector), 2) != 0, detector == l.detector) << "detector " << detector;
    }
}

// The DDS words for an offset, as the offset clock loads them: each
// frequency register's low 14 bits, then its high 14.
void loadDds(CModuleModel& m, int set, double ppm)
{
    const uint32_t word = static_cast<uint32_t>(std::llround(33554432.0 * (1.0 + ppm / 1e6)));
    const uint16_t base = set ? 0x8030 : 0x0030;
    for (uint32_t w : {0x8000 | (word & 0x3FFF), 0x8000 | (word >> 14 & 0x3FFF), 0x2838u, 0x4000 | (word & 0x3FFF),
                       0x4000 | (word >> 14 & 0x3FFF), 0x2038u}) {
        for (int b = 0; b < 4; ++b)
            m.Write(static_cast<uint16_t>(base + b), static_cast<uint8_t>(w >> (8 * b)), nullptr);
        m.Write(static_cast<uint16_t>(base + 4), 2 << 5, nullptr);
    }
}

TEST_F(UsbLoop, TheLineFrequencyCounterFollowsTheTransmitClocksOffset)
{
    const struct {
        uint8_t line;
        uint16_t counter;
        bool board;
        double perSecond;
    } lines[] = {
        {Stm0e, 0x000, false, 6480000}, {Stm1o, 0x060, false, 19440000}, {Stm1e, 0x050, false, 38880000},
        {Stm4, 0x054, true, 38880000},  {Stm16, 0x054, true, 155520000}, {Otu1, 0x054, true, 2666057142.0 / 16},
    };
    M().SetLoop(modeOf("cross"));
    for (const auto& l : lines) {
        for (double ppm : {-50.0, 0.0, 50.0}) {
            SCOPED_TRACE(std::to_string(l.line) + " at " + std::to_string(ppm) + " ppm");
            Send(1, l.line);
            Take(0, l.line);
            Write(transmitAddress(1, 0x000), 0x24);  // the PLL on the DDS
            loadDds(M(), 1, ppm);
            M().Tick(1);
            const uint16_t at = l.board ? transmitAddress(0, l.counter) : receiveAddress(0, l.counter);
            const uint32_t first = Value(at, 4);
            M().Tick(10);
            const double expected = l.perSecond * (1 + ppm / 1e6);
            EXPECT_NEAR(static_cast<double>(Value(at, 4) - first), expected, 1.0 + expected * 1e-7);
        }
    }
    // On the internal oscillator the DDS moves nothing.
    Write(transmitAddress(1, 0x000), 0x27);
    M().Tick(1);
    const uint32_t first = Value(transmitAddress(0, 0x054), 4);
    M().Tick(10);
    EXPECT_NEAR(static_cast<double>(Value(transmitAddress(0, 0x054), 4) - first), 2666057142.0 / 16, 1.0);
}

TEST_F(UsbLoop, TheLoopNeverTouchesWhatTheClientOwns)
{
    M().SetLoop(modeOf("on"));
    Send(0, Otu1);
    Take(0, Otu1);
    Write(transmitAddress(0, 0x151), 0x42);
    ASSERT_TRUE(M().SetReadWrite(receiveAddress(0, 0x181), 1, true));
    Write(receiveAddress(0, 0x181), 0x17);
    std::vector<uint8_t> writtenBefore, writtenAfter;
    ASSERT_TRUE(M().GetWritten(0, usbsim::kRegisterSpace, &writtenBefore));
    M().Tick(2);
    ASSERT_TRUE(M().GetWritten(0, usbsim::kRegisterSpace, &writtenAfter));
    EXPECT_EQ(writtenBefore, writtenAfter);
    EXPECT_EQ(M().Read(receiveAddress(0, 0x181)), 0x17);
}

// The APS sensor memory of a set: the selection code the engine writes
// (receive 0x100) and the entries of the last tick, counted where bit 0 is
// set, read through the read address (0x101, 16 bits) and the data (0x102).
class UsbLoopApsSensor : public UsbLoop {
protected:
    void Select(int set, uint8_t code) { Write(receiveAddress(set, 0x100), code); }
    uint32_t Defective(int set)
    {
        const uint32_t current = Value(receiveAddress(set, 0x100), 2);
        uint32_t count = 0;
        for (uint32_t k = 0; k < usbsim::kApsEntriesPerTick; ++k) {
            const uint32_t at = (current - k) % usbsim::kApsMemoryEntries;
            Write(receiveAddress(set, 0x101), static_cast<uint8_t>(at));
            Write(receiveAddress(set, 0x102), static_cast<uint8_t>(at >> 8));
            count += M().Read(receiveAddress(set, 0x102)) & 1;
        }
        return count;
    }
};

// What the transmitter does to the line against the defect the selected
// sensor looks for: a tick of entries defective where it senses it, clean
// where not; and nothing of it before the cable is plugged.
TEST_F(UsbLoopApsSensor, TheSelectedSensorRecordsWhatTheTransmitterDoesToTheLine)
{
    const struct {
        const char* what;
        uint8_t sent;
        bool on;  // the laser or electrical output
        uint16_t alarm;
        uint8_t bits;
        uint8_t taken;
        uint8_t code;
        uint32_t defective;
    } cases[] = {
        {"STM-1 MS-AIS", Stm1o, true, 0x204, 0x08, Stm1o, 17, 100},
        {"STM-1 electrical MS-AIS", Stm1e, true, 0x204, 0x08, Stm1e, 17, 100},
        {"STM-0 MS-AIS", Stm0e, true, 0x204, 0x08, Stm0e, 17, 100},
        {"STM-4 MS-AIS", Stm4, true, 0x304, 0x08, Stm4, 10, 100},
        {"STM-16 MS-AIS", Stm16, true, 0x406, 0x08, Stm16, 3, 100},
        {"STM-1 MS-AIS, the STM-4 sensor selected", Stm1o, true, 0x204, 0x08, Stm1o, 10, 0},
        {"STM-1 MS-AIS, the LOF sensor selected", Stm1o, true, 0x204, 0x08, Stm1o, 16, 0},
        {"STM-1 B1 errors only", Stm1o, true, 0x204, 0x01, Stm1o, 17, 0},
        {"STM-4 MS-AIS to an STM-1 receiver", Stm4, true, 0x304, 0x08, Stm1o, 17, 0},
        {"STM-1 MS-AIS, laser off", Stm1o, false, 0x204, 0x08, Stm1o, 17, 0},
        {"laser off, optical LOS", Stm1o, false, 0, 0, Stm1o, 0, 100},
        {"output off, electrical LOS", Stm1e, false, 0, 0, Stm1e, 1, 100},
        {"laser on, optical LOS", Stm1o, true, 0, 0, Stm1o, 0, 0},
        {"MS-AIS, optical LOS", Stm1o, true, 0x204, 0x08, Stm1o, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Send(0, c.sent, c.on);
        Take(0, c.taken);
        if (c.alarm != 0)
            Write(transmitAddress(0, c.alarm), c.bits);
        Select(0, c.code);
        ASSERT_TRUE(M().WithApsMemory([](usbsim::CApsMemory& m) { return m.SetAddress(0, 0); }));
        M().Tick(2);
        EXPECT_EQ(Defective(0), 0u) << "no cable";
        M().SetLoop(modeOf("on"));
        // The first tick tells the memory, the next writes the entries.
        M().Tick(2);
        EXPECT_EQ(Defective(0), c.defective);
    }
}

// A defect lasts the ticks the line shows it, whole ones; it goes with the
// selection, and a defect asked for by hand still lands on top.
TEST_F(UsbLoopApsSensor, TheDefectLastsTheTicksTheLineShowsIt)
{
    const uint16_t kMsAis = transmitAddress(0, 0x204);
    M().SetLoop(modeOf("on"));
    Send(0, Stm1o);
    Take(0, Stm1o);
    Select(0, 17);
    M().Tick(2);
    EXPECT_EQ(Value(receiveAddress(0, 0x100), 2), 100u) << "the cable set the memory up";
    EXPECT_EQ(Defective(0), 0u);
    Write(kMsAis, 0x08);
    const uint32_t perTick[] = {0, 100, 100, 100, 0, 0};
    for (size_t tick = 0; tick < std::size(perTick); ++tick) {
        if (tick == 3)
            Write(kMsAis, 0x00);
        M().Tick(1);
        EXPECT_EQ(Defective(0), perTick[tick]) << "tick " << tick;
    }
    // A burst shorter than a tick between two ticks: it is one tick, not none.
    Write(kMsAis, 0x08);
    Write(kMsAis, 0x00);
    const uint32_t burst[] = {0, 100, 0};
    for (size_t tick = 0; tick < std::size(burst); ++tick) {
        M().Tick(1);
        EXPECT_EQ(Defective(0), burst[tick]) << "burst tick " << tick;
    }
    // Another sensor selected while MS-AIS goes on: the entries show its own.
    Write(kMsAis, 0x08);
    Select(0, 19);
    M().Tick(2);
    EXPECT_EQ(Defective(0), 0u);
    Select(0, 17);
    M().Tick(1);
    EXPECT_EQ(Defective(0), 100u);
    Write(kMsAis, 0x00);
    M().Tick(2);
    ASSERT_TRUE(M().WithApsMemory([](usbsim::CApsMemory& m) { return m.AddDefect(0, usbsim::CApsDefect{10, 5}); }));
    M().Tick(1);
    EXPECT_EQ(Defective(0), 5u);
    // A pulled cable: the loss of signal, with the LOS sensor selected.
    Select(0, 0);
    M().SetLoop(modeOf("off"));
    M().Tick(2);
    EXPECT_EQ(Defective(0), 100u);
}

// PDH: the structure mode of either side (bits 0-3 of transmit 0x100 and
// receive 0x000) with no SDH rate, and the electrical output on.
class UsbLoopPdh : public UsbLoop {
protected:
    void SendPdh(int set, uint8_t mode, bool on = true)
    {
        Write(transmitAddress(set, 0x101), 0x00);
        Write(transmitAddress(set, 0x100), mode);
        Write(transmitAddress(set, 0x001), on ? 0x40 : 0x00);
    }
    void TakePdh(int set, uint8_t mode)
    {
        Write(receiveAddress(set, 0x001), 0x00);
        Write(receiveAddress(set, 0x000), mode);
    }
    // The loop plugged and the first set sending and taking mode.
    void LoopPdh(uint8_t mode)
    {
        M().SetLoop(modeOf("on"));
        SendPdh(0, mode);
        TakePdh(0, mode);
    }
    // One cell of an addressed bit-array register of the transmitter.
    void Cell(uint16_t reg, uint8_t cell, bool on)
    {
        Write(transmitAddress(0, reg), static_cast<uint8_t>((on ? 0x80 : 0) | cell));
    }
    // The pattern generator's user word, bit 0 sent first, its switch and inversion.
    void Word(uint32_t value, uint8_t bits, bool on = true, bool inverted = false)
    {
        Write(transmitAddress(0, 0xD02), static_cast<uint8_t>((on ? 0x02 : 0) | (inverted ? 0x01 : 0)));
        for (uint8_t bit = 0; bit < 32; ++bit)
            Cell(0xD03, bit, (value >> bit) & 1);
        Write(transmitAddress(0, 0xD04), static_cast<uint8_t>(bits - 1));
    }
};

struct CWrite {
    uint16_t offset;
    uint8_t value;
};

TEST_F(UsbLoopPdh, AFramerFindsItsFrameWhereTheLineCarriesItsLevelAndBothEndsAgree)
{
    const struct {
        const char* what;
        uint8_t sent;
        bool on;
        std::vector<CWrite> tx;  // transmit settings
        uint8_t taken;
        std::vector<CWrite> rx;  // receive settings
        uint16_t status;
        uint8_t bits;
        uint8_t shown;
    } cases[] = {
        {"E1", E1, true, {}, E1, {}, 0xC30, 0xC8, 0x00},
        {"E1 output off", E1, false, {}, E1, {}, 0xC30, 0x08, 0x08},
        {"E1 timeslot 0 switched to the signal", E1, true, {{0xD65, 0x80}}, E1, {}, 0xC30, 0x08, 0x08},
        {"E1 timeslot 0 carrying the frame", E1, true, {{0xD65, 0x80}, {0xD65, 0x00}}, E1, {}, 0xC30, 0x08, 0x00},
        {"E1 timeslot 1 switched to the signal", E1, true, {{0xD65, 0x81}}, E1, {}, 0xC30, 0x08, 0x00},
        {"E1 sent, DS1 taken: no E1 frame", E1, true, {}, Ds1, {}, 0xC30, 0x08, 0x08},
        {"E1 sent, DS1 taken: no DS1 frame", E1, true, {}, Ds1, {}, 0xC26, 0x08, 0x08},
        {"E1 in E3 both ends: E1", E1InE3, true, {}, E1InE3, {}, 0xC30, 0x08, 0x00},
        {"E1 in E3 both ends: E2", E1InE3, true, {}, E1InE3, {}, 0xC42, 0x01, 0x00},
        {"E1 in E3 both ends: E3", E1InE3, true, {}, E1InE3, {}, 0xC62, 0x01, 0x00},
        {"E1 in E2 sent, E1 in E3 taken: another line rate", E1InE2, true, {}, E1InE3, {}, 0xC30, 0x08, 0x08},
        {"E1 in E2 sent, E1 in E3 taken: no E3", E1InE2, true, {}, E1InE3, {}, 0xC62, 0x01, 0x01},
        {"E2 in E3 sent, E1 in E3 taken: E3 frames", E2InE3, true, {}, E1InE3, {}, 0xC62, 0x01, 0x00},
        {"E2 in E3 sent, E1 in E3 taken: E2 frames", E2InE3, true, {}, E1InE3, {}, 0xC42, 0x01, 0x00},
        {"E2 in E3 sent, E1 in E3 taken: no E1", E2InE3, true, {}, E1InE3, {}, 0xC30, 0x08, 0x08},
        {"E1 in E4: E1", E4, true, {}, E4, {}, 0xC30, 0x08, 0x00},
        {"CRC-4 looked for, not sent", E1, true, {{0xD64, 0x00}}, E1, {{0xC31, 0x01}}, 0xC30, 0xC8, 0x40},
        {"CRC-4 sent, not looked for", E1, true, {{0xD64, 0x01}}, E1, {{0xC31, 0x00}}, 0xC30, 0xC8, 0x00},
        {"CRC-4 both ends", E1, true, {{0xD64, 0x01}}, E1, {{0xC31, 0x01}}, 0xC30, 0xC8, 0x00},
        {"multiframe looked for, not sent", E1, true, {{0xD64, 0x01}}, E1, {{0xC31, 0x03}}, 0xC30, 0xC8, 0x80},
        {"multiframe both ends", E1, true, {{0xD64, 0x03}}, E1, {{0xC31, 0x01}}, 0xC30, 0xC8, 0x00},
        {"E2 unframed sent, framed taken", E2, true, {{0xD80, 0x10}}, E2, {}, 0xC42, 0x01, 0x01},
        {"E2 unframed both ends", E2, true, {{0xD80, 0x10}}, E2, {{0xC40, 0x01}}, 0xC42, 0x01, 0x00},
        {"E3 unframed sent, framed taken", E3, true, {{0xDA0, 0x10}}, E3, {}, 0xC62, 0x01, 0x01},
        {"E3 framed", E3, true, {{0xDA0, 0x00}}, E3, {}, 0xC62, 0x01, 0x00},
        {"E4 unframed sent, framed taken", E4, true, {{0xDC0, 0x01}}, E4, {}, 0xC72, 0x01, 0x01},
        {"E4 framed", E4, true, {}, E4, {}, 0xC72, 0x01, 0x00},
        {"DS3 framed", Ds3, true, {{0xDB1, 0x01}}, Ds3, {{0xD40, 0x01}}, 0xD46, 0x10, 0x00},
        {"DS3 unframed sent, framed taken", Ds3, true, {{0xDB1, 0x02}}, Ds3, {}, 0xD46, 0x10, 0x10},
        {"DS3 output off", Ds3, false, {}, Ds3, {}, 0xD46, 0x10, 0x10},
        {"DS1 ESF both ends", Ds1, true, {{0xD44, 0x01}}, Ds1, {{0xC21, 0x01}}, 0xC26, 0x08, 0x00},
        {"DS1 ESF sent, SF taken", Ds1, true, {{0xD44, 0x01}}, Ds1, {{0xC21, 0x00}}, 0xC26, 0x08, 0x08},
        {"DS1 in DS3: DS1", Ds1InDs3, true, {}, Ds1InDs3, {}, 0xC26, 0x08, 0x00},
        {"DS1 in DS3: DS2", Ds1InDs3, true, {}, Ds1InDs3, {}, 0xC54, 0x10, 0x00},
        {"DS1 in DS3: DS3", Ds1InDs3, true, {}, Ds1InDs3, {}, 0xD46, 0x10, 0x00},
        {"DS1 in DS3, a DS2 loss of frame inserted", Ds1InDs3, true, {{0xD90, 0x08}}, Ds1InDs3, {}, 0xC54, 0x10, 0x10},
        {"DS3 sent, DS1 in DS3 taken: no DS2", Ds3, true, {}, Ds1InDs3, {}, 0xC54, 0x10, 0x10},
        {"DS3 sent, DS1 in DS3 taken: DS3 frames", Ds3, true, {}, Ds1InDs3, {}, 0xD46, 0x10, 0x00},
    };
    for (const char* mode : {"on", "off"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", loop " + mode);
            Fresh();
            M().SetLoop(modeOf(mode));
            SendPdh(0, c.sent, c.on);
            TakePdh(0, c.taken);
            for (const CWrite& w : c.tx)
                Write(transmitAddress(0, w.offset), w.value);
            for (const CWrite& w : c.rx)
                Write(receiveAddress(0, w.offset), w.value);
            M().Tick(1);
            const bool looped = std::string(mode) == "on";
            EXPECT_EQ(M().Read(receiveAddress(0, c.status)) & c.bits, looped ? c.shown : 0);
            // The level of the input the receiver takes its line on.
            const uint16_t detector = c.taken == E1 || c.taken == Ds1 || c.taken == E4 ? 0x018 : 0x028;
            EXPECT_EQ(Value(receiveAddress(0, detector), 2) != 0, looped && c.on) << "the level";
        }
    }
}

TEST_F(UsbLoopPdh, AlarmsSentArriveOverAFramedLine)
{
    const struct {
        const char* what;
        uint8_t line;
        uint16_t tx;
        uint8_t value;
        uint16_t status;
        uint8_t bits;
    } cases[] = {
        {"8M RDI", E2, 0xD80, 0x01, 0xC42, 0x02},           {"8M AIS", E1InE2, 0xD83, 0x04, 0xC42, 0x08},
        {"34M RDI", E3, 0xDA0, 0x01, 0xC62, 0x02},          {"34M AIS", E2InE3, 0xDA3, 0x01, 0xC62, 0x08},
        {"140M RDI", E4, 0xDC0, 0x04, 0xC72, 0x02},         {"140M AIS", E4, 0xDC0, 0x08, 0xC72, 0x08},
        {"DS3 yellow", Ds3, 0xDB0, 0x20, 0xD46, 0x02},      {"DS3 idle", Ds3, 0xDB0, 0x40, 0xD46, 0x04},
        {"DS3 AIS", Ds1InDs3, 0xDB0, 0x80, 0xD46, 0x08},    {"DS3 C-bit: AIC", Ds3, 0xDB1, 0x01, 0xD46, 0x20},
        {"DS2 yellow", Ds1InDs3, 0xD90, 0x10, 0xC54, 0x02}, {"DS2 idle", Ds1InDs3, 0xD90, 0x02, 0xC54, 0x04},
        {"DS2 AIS", Ds1InDs3, 0xD90, 0x01, 0xC54, 0x08},    {"DS1 SF yellow", Ds1, 0xD44, 0x20, 0xC26, 0x01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, c.line);
        TakePdh(0, c.line);
        Write(transmitAddress(0, c.tx), c.value);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, c.status)) & c.bits, c.bits);
        Write(transmitAddress(0, c.tx), 0x00);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, c.status)) & c.bits, 0);
        // Sent to a receiver that takes another line: nothing arrives.
        Write(transmitAddress(0, c.tx), c.value);
        TakePdh(0, c.line == Ds1 ? E1 : Ds1);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, c.status)) & c.bits, 0);
    }
}

// The E1 NFAS bit memory: the A bit of word 0 arrives as RDI, Sa4 to Sa8 as
// the receiver's five Sa bytes, word 0 in each byte's top bit.
TEST_F(UsbLoopPdh, ThePatternAnalyserLosesSequenceUnlessItsTapIsTheGenerators)
{
    const struct {
        const char* what;
        uint8_t sent;
        bool on;
        uint8_t taken;
        uint8_t txTap;
        uint8_t rxTap;
        uint8_t lss;
    } cases[] = {
        {"E1, the same register", E1, true, E1, 13, 13, 0x00},
        {"E1, another register", E1, true, E1, 13, 16, 0x02},
        {"E1 output off", E1, false, E1, 13, 13, 0x02},
        {"E1 sent, DS1 taken", E1, true, Ds1, 13, 13, 0x02},
        {"DS1 in DS3, the same register", Ds1InDs3, true, Ds1InDs3, 30, 30, 0x00},
        {"DS3, another register", Ds3, true, Ds3, 30, 22, 0x02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, c.sent, c.on);
        TakePdh(0, c.taken);
        Write(transmitAddress(0, 0xD00), c.txTap);
        Write(receiveAddress(0, 0xD00), c.rxTap);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xD07)) & 0x02, c.lss);
        // The generator set to the analyser's register: it locks.
        Write(transmitAddress(0, 0xD00), c.rxTap);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xD07)) & 0x02, c.on && c.sent == c.taken ? 0x00 : 0x02);
    }
}

// The byte-wide generator (transmit 0xC00 on) and analyser (receive 0xB00
// on): a code and the inversion, or a word in the memory behind the 16-bit
// address register and the data register, twice its length in bytes (bit k
// of byte i is bit (8 i + k) mod length of the word), and its length - 1.
struct CBytePattern {
    uint8_t code;
    bool inverted;
    bool word;
    uint32_t value;
    uint8_t bits;
};

TEST_F(UsbLoopPdh, TheByteAnalyserLosesSequenceUnlessItIsSetToTheByteGeneratorsPattern)
{
    constexpr uint8_t kNone = 0;
    const CBytePattern prbs15{1, true, false, 0, 0}, prbs15Upright{1, false, false, 0, 0}, prbs23{3, true, false, 0, 0},
        prbs20{2, false, false, 0, 0}, prbs31{4, true, false, 0, 0};
    const CBytePattern fix1100{0, false, true, 0xCCCCCC, 24}, fix1100Code5{5, false, true, 0xCCCCCC, 24},
        fix1010{0, false, true, 0xAAAAAA, 24};
    const CBytePattern w101{0, false, true, 0x5, 3}, w0101{0, false, true, 0x5, 4}, w101Inverted{0, true, true, 0x5, 3},
        w101Code1{1, false, true, 0x5, 3};
    const struct {
        const char* what;
        uint8_t sent;  // an SDH or OTU-1 line, or else the PDH mode of both ends
        uint8_t taken;
        uint8_t pdh;
        bool on;
        CBytePattern tx;
        CBytePattern rx;
        bool stale;  // the transmitter's memory full of ones from a longer word before
        uint8_t lss;
    } cases[] = {
        {"STM-1, the same code", Stm1o, Stm1o, kNone, true, prbs15, prbs15, false, 0x00},
        {"STM-1, another code", Stm1o, Stm1o, kNone, true, prbs15, prbs23, false, 0x02},
        {"STM-1, the code inverted", Stm1o, Stm1o, kNone, true, prbs15, prbs15Upright, false, 0x02},
        {"STM-1 laser off", Stm1o, Stm1o, kNone, false, prbs15, prbs15, false, 0x02},
        {"STM-1 sent, STM-4 taken", Stm1o, Stm4, kNone, true, prbs15, prbs15, false, 0x02},
        {"STM-16, the same code", Stm16, Stm16, kNone, true, prbs31, prbs31, false, 0x00},
        {"OTU-1, the same code", Otu1, Otu1, kNone, true, prbs20, prbs20, false, 0x00},
        {"140M, the same code", 0, 0, E4, true, prbs15Upright, prbs15Upright, false, 0x00},
        {"E1: the byte analyser's pattern is not on it", 0, 0, E1, true, prbs15, prbs15, false, 0x02},
        {"the same word, other codes", Stm1o, Stm1o, kNone, true, fix1100, fix1100Code5, false, 0x00},
        {"another word", Stm1o, Stm1o, kNone, true, fix1100, fix1010, false, 0x02},
        {"another length", Stm1o, Stm1o, kNone, true, w101, w0101, false, 0x02},
        {"the word inverted", Stm1o, Stm1o, kNone, true, w101Inverted, w101, false, 0x02},
        {"the same word, other bytes above twice its length", Stm1o, Stm1o, kNone, true, w101, w101, true, 0x00},
        {"a word sent, the code taken", Stm1o, Stm1o, kNone, true, w101Code1, prbs15Upright, false, 0x02},
        {"the code sent, a word taken", Stm1o, Stm1o, kNone, true, prbs15Upright, w101Code1, false, 0x02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        if (c.pdh != kNone) {
            SendPdh(0, c.pdh);
            TakePdh(0, c.pdh);
        } else {
            Send(0, c.sent, c.on);
            Take(0, c.taken);
        }
        if (c.stale) {
            for (uint32_t i = 0; i < 64; ++i)
                Put(transmitAddress(0, 0xC01), true, transmitAddress(0, 0xC03), i, 0xFF);
        }
        for (const bool transmit : {true, false}) {
            const CBytePattern& p = transmit ? c.tx : c.rx;
            const auto at = [&](uint16_t tx, uint16_t rx) {
                return transmit ? transmitAddress(0, tx) : receiveAddress(0, rx);
            };
            if (p.word) {
                for (uint32_t i = 0; i < 2u * p.bits; ++i) {
                    uint8_t byte = 0;
                    for (uint32_t k = 0; k < 8; ++k)
                        byte = static_cast<uint8_t>(byte | (p.value >> ((8 * i + k) % p.bits) & 1) << k);
                    Put(at(0xC01, 0xB01), true, at(0xC03, 0xB03), i, byte);
                }
                Write(at(0xC04, 0xB04), static_cast<uint8_t>(p.bits - 1));
                Write(at(0xC05, 0xB05), 0);
            }
            const uint8_t wordSwitch = transmit ? 0x40 : 0x20;
            Write(at(0xC00, 0xB00), static_cast<uint8_t>(p.code | (p.inverted ? 0x08 : 0) | (p.word ? wordSwitch : 0)));
        }
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xB00)) & 0x02, c.lss);
        // The receiver that takes no line loses it whatever it is set to.
        Take(0, Stm0e);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xB00)) & 0x02, 0x02);
    }
}

// A user word replaces the taps: the analyser locks where both ends take
// the word switch with the same length and the same bits within it, whatever
// the taps still hold and the bits above the length left from earlier words.
TEST_F(UsbLoopPdh, ThePatternAnalyserLocksToTheGeneratorsUserWordAndItsLength)
{
    struct CWord {
        bool on;  // the word switch
        uint32_t value;
        uint8_t bits;
        uint8_t tap;
    };
    const struct {
        const char* what;
        CWord tx;
        CWord rx;
        uint8_t lss;
    } cases[] = {
        {"the same word, other taps", {true, 0xD5, 8, 13}, {true, 0xD5, 8, 16}, 0x00},
        {"another word", {true, 0xD5, 8, 13}, {true, 0xD4, 8, 13}, 0x02},
        {"another length", {true, 0xD5, 8, 13}, {true, 0xD5, 9, 13}, 0x02},
        {"the same word, other bits above its length", {true, 0xFFD5, 8, 13}, {true, 0xD5, 8, 13}, 0x00},
        {"a word sent, the taps taken", {true, 0xD5, 8, 13}, {false, 0xD5, 8, 13}, 0x02},
        {"the taps sent, a word taken", {false, 0x1D5, 9, 13}, {true, 0x1D5, 9, 13}, 0x02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        LoopPdh(E1);
        for (const bool transmit : {true, false}) {
            const CWord& w = transmit ? c.tx : c.rx;
            const auto at = [&](uint16_t offset) {
                return transmit ? transmitAddress(0, offset) : receiveAddress(0, offset);
            };
            Write(at(0xD00), w.tap);
            Write(at(0xD02), w.on ? 0x02 : 0x00);
            for (uint8_t bit = 0; bit < 32; ++bit)
                Write(at(0xD03), static_cast<uint8_t>((w.value >> bit & 1 ? 0x80 : 0) | bit));
            Write(at(0xD04), static_cast<uint8_t>(w.bits - 1));
        }
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xD07)) & 0x02, c.lss);
        // The receiver that takes no line loses it whatever it is set to.
        TakePdh(0, Ds1);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xD07)) & 0x02, 0x02);
    }
}

// Beside the taps or the user word, the analyser locks only to a pattern
// sent as it expects it: the same inversion (bit 0 of 0xD02), QRSS (bit 3
// sent, 2 taken) and pattern memory (bit 4 sent, 3 taken, with its length -
// 1 and the bytes up to it); a user word as it leaves, each bit as the
// inversion gives it.
TEST_F(UsbLoopPdh, ThePatternAnalyserLocksOnlyToTheInversionQrssAndMemoryPatternSent)
{
    // A 55-byte pattern and the same with byte 2 changed (as DALY and NET55
    // differ), and what the memories held before from a longer one.
    std::vector<uint8_t> memory(55), other(55);
    for (size_t i = 0; i < memory.size(); ++i)
        memory[i] = other[i] = static_cast<uint8_t>(0x11 * (i % 15) + 1);
    other[2] = 0x03;
    struct CEnd {
        uint8_t control;  // 0xD02: as the end writes it
        uint8_t tap;
        const std::vector<uint8_t>* memory;
        uint16_t last;  // the memory's length - 1
        uint32_t word;
        uint8_t bits;
    };
    const auto taps = [](uint8_t control, uint8_t tap) { return CEnd{control, tap, nullptr, 0, 0, 0}; };
    const auto stored = [](uint8_t control, const std::vector<uint8_t>* m, uint16_t last) {
        return CEnd{control, 0, m, last, 0, 0};
    };
    const auto word = [](uint8_t control, uint32_t value, uint8_t bits) {
        return CEnd{control, 13, nullptr, 0, value, bits};
    };
    const struct {
        const char* what;
        CEnd tx, rx;
        uint8_t lss;
    } cases[] = {
        {"the same taps, both upright", taps(0x00, 13), taps(0x00, 13), 0x00},
        {"the same taps, both inverted", taps(0x01, 13), taps(0x01, 13), 0x00},
        {"inverted as it leaves only", taps(0x01, 13), taps(0x00, 13), 0x02},
        {"inverted as expected only", taps(0x00, 13), taps(0x01, 13), 0x02},
        {"QRSS sent and taken", taps(0x08, 16), taps(0x04, 16), 0x00},
        {"QRSS sent, its taps alone taken", taps(0x08, 16), taps(0x00, 16), 0x02},
        {"its taps sent, QRSS taken", taps(0x00, 16), taps(0x04, 16), 0x02},
        {"the same memory pattern", stored(0x10, &memory, 54), stored(0x08, &memory, 54), 0x00},
        {"another memory pattern", stored(0x10, &memory, 54), stored(0x08, &other, 54), 0x02},
        {"the same bytes, another length", stored(0x10, &memory, 54), stored(0x08, &memory, 53), 0x02},
        {"the same bytes up to the length", stored(0x10, &other, 1), stored(0x08, &memory, 1), 0x00},
        {"a memory pattern sent, the taps taken", stored(0x10, &memory, 54), taps(0x00, 0), 0x02},
        {"the taps sent, a memory pattern taken", taps(0x00, 0), stored(0x08, &memory, 54), 0x02},
        {"the memory pattern inverted as it leaves only", stored(0x11, &memory, 54), stored(0x08, &memory, 54), 0x02},
        {"a word inverted, its complement expected", word(0x03, 0xD5, 8), word(0x02, 0x2A, 8), 0x00},
        {"a word inverted as it leaves only", word(0x03, 0xD5, 8), word(0x02, 0xD5, 8), 0x02},
        {"a word inverted both ways", word(0x03, 0xD5, 8), word(0x03, 0xD5, 8), 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        LoopPdh(E1);
        for (const bool transmit : {true, false}) {
            const CEnd& e = transmit ? c.tx : c.rx;
            const auto at = [&](uint16_t tx, uint16_t rx) {
                return transmit ? transmitAddress(0, tx) : receiveAddress(0, rx);
            };
            Write(at(0xD00, 0xD00), e.tap);
            Write(at(0xD01, 0xD01), e.tap);
            if (e.memory != nullptr) {
                // The memory first full of another pattern, then this one up to its length.
                for (uint32_t i = 0; i < e.memory->size(); ++i)
                    Put(at(0xD05, 0xD0E), true, at(0xD07, 0xD10), i, static_cast<uint8_t>(0xFF - i));
                for (uint32_t i = 0; i <= e.last; ++i)
                    Put(at(0xD05, 0xD0E), true, at(0xD07, 0xD10), i, (*e.memory)[i]);
                Write(at(0xD08, 0xD11), static_cast<uint8_t>(e.last));
                Write(at(0xD09, 0xD12), static_cast<uint8_t>(e.last >> 8));
            }
            if (e.bits != 0) {
                for (uint8_t bit = 0; bit < 32; ++bit)
                    Write(at(0xD03, 0xD03), static_cast<uint8_t>((e.word >> bit & 1 ? 0x80 : 0) | bit));
                Write(at(0xD04, 0xD04), static_cast<uint8_t>(e.bits - 1));
            }
            Write(at(0xD02, 0xD02), e.control);
        }
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xD07)) & 0x02, c.lss);
    }
}

TEST_F(UsbLoopPdh, TheNfasBitsArriveAsRdiAndTheSaBytes)
{
    LoopPdh(E1);
    const uint8_t sa[5] = {0x5A, 0x00, 0xFF, 0x81, 0x03};
    for (uint8_t i = 0; i < 5; ++i) {
        for (uint8_t k = 0; k < 8; ++k)
            Cell(0xD61, static_cast<uint8_t>(0x08 | k << 4 | (3 + i)), (sa[i] >> (7 - k)) & 1);
    }
    Cell(0xD61, 0x0A, true);
    M().Tick(1);
    for (uint8_t i = 0; i < 5; ++i)
        EXPECT_EQ(M().Read(receiveAddress(0, static_cast<uint16_t>(0xC31 + i))), sa[i]) << "Sa" << 4 + i;
    EXPECT_EQ(M().Read(receiveAddress(0, 0xC30)) & 0x01, 0x01) << "RDI";
    Cell(0xD61, 0x0A, false);
    Cell(0xD61, 0x1B, true);  // Sa4, word 1
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xC30)) & 0x01, 0x00);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xC31)), 0x5A | 0x40);
}

// The DS1 data link's first 16 cells: the ESF yellow word and the loop-up
// and loop-down codes each set their receive bit, any other word none.
TEST_F(UsbLoopPdh, TheDataLinkWordsArriveAtTheirDetectors)
{
    const struct {
        const char* what;
        uint16_t word;
        uint16_t status;
        uint8_t bits;
        uint8_t shown;
    } cases[] = {
        {"ESF yellow", 0x00FF, 0xC26, 0x10, 0x10},
        {"line loop-up", 0x0EFF, 0xC2B, 0x3C, 0x04},
        {"line loop-down", 0x38FF, 0xC2B, 0x3C, 0x08},
        {"payload loop-up", 0x14FF, 0xC2B, 0x3C, 0x10},
        {"payload loop-down", 0x32FF, 0xC2B, 0x3C, 0x20},
        {"another word", 0x7E7E, 0xC2B, 0x3C, 0x00},
        {"no yellow in another word", 0x7E7E, 0xC26, 0x10, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        LoopPdh(Ds1);
        Write(transmitAddress(0, 0xD44), 0x01);
        Write(receiveAddress(0, 0xC21), 0x01);
        for (uint8_t k = 0; k < 32; ++k)
            Cell(0xD45, k, (c.word >> (k % 16)) & 1);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, c.status)) & c.bits, c.shown);
    }
}

// The pattern generator's user word, as the loop-code sequences send the
// in-band codes, in the DS1 payload: each detector's bit while the word,
// repeated, repeats its code at some phase (here CSU: up 10000, down 100).
class UsbLoopDs1Word : public UsbLoopPdh {
protected:
    // Both ends on a line of the mode, ESF, the CSU detectors programmed.
    void Line(uint8_t sent, uint8_t taken)
    {
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, sent);
        TakePdh(0, taken);
        Write(transmitAddress(0, 0xD44), 0x01);
        Write(receiveAddress(0, 0xC21), 0x01);
        Write(receiveAddress(0, 0xC27), 0x24);
        for (uint8_t k = 0; k < 16; ++k) {
            Write(receiveAddress(0, 0xC28), static_cast<uint8_t>((k == 4 ? 0x80 : 0) | k));
            Write(receiveAddress(0, 0xC29), static_cast<uint8_t>((k == 2 ? 0x80 : 0) | k));
        }
    }
    uint8_t Detected() { return M().Read(receiveAddress(0, 0xC2B)) & 0x03; }
};

TEST_F(UsbLoopDs1Word, TheInbandDetectorsSeeTheWordWhereItRepeatsTheirCode)
{
    const struct {
        const char* what;
        uint8_t sent, taken;
        uint32_t value;
        uint8_t bits;
        bool on, inverted;
        uint8_t detected;
    } cases[] = {
        {"loop-up 10000", Ds1, Ds1, 0x01, 5, true, false, 0x01},
        {"loop-up at another phase", Ds1, Ds1, 0x08, 5, true, false, 0x01},
        {"loop-up twice over", Ds1, Ds1, 0x21, 10, true, false, 0x01},
        {"loop-down 100", Ds1, Ds1, 0x01, 3, true, false, 0x02},
        {"loop-up inverted: 01111 sent as 10000", Ds1, Ds1, 0x1E, 5, true, true, 0x01},
        {"NIU 11000 to CSU detectors", Ds1, Ds1, 0x03, 5, true, false, 0x00},
        {"the word switch off: the taps' pattern", Ds1, Ds1, 0x01, 5, false, false, 0x00},
        {"DS1 in a DS3 both ends", Ds1InDs3, Ds1InDs3, 0x01, 5, true, false, 0x01},
        {"DS1 sent, E1 taken", Ds1, E1, 0x01, 5, true, false, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Line(c.sent, c.taken);
        Word(c.value, c.bits, c.on, c.inverted);
        M().Tick(1);
        EXPECT_EQ(Detected(), c.detected);
    }
}

// The bits follow the word as it changes, and a pattern set by hand drives
// them while it is set; set back to none, the cable has them again.
TEST_F(UsbLoopDs1Word, TheDetectorsFollowTheWordAndAHandSetPatternWhileItIsSet)
{
    Line(Ds1, Ds1);
    Word(0x01, 5);
    M().Tick(1);
    EXPECT_EQ(Detected(), 0x01);
    Word(0x01, 3);
    M().Tick(1);
    EXPECT_EQ(Detected(), 0x02);
    ASSERT_TRUE(M().WithDs1([](usbsim::CDs1Receiver& d) { return d.SetInband(0, "10000"); }));
    M().Tick(2);
    EXPECT_EQ(Detected(), 0x01) << "the hand-set pattern";
    ASSERT_TRUE(M().WithDs1([](usbsim::CDs1Receiver& d) { return d.SetInband(0, ""); }));
    M().Tick(1);
    EXPECT_EQ(Detected(), 0x00) << "cleared once";
    Word(0x01, 5);
    M().Tick(1);
    EXPECT_EQ(Detected(), 0x01) << "the cable's again";
    M().SetLoop(modeOf("off"));
    M().Tick(1);
    EXPECT_EQ(Detected(), 0x00) << "unplugged: nothing detected";
}

// AIS: all ones over the whole DS1 frame, the 25 timeslot switches on (cell
// 24 the framing bit's) and the generator sending a word of ones, as the
// loopback emulation and AIS injection make it; with the framing bit
// carrying the signal the frame is lost, whatever the signal.
TEST_F(UsbLoopDs1Word, AllOnesOverTheWholeFrameArrivesAsAis)
{
    const struct {
        const char* what;
        uint8_t cells;  // switches 0 to cells - 1 on
        uint32_t value;
        bool on, inverted;
        uint8_t taken;
        uint8_t status;  // 0xC26: bit 1 AIS, bit 3 LOF
    } cases[] = {
        {"all ones, the whole frame", 25, 0xFFFFFFFF, true, false, Ds1, 0x0A},
        {"all zeros inverted", 25, 0, true, true, Ds1, 0x0A},
        {"the framing bit kept", 24, 0xFFFFFFFF, true, false, Ds1, 0x00},
        {"a word with a zero: no frame, no AIS", 25, 0xFFFFFFFE, true, false, Ds1, 0x08},
        {"ones inverted", 25, 0xFFFFFFFF, true, true, Ds1, 0x08},
        {"the taps' pattern", 25, 0xFFFFFFFF, false, false, Ds1, 0x08},
        {"E1 taken", 25, 0xFFFFFFFF, true, false, E1, 0x08},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Line(Ds1, c.taken);
        for (uint8_t k = 0; k < 25; ++k)
            Cell(0xD46, k, k < c.cells);
        Word(c.value, 8, c.on, c.inverted);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xC26)) & 0x0A, c.status);
        Cell(0xD46, 24, false);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xC26)) & 0x0A, c.taken == Ds1 ? 0x00 : 0x08) << "framed again";
    }
}

// E1 AIS: all ones over the whole 2 Mbit/s frame, the 32 timeslot switches
// on and the generator sending a word of ones, as AIS injection makes it;
// with timeslot 0 carrying the signal the frame is lost, whatever the signal.
TEST_F(UsbLoopPdh, AllOnesOverTheWholeE1FrameArrivesAsAis)
{
    const struct {
        const char* what;
        uint8_t sent, taken;
        uint8_t first, cells;  // switches first to cells - 1 on
        uint32_t value;
        bool on, inverted;
        uint8_t status;  // 0xC30: bit 5 AIS, bit 3 LOF
    } cases[] = {
        {"all ones, the whole frame", E1, E1, 0, 32, 0xFFFFFFFF, true, false, 0x28},
        {"all zeros inverted", E1, E1, 0, 32, 0, true, true, 0x28},
        {"E1 in E2 both ends", E1InE2, E1InE2, 0, 32, 0xFFFFFFFF, true, false, 0x28},
        {"timeslot 0 kept", E1, E1, 1, 32, 0xFFFFFFFF, true, false, 0x00},
        {"timeslot 31 kept", E1, E1, 0, 31, 0xFFFFFFFF, true, false, 0x08},
        {"a word with a zero: no frame, no AIS", E1, E1, 0, 32, 0xFFFFFFFE, true, false, 0x08},
        {"ones inverted", E1, E1, 0, 32, 0xFFFFFFFF, true, true, 0x08},
        {"the taps' pattern", E1, E1, 0, 32, 0xFFFFFFFF, false, false, 0x08},
        {"DS1 taken", E1, Ds1, 0, 32, 0xFFFFFFFF, true, false, 0x08},
        {"E1 in E2 taken", E1, E1InE2, 0, 32, 0xFFFFFFFF, true, false, 0x08},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, c.sent);
        TakePdh(0, c.taken);
        for (uint8_t k = 0; k < 32; ++k)
            Cell(0xD65, k, k >= c.first && k < c.cells);
        Word(c.value, 8, c.on, c.inverted);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xC30)) & 0x28, c.status);
        Cell(0xD65, 0, false);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xC30)) & 0x28, c.taken == c.sent ? 0x00 : 0x08) << "framed again";
    }
    // AIS arriving, then the cable pulled: nothing arrives, no AIS.
    Fresh();
    LoopPdh(E1);
    for (uint8_t k = 0; k < 32; ++k)
        Cell(0xD65, k, true);
    Word(0xFFFFFFFF, 8);
    M().Tick(1);
    ASSERT_EQ(M().Read(receiveAddress(0, 0xC30)) & 0x20, 0x20);
    M().SetLoop(modeOf("off"));
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xC30)) & 0x20, 0x00) << "unplugged: no AIS";
}

// The VF channel's ABCD bits: those of the channel the receiver selects,
// from the transmitter's signalling memory, A in bit 3.
TEST_F(UsbLoopPdh, TheSelectedChannelsSignallingBitsArrive)
{
    const struct {
        const char* what;
        uint8_t line;
        uint16_t memory;
        uint16_t channelRegister;
        uint16_t abcd;
        uint8_t channel;
        uint8_t cells[4];  // of its A, B, C and D bits
    } cases[] = {
        {"E1 timeslot 1", E1, 0xD62, 0xC37, 0xC3B, 1, {8, 9, 10, 11}},
        {"E1 timeslot 17", E1, 0xD62, 0xC37, 0xC3B, 17, {12, 13, 14, 15}},
        {"E1 timeslot 31", E1InE3, 0xD62, 0xC37, 0xC3B, 31, {124, 125, 126, 127}},
        {"DS1 channel 1", Ds1, 0xD4A, 0xC2A, 0xC2C, 1, {0, 24, 48, 72}},
        {"DS1 channel 24", Ds1InDs3, 0xD4A, 0xC2A, 0xC2C, 24, {23, 47, 71, 95}},
    };
    for (const auto& c : cases) {
        for (uint8_t abcd : {0x0A, 0x05, 0x0F, 0x00}) {
            SCOPED_TRACE(std::string(c.what) + " ABCD " + std::to_string(abcd));
            Fresh();
            M().SetLoop(modeOf("on"));
            SendPdh(0, c.line);
            TakePdh(0, c.line);
            // Every other cell on, then the channel's own bits.
            for (uint8_t cell = 0; cell < 128; ++cell)
                Cell(c.memory, cell, true);
            for (int k = 0; k < 4; ++k)
                Cell(c.memory, c.cells[k], (abcd >> (3 - k)) & 1);
            Write(receiveAddress(0, c.channelRegister), c.channel);
            M().Tick(1);
            EXPECT_EQ(M().Read(receiveAddress(0, c.abcd)), abcd);
        }
    }
}

// The DS3 FEAC channel: a status message repeated shows as its condition;
// a single command, or C-bit framing taken and M13 sent, as none.
TEST_F(UsbLoopPdh, RepeatedFeacMessagesShowAsTheirConditions)
{
    const struct {
        const char* what;
        uint8_t code;
        uint8_t feac;     // FEAC register: bit 0 on, bit 1 continuous
        uint8_t framing;  // transmit configuration: bit 0 C-bit
        uint8_t shown;
    } cases[] = {
        {"LOS", 14, 0x03, 0x01, 0x01},
        {"OOF", 0, 0x03, 0x01, 0x02},
        {"AIS", 22, 0x03, 0x01, 0x04},
        {"idle", 26, 0x03, 0x01, 0x08},
        {"EQFAIL SA", 25, 0x03, 0x01, 0x10},
        {"EQFAIL NSA", 15, 0x03, 0x01, 0x20},
        {"a loop-up command", 7, 0x03, 0x01, 0x00},
        {"AIS once", 22, 0x01, 0x01, 0x00},
        {"AIS under M13", 22, 0x03, 0x00, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        LoopPdh(Ds3);
        Write(transmitAddress(0, 0xDB1), c.framing);
        Write(receiveAddress(0, 0xD40), 0x01);
        const uint16_t word = static_cast<uint16_t>(c.code << 9 | 0xFF);
        Write(transmitAddress(0, 0xDB3), static_cast<uint8_t>(word));
        Write(transmitAddress(0, 0xDB4), static_cast<uint8_t>(word >> 8));
        Write(transmitAddress(0, 0xDB2), c.feac);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xD47)) & 0x3F, c.shown);
        Write(transmitAddress(0, 0xDB2), 0x00);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xD47)) & 0x3F, 0x00) << "the channel idle";
    }
}

// Each PDH frequency counter counts its rate, moved by the transmit clock's
// offset; the three-byte ones leave the register after them alone. The DS1
// ones counter counts half the line's bits, as a pattern carries.
TEST_F(UsbLoopPdh, TheFrequencyCountersFollowTheTransmitClocksOffset)
{
    const struct {
        uint8_t line;
        uint16_t counter;
        int bytes;
        double perSecond;
    } lines[] = {
        {E1, 0xC3C, 3, 2048000},       {E1InE2, 0xC43, 4, 8448000},  {E2InE3, 0xC63, 4, 34368000},
        {E4, 0xC73, 4, 139264000},     {Ds1, 0xC27, 3, 1544000},     {Ds3, 0xD4D, 3, 44736000},
        {Ds1InDs3, 0xC55, 4, 6312000}, {Ds1, 0x010, 3, 1544000 / 2},
    };
    M().SetLoop(modeOf("cross"));
    for (const auto& l : lines) {
        for (double ppm : {-50.0, 0.0, 50.0}) {
            SCOPED_TRACE(std::to_string(l.line) + " at " + std::to_string(ppm) + " ppm");
            SendPdh(1, l.line);
            TakePdh(0, l.line);
            Write(transmitAddress(1, 0x000), 0x24);
            loadDds(M(), 1, ppm);
            const uint16_t at = receiveAddress(0, l.counter);
            const uint16_t after = static_cast<uint16_t>(at + l.bytes);
            ASSERT_TRUE(M().SetRead(after, {0x77}));
            M().Tick(1);
            // Read every tick, as the receiver does: the DS3 counter wraps within a second.
            const uint64_t span = uint64_t(1) << (8 * l.bytes);
            uint64_t counted = 0;
            for (int t = 0; t < 10; ++t) {
                const uint32_t before = Value(at, l.bytes);
                M().Tick(1);
                counted += (Value(at, l.bytes) + span - before) % span;
            }
            const double expected = l.perSecond * (1 + ppm / 1e6);
            EXPECT_NEAR(static_cast<double>(counted), expected, 1.0 + expected * 1e-7);
            // (Its read plane: the E1 and DS1 timeslot memories answer after the 3-byte ones.)
            std::vector<uint8_t> next;
            ASSERT_TRUE(M().GetRead(after, 1, &next));
            EXPECT_EQ(next[0], 0x77) << "the register after the counter";
        }
    }
}

// The jitter generator's amplitude word, as each line rate's transmitter
// computes it from the amplitude A: trunc(A x K2 + K3). The receiver's
// jitter peak detectors show it as a real line's, with each filter band's
// intrinsic jitter on top: its peaks, half the peak-to-peak each way at the
// receiver's counts a UI, less the band's offset, read A within one step of
// the word. Each rate over a line of its own (or carrying tributaries);
// none where the receiver takes another line, or an E1 carried in another
// rate or mapped (the SDH receiver measures that line's).
struct SJitterRate {
    double k2, k3;       // the transmitter's words a UI and offset
    double countsPerUi;  // the receiver's
    double offset[2];    // its HP1 and HP2 bands' intrinsic jitter, UI
};
constexpr SJitterRate kSdhJitter = {80.953, -5.4596, 43008, {0.055, 0.033}};
constexpr SJitterRate kE1Jitter = {6108.5, 8.1501, 18688, {0, 0}};
constexpr SJitterRate kE3Jitter = {352.43, 0.5359, 22528, {0.081, 0.084}};
constexpr SJitterRate kDs3Jitter = {282.28, -0.7297, 18432, {0.052, 0.053}};
constexpr SJitterRate kDs1Jitter = {7965.4, -27.548, 24832, {0, 0}};

TEST_F(UsbLoopPdh, GeneratedJitterReadsAsTheAmplitudeSetAtEachLineRate)
{
    const struct {
        const char* what;
        uint8_t sdh;  // an SDH line, 0 none
        uint8_t sent;
        uint8_t taken;
        const SJitterRate* rate;
        double ui;      // the amplitude set
        bool measured;  // the receiver of that rate shows it
    } cases[] = {
        {"SDH 1 UI", Stm1o, 0, 0, &kSdhJitter, 1.0, true},
        {"SDH 0.5 UI on STM-16", Stm16, 0, 0, &kSdhJitter, 0.5, true},
        {"SDH 50 UI on STM-1 electrical", Stm1e, 0, 0, &kSdhJitter, 50.0, true},
        {"SDH 0 UI", Stm1o, 0, 0, &kSdhJitter, 0.0, true},
        {"E1 1 UI", 0, E1, E1, &kE1Jitter, 1.0, true},
        {"E1 10 UI", 0, E1, E1, &kE1Jitter, 10.0, true},
        {"E1 0.5 UI", 0, E1, E1, &kE1Jitter, 0.5, true},
        {"E1 0 UI", 0, E1, E1, &kE1Jitter, 0.0, true},
        {"E3 1 UI", 0, E3, E3, &kE3Jitter, 1.0, true},
        {"E3 carrying E1s, 0.5 UI", 0, E1InE3, E1InE3, &kE3Jitter, 0.5, true},
        {"DS3 1 UI", 0, Ds3, Ds3, &kDs3Jitter, 1.0, true},
        {"DS3 carrying DS1s, 10 UI", 0, Ds1InDs3, Ds1InDs3, &kDs3Jitter, 10.0, true},
        {"DS1 1 UI", 0, Ds1, Ds1, &kDs1Jitter, 1.0, true},
        {"DS1 64 UI", 0, Ds1, Ds1, &kDs1Jitter, 64.0, true},
        {"E1 sent, E3 taken", 0, E1, E3, &kE1Jitter, 1.0, false},
        {"E1 sent, no PDH receiver", 0, E1, 0, &kE1Jitter, 1.0, false},
        {"an E1 in an E2", 0, E1InE2, E1InE2, &kE1Jitter, 1.0, false},
        {"an E1 mapped in STM-1: the SDH line's", Stm1o, E1, E1, &kE1Jitter, 1.0, false},
    };
    auto peak = [&](uint16_t base, int k) {
        const uint32_t v = Value(receiveAddress(0, static_cast<uint16_t>(base + 3 * k)), 3);
        return static_cast<int32_t>(v << 8) / 256;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, c.sent);
        TakePdh(0, c.taken);
        if (c.sdh != 0) {
            Send(0, c.sdh);
            Take(0, c.sdh);
        }
        const int32_t word = static_cast<int32_t>(std::trunc(static_cast<float>(c.ui * c.rate->k2 + c.rate->k3)));
        for (int b = 0; b < 4; ++b)
            Write(transmitAddress(0, static_cast<uint16_t>(0xF24 + b)), static_cast<uint8_t>(word >> (8 * b)));
        M().Tick(1);
        const uint16_t base = c.sdh != 0 && c.rate == &kSdhJitter ? usbsim::kSdhJitterPeaks : usbsim::kPdhJitterPeaks;
        for (int band : {0, 1}) {
            SCOPED_TRACE(band == 0 ? "HP1" : "HP2");
            const int32_t positive = peak(base, 2 * band), negative = peak(base, 2 * band + 1);
            if (!c.measured) {
                EXPECT_EQ(positive, 0);
                EXPECT_EQ(negative, 0);
                continue;
            }
            EXPECT_EQ(positive, -negative);
            const double read = std::max(0.0, (positive - negative) / c.rate->countsPerUi - c.rate->offset[band]);
            EXPECT_NEAR(read, c.ui, 1.0 / c.rate->k2 + 2.0 / c.rate->countsPerUi);
        }
        // The SDH receiver's peaks carry the word over the SDH line alone.
        EXPECT_EQ(peak(usbsim::kSdhJitterPeaks, 0) != 0, c.sdh != 0);
    }
}

// The delay marker, a burst start of the first error-rate generator: its
// flag clears as it leaves, and where the pattern arrives it comes back at
// the next tick as the cable's 2 ticks in the first counter pair.
TEST_F(UsbLoopPdh, TheDelayMarkerComesBackWhereThePatternArrives)
{
    const uint16_t kMarker = transmitAddress(0, 0x119);
    const struct {
        const char* what;
        const char* loop;
        uint8_t sent;
        bool on;
        uint8_t taken;
        uint8_t rxTap;
        bool returns;
    } cases[] = {
        {"E1, the same register", "on", E1, true, E1, 13, true},
        {"E1 in E3 to the other set", "cross", E1InE3, true, E1InE3, 13, true},
        {"DS3", "on", Ds3, true, Ds3, 13, true},
        {"E1, another register", "on", E1, true, E1, 16, false},
        {"E1 output off", "on", E1, false, E1, 13, false},
        {"E1 sent, DS1 taken", "on", E1, true, Ds1, 13, false},
        {"an E1 tributary of an E4", "on", E4, true, E4, 13, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        const int rx = std::string(c.loop) == "cross" ? 1 : 0;
        SendPdh(0, c.sent, c.on);
        TakePdh(rx, c.taken);
        Write(transmitAddress(0, 0xD00), 13);
        Write(receiveAddress(rx, 0xD00), c.rxTap);
        Write(receiveAddress(rx, 0xB00), 0x01);  // the byte analyser on another pattern
        const uint16_t count = receiveAddress(rx, 0xC80), flag = receiveAddress(rx, 0xC84);
        // A flag left from before, with a bit of its register that is no flag.
        ASSERT_TRUE(M().SetRead(flag, {0x81}));
        M().Tick(1);
        for (int marker = 0; marker < 2; ++marker) {
            Write(kMarker, 0x01);
            EXPECT_EQ(M().Read(flag), 0x80) << "cleared as the marker leaves";
            M().Tick(1);
            EXPECT_EQ(M().Read(flag), c.returns ? 0x81 : 0x80);
            EXPECT_EQ(Value(count, 4), c.returns ? 2u : 0u);
            Write(kMarker, 0x00);
            M().Tick(3);
            EXPECT_EQ(M().Read(flag), c.returns ? 0x81 : 0x80) << "until the next marker";
        }
        // The second pair is not this line's.
        EXPECT_EQ(Value(receiveAddress(rx, 0x160), 4), 0u);
        EXPECT_EQ(M().Read(receiveAddress(rx, 0x164)), 0);
    }
}

// Over the lines of the byte-wide pattern the marker comes back on the
// second counter pair where that pattern arrives; the first pair gets none.
TEST_F(UsbLoopPdh, TheSecondPairTimesTheMarkerWhereTheBytePatternArrives)
{
    const uint16_t kMarker = transmitAddress(0, 0x119);
    const struct {
        const char* what;
        uint8_t sent;  // an SDH or OTU-1 line, or 0 for 140 Mbit/s at both ends
        bool on;
        uint8_t taken;
        uint8_t rxCode;
        bool returns;
    } cases[] = {
        {"STM-1, the same code", Stm1o, true, Stm1o, 1, true},
        {"STM-16, the same code", Stm16, true, Stm16, 1, true},
        {"OTU-1, the same code", Otu1, true, Otu1, 1, true},
        {"140M, the same code", 0, true, 0, 1, true},
        {"STM-1, another code", Stm1o, true, Stm1o, 3, false},
        {"STM-1 laser off", Stm1o, false, Stm1o, 1, false},
        {"STM-1 sent, STM-4 taken", Stm1o, true, Stm4, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        if (c.sent == 0) {
            SendPdh(0, E4);
            TakePdh(0, E4);
        } else {
            Send(0, c.sent, c.on);
            Take(0, c.taken);
        }
        Write(transmitAddress(0, 0xC00), 0x01);
        Write(receiveAddress(0, 0xB00), c.rxCode);
        Write(receiveAddress(0, 0xD00), 16);  // the main analyser on another register
        const uint16_t count = receiveAddress(0, 0x160), flag = receiveAddress(0, 0x164);
        M().Tick(1);
        Write(kMarker, 0x01);
        EXPECT_EQ(M().Read(flag), 0x00) << "cleared as the marker leaves";
        M().Tick(1);
        EXPECT_EQ(M().Read(flag), c.returns ? 0x01 : 0x00);
        EXPECT_EQ(Value(count, 4), c.returns ? 2u : 0u);
        EXPECT_EQ(Value(receiveAddress(0, 0xC80), 4), 0u) << "not the first pair's line";
        Write(kMarker, 0x00);
    }
}

// Without a cable to the receiver a marker changes nothing there; a marker
// of the second generator is none.
TEST_F(UsbLoopPdh, OnlyTheFirstGeneratorsMarkerOverAPluggedCableCounts)
{
    const struct {
        const char* what;
        const char* loop;
        uint16_t control;
    } cases[] = {
        {"no cable", "off", 0x119},
        {"set 1's own cable only", "on 1", 0x119},
        {"the second generator", "on", 0x149},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        SendPdh(0, E1);
        TakePdh(0, E1);
        ASSERT_TRUE(M().SetRead(receiveAddress(0, 0xC84), {0x01}));
        M().Tick(1);
        Write(transmitAddress(0, c.control), 0x01);
        M().Tick(1);
        EXPECT_EQ(M().Read(receiveAddress(0, 0xC84)), 0x01);
        EXPECT_EQ(Value(receiveAddress(0, 0xC80), 4), 0u);
    }
    // A cable pulled while the marker is on its way: it never arrives.
    Fresh();
    LoopPdh(E1);
    M().Tick(1);
    Write(transmitAddress(0, 0x119), 0x01);
    M().SetLoop(modeOf("off"));
    M().Tick(1);
    EXPECT_EQ(M().Read(receiveAddress(0, 0xC84)), 0x00);
    EXPECT_EQ(Value(receiveAddress(0, 0xC80), 4), 0u);
}

// The first error-rate generator, as the injectors program it: N and D,
// the source, the burst length and the control bits (0 start, 1 rate mode).
class UsbLoopErrors : public UsbLoopPdh {
protected:
    void Word(uint16_t offset, uint32_t value, int bytes)
    {
        for (int b = 0; b < bytes; ++b)
            Write(transmitAddress(0, static_cast<uint16_t>(offset + b)), static_cast<uint8_t>(value >> (8 * b)));
    }
    // The first generator at 0x110, the second at 0x140.
    void Program(uint32_t n, uint32_t d, uint8_t source, uint16_t length, uint16_t base = 0x110)
    {
        Word(base, n, 4);
        Word(static_cast<uint16_t>(base + 4), d, 4);
        Word(static_cast<uint16_t>(base + 8), source, 1);
        Word(static_cast<uint16_t>(base + 10), length, 2);
    }
    void Control(uint8_t bits, uint16_t base = 0x110)
    {
        Write(transmitAddress(0, static_cast<uint16_t>(base + 9)), bits);
    }
    void Insertion(bool on) { Write(transmitAddress(0, 0xD02), on ? 0x04 : 0x00); }
    uint32_t BitErrors() { return Value(receiveAddress(0, 0xD08), 4); }

    struct SCounter {
        uint16_t at;
        int bytes;  // it wraps at its width
    };
    // The counter at arriving reads errors, every other one 0.
    void ExpectCounts(const std::vector<SCounter>& counters, uint16_t arriving, uint32_t errors, const char* after)
    {
        for (const SCounter& k : counters) {
            const uint32_t wanted = k.at == arriving ? errors & (k.bytes == 1 ? 0xFFu : 0xFFFFu) : 0;
            EXPECT_EQ(Value(receiveAddress(0, k.at), k.bytes), wanted)
                << std::hex << "counter 0x" << k.at << " " << after;
        }
    }
    // The first generator on source: a burst of 12, half a second at one in
    // ten units, then a burst of 250; the errors arrive where the counter at
    // arriving counts perSecond units a second, one an errored block of
    // block units (a burst of units in a row errs the blocks they fill).
    void BurstsAndARate(uint8_t source, const std::vector<SCounter>& counters, uint16_t arriving, uint32_t perSecond,
                        uint32_t block = 1)
    {
        const uint32_t first = (12 + block - 1) / block, second = (250 + block - 1) / block;
        Program(0x80000000, 0xFFFFFFFF, source, 12);
        Control(0x01);
        M().Tick(1);
        ExpectCounts(counters, arriving, first, "a burst of 12");
        // One error in ten units: N 2^28, D 7 x 2^28.
        Program(0x10000000, 0x70000000, source, 12);
        Control(0x02);
        M().Tick(5);
        Control(0x00);
        M().Tick(2);
        ExpectCounts(counters, arriving, first + perSecond / 20, "and half a second at one in ten");
        Program(0x80000000, 0xFFFFFFFF, source, 250);
        Control(0x01);
        M().Tick(1);
        ExpectCounts(counters, arriving, first + second + perSecond / 20, "and a burst of 250");
    }
};

// The payload a pattern fills, in bits a second: an E1 timeslot and a DS1
// channel 64 kbit/s (G.704), a DS1 channel in 56 kbit/s mode 7 bits of its 8,
// the DS1 framing bit 8 kbit/s; a G.751 frame's pattern bits at 34 Mbit/s
// (1524 of 1536); the framed 8 Mbit/s and DS3 payloads as the receiver's
// rate takes them.
constexpr double kTimeslot = 64000;
constexpr double kE3Framed = 34368000.0 * 1524 / 1536;
constexpr double kE2Framed = 8320000;
constexpr double kDs3Framed = 44184000;

// Cells first to last.
std::vector<uint8_t> Slots(uint8_t first, uint8_t last, std::vector<uint8_t> more = {})
{
    for (uint8_t t = first; t <= last; ++t)
        more.push_back(t);
    return more;
}

// A burst's errors, or a rate's, reach the pattern analyser's counter only
// while the generator drives the pattern of the line that arrives and the
// pattern's insertion is on; a rate errs one in so many of the pattern's own
// bits: the timeslots and channels switched to it, a level's payload framed
// and its line rate unframed.
TEST_F(UsbLoopErrors, InjectedPatternErrorsArriveAsTheAnalysersBitErrors)
{
    const std::vector<uint8_t> pcm31 = Slots(1, 31), ds1Framed = Slots(0, 23);
    const struct {
        const char* what;
        uint8_t sent;
        uint8_t taken;
        uint8_t source;
        bool insertion;
        const char* loop;
        std::vector<uint8_t> cells;  // on in the E1 (0xD65) or DS1 (0xD46) timeslot switches
        std::vector<CWrite> framing;
        bool arrives;
        double bits;  // the pattern's bits a second
    } cases[] = {
        {"E1 PCM31", E1, E1, 23, true, "on", pcm31, {}, true, 31 * kTimeslot},
        {"E1 unframed", E1, E1, 23, true, "on", Slots(0, 31), {}, true, 32 * kTimeslot},
        {"E1 PCM30", E1, E1, 23, true, "on", Slots(1, 15, Slots(17, 31)), {}, true, 30 * kTimeslot},
        {"E1, two 64 kbit/s timeslots", E1, E1, 23, true, "on", {1, 2}, {}, true, 2 * kTimeslot},
        {"E1, the insertion off", E1, E1, 23, false, "on", pcm31, {}, false, 0},
        {"E1, the 2M FAS source", E1, E1, 25, true, "on", pcm31, {}, false, 0},
        {"E1, no cable", E1, E1, 23, true, "off", pcm31, {}, false, 0},
        {"E1 sent, DS1 taken", E1, Ds1, 23, true, "on", pcm31, {}, false, 0},
        {"E1 in E2", E1InE2, E1InE2, 36, true, "on", pcm31, {}, true, 31 * kTimeslot},
        {"E1 in E3, the E1 source", E1InE3, E1InE3, 23, true, "on", pcm31, {}, false, 0},
        {"E1 in E3", E1InE3, E1InE3, 39, true, "on", pcm31, {}, true, 31 * kTimeslot},
        {"E2 framed", E2, E2, 28, true, "on", {}, {{0xD80, 0x00}}, true, kE2Framed},
        {"E2 unframed", E2, E2, 28, true, "on", {}, {{0xD80, 0x10}}, true, 8448000},
        {"E2 in E3, unframed", E2InE3, E2InE3, 38, true, "on", {}, {{0xD80, 0x10}}, true, 8448000},
        {"E2 in E3", E2InE3, E2InE3, 38, true, "on", {}, {{0xD80, 0x00}}, true, kE2Framed},
        {"E3 framed", E3, E3, 31, true, "on", {}, {{0xDA0, 0x00}}, true, kE3Framed},
        {"E3 unframed", E3, E3, 31, true, "on", {}, {{0xDA0, 0x10}}, true, 34368000},
        {"E3 in E4: no such structure", E4, E4, 31, true, "on", {}, {}, false, 0},
        {"DS3 framed", Ds3, Ds3, 34, true, "on", {}, {{0xDB1, 0x01}}, true, kDs3Framed},
        {"DS3 unframed", Ds3, Ds3, 34, true, "on", {}, {{0xDB1, 0x02}}, true, 44736000},
        {"DS1 framed", Ds1, Ds1, 19, true, "on", ds1Framed, {}, true, 24 * kTimeslot},
        {"DS1 unframed", Ds1, Ds1, 19, true, "on", Slots(0, 24), {}, true, 24 * kTimeslot + 8000},
        {"DS1, three 56 kbit/s channels", Ds1, Ds1, 19, true, "on", {0, 1, 2}, {{0xD44, 0x40}}, true, 3 * 56000.0},
        {"DS1 in DS3", Ds1InDs3, Ds1InDs3, 41, true, "on", ds1Framed, {}, true, 24 * kTimeslot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        SendPdh(0, c.sent);
        TakePdh(0, c.taken);
        Insertion(c.insertion);
        const bool ds1 = c.source == 19 || c.source == 41;
        for (const uint8_t cell : c.cells)
            Cell(ds1 ? 0xD46 : 0xD65, cell, true);
        for (const CWrite& w : c.framing)
            Write(transmitAddress(0, w.offset), w.value);
        M().Tick(1);
        EXPECT_EQ(BitErrors(), 0u) << "nothing injected";

        // A counted burst of 12, then a single error.
        Program(0x00200000, 0x83200000, c.source, 12);
        Control(0x01);
        M().Tick(1);
        EXPECT_EQ(BitErrors(), c.arrives ? 12u : 0u);
        Control(0x00);
        Word(0x11A, 1, 2);
        Control(0x01);
        M().Tick(3);
        EXPECT_EQ(BitErrors(), c.arrives ? 13u : 0u) << "one error a burst start";

        // One error in 1000 bits (N 0x00200000, D 0x83200000) for a second.
        Control(0x02);
        M().Tick(10);
        EXPECT_NEAR(static_cast<double>(BitErrors()), c.arrives ? 13 + c.bits / 1000 : 0, 1.0);
        Control(0x00);
        const uint32_t stopped = BitErrors();
        M().Tick(5);
        EXPECT_EQ(BitErrors(), stopped) << "the rate switched off";
    }
}

// Beside the bit errors the analyser counts the errored blocks of 1000 of
// its bits: errors a block or more apart err one block each, closer ones
// every block they pass over; its 16-bit counter wraps.
TEST_F(UsbLoopErrors, TheAnalyserCountsTheErroredBlocksOfTheInjectedErrors)
{
    const double kBlock = 1000;
    // N and D for one error every spacing bits: 1 + (2^32 - D) / N.
    const auto program = [&](uint32_t spacing, uint8_t source, uint16_t length) {
        const uint32_t n = 1u << 16;
        Program(n, static_cast<uint32_t>(4294967296.0 - static_cast<double>(spacing - 1) * n), source, length);
    };
    const auto blocks = [&] { return Value(receiveAddress(0, 0xD0C), 2); };
    // The pattern's bits: every E1 timeslot or DS1 channel and its framing
    // bit switched to it, or a framed DS3's payload.
    const struct {
        const char* what;
        uint8_t mode;
        uint8_t source;
        uint16_t cells;  // the timeslot switches, or 0
        uint8_t switched;
        double bitsPerSecond;
        uint32_t spacing;
        int ticks;
    } cases[] = {
        {"E1, one in 10000 bits", E1, 23, 0xD65, 32, 2048000, 10000, 10},
        {"E1, one in 1000 bits", E1, 23, 0xD65, 32, 2048000, 1000, 10},
        {"E1, one in 10 bits", E1, 23, 0xD65, 32, 2048000, 10, 10},
        {"DS1, one in 100 bits", Ds1, 19, 0xD46, 25, 1544000, 100, 10},
        {"DS3, one in 10 bits, past the counter's 16 bits", Ds3, 34, 0, 0, 44184000, 10, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, c.mode);
        TakePdh(0, c.mode);
        for (uint8_t k = 0; k < c.switched; ++k)
            Cell(c.cells, k, true);
        Insertion(true);
        M().Tick(1);
        program(c.spacing, c.source, 0);
        Control(0x02);
        M().Tick(static_cast<uint32_t>(c.ticks));
        Control(0x00);
        const double seconds = c.ticks / 10.0;
        const double errors = c.bitsPerSecond / c.spacing * seconds;
        const double errored = std::min(errors, c.bitsPerSecond / kBlock * seconds);
        EXPECT_NEAR(static_cast<double>(BitErrors()), errors, 1.0);
        EXPECT_NEAR(static_cast<double>(blocks()), std::fmod(errored, 65536.0), 1.0);
    }

    // Bursts: errors a block or more apart err a block each; closer ones
    // the blocks their span covers, counted from a block's start (12 and
    // 250 errors 10 bits apart span 111 and 2491 bits: 1 and 3 blocks).
    const struct {
        uint32_t spacing;
        uint16_t length;
    } bursts[] = {{1000, 12}, {10, 12}, {10, 250}, {10, 1}, {999, 3}};
    for (const auto& b : bursts) {
        SCOPED_TRACE(testing::Message() << b.length << " errors " << b.spacing << " bits apart");
        Fresh();
        LoopPdh(E1);
        Insertion(true);
        M().Tick(1);
        program(b.spacing, 23, b.length);
        Control(0x01);
        M().Tick(1);
        const double span = (b.length - 1) * static_cast<double>(b.spacing) + 1;
        EXPECT_EQ(BitErrors(), b.length);
        EXPECT_EQ(blocks(), b.spacing >= kBlock ? b.length : static_cast<uint32_t>(std::ceil(span / kBlock)));
    }

    // Nothing arrives, nothing counts.
    Fresh();
    LoopPdh(E1);
    Insertion(false);
    M().Tick(1);
    program(1000, 23, 12);
    Control(0x02);
    M().Tick(10);
    EXPECT_EQ(blocks(), 0u) << "the insertion off";
}

// A cut ends the block under way: once the cable is plugged again the
// errored blocks count from a block's start, the part-block before the cut
// never completing one.
TEST_F(UsbLoopErrors, TheErroredBlocksRestartOnAWholeBlockAfterTheCableIsPluggedAgain)
{
    // One error in 10 bits of the whole E1: every block errs, 204.8 blocks a tick.
    const double perTick = 2048000.0 / 10 / 1000;
    const auto blocks = [&] { return Value(receiveAddress(0, 0xD0C), 2); };
    LoopPdh(E1);
    for (uint8_t k = 0; k < 32; ++k)
        Cell(0xD65, k, true);
    Insertion(true);
    M().Tick(1);
    const uint32_t n = 1u << 16;
    Program(n, static_cast<uint32_t>(4294967296.0 - 9.0 * n), 23, 0);
    Control(0x02);
    M().Tick(1);
    const uint32_t beforeCut = blocks();
    ASSERT_EQ(beforeCut, static_cast<uint32_t>(std::floor(perTick))) << "a part-block left over";

    M().SetLoop(modeOf("off"));
    M().Tick(2);
    EXPECT_EQ(blocks(), beforeCut) << "nothing arrives while the cable is out";
    M().SetLoop(modeOf("on"));
    for (int ticks = 1; ticks <= 3; ++ticks) {
        M().Tick(1);
        EXPECT_EQ(blocks() - beforeCut, static_cast<uint32_t>(std::floor(ticks * perTick)))
            << ticks << " ticks after the cable is plugged again";
    }
}

// The E1 frame's errors reach the counter of the error the E1 error select
// names, only while the generator drives the E1 frame of the E1 line that
// arrives (plain, in an E2 or in an E3: a source each); the E-bits only
// where both ends run the CRC-4 multiframe. The FAS counter counts errored
// FAS words (7 bits, 4000 a second), the CRC-4 counter errored blocks (4
// CRC bits, 1000 a second; G.704), the REI counter E-bits (1000 a second).
// The REI counter is a byte: it wraps, and the VF ABCD byte after it keeps.
TEST_F(UsbLoopErrors, InjectedE1FrameErrorsArriveAtTheirCounters)
{
    const uint16_t kFas = 0xC38, kCrc = 0xC36, kRei = 0xC3A;
    const struct {
        const char* what;
        uint8_t line;
        uint8_t source;
        uint8_t select;  // transmit 0xD64 bits 2-4
        bool crcSent;    // transmit 0xD64 bit 0
        bool crcTaken;   // receive 0xC31 bit 0
        const char* loop;
        uint16_t counter;  // the one the errors reach, 0 none
        uint32_t units;    // the generator's units of its blocks
        uint32_t blocks;   // a second
    } cases[] = {
        {"FAS", E1, 25, 5, true, true, "on", kFas, 7, 4000},
        {"CRC-4", E1, 25, 6, true, true, "on", kCrc, 4, 1000},
        {"E-bit", E1, 25, 7, true, true, "on", kRei, 1, 1000},
        {"no error selected", E1, 25, 3, true, true, "on", 0, 1, 0},
        {"FAS selected, the pattern's source", E1, 23, 5, true, true, "on", 0, 1, 0},
        {"FAS selected, E1 in E2", E1InE2, 25, 5, true, true, "on", 0, 1, 0},
        {"E-bit selected, the pattern's source", E1, 23, 7, true, true, "on", 0, 1, 0},
        {"E-bit selected, CRC-4 not sent", E1, 25, 7, false, true, "on", 0, 1, 0},
        {"E-bit selected, CRC-4 not taken", E1, 25, 7, true, false, "on", 0, 1, 0},
        {"E-bit selected, E1 in E2", E1InE2, 25, 7, true, true, "on", 0, 1, 0},
        {"E-bit selected, no cable", E1, 25, 7, true, true, "off", 0, 1, 0},
        {"FAS, E1 in E2", E1InE2, 26, 5, true, true, "on", kFas, 7, 4000},
        {"CRC-4, E1 in E2", E1InE2, 26, 6, true, true, "on", kCrc, 4, 1000},
        {"E-bit, E1 in E3", E1InE3, 27, 7, true, true, "on", kRei, 1, 1000},
        {"FAS, E1 in E3", E1InE3, 27, 5, true, true, "on", kFas, 7, 4000},
        {"FAS selected, E1 in E3, the E1-in-E2 source", E1InE3, 26, 5, true, true, "on", 0, 1, 0},
        {"FAS selected, E1, the E1-in-E2 source", E1, 26, 5, true, true, "on", 0, 1, 0},
        {"E-bit selected, E1 in E2, CRC-4 not taken", E1InE2, 26, 7, true, false, "on", 0, 1, 0},
    };
    const std::vector<SCounter> counters = {{kFas, 2}, {kCrc, 2}, {kRei, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        SendPdh(0, c.line);
        TakePdh(0, c.line);
        Write(transmitAddress(0, 0xD64), static_cast<uint8_t>((c.crcSent ? 0x01 : 0) | c.select << 2));
        Write(receiveAddress(0, 0xC31), c.crcTaken ? 0x01 : 0x00);
        M().Tick(1);
        const uint32_t abcd = Value(receiveAddress(0, 0xC3B), 1);
        BurstsAndARate(c.source, counters, c.counter, c.units * c.blocks, c.units);
        EXPECT_EQ(Value(receiveAddress(0, 0xC3B), 1), abcd) << "the VF ABCD byte";
        EXPECT_EQ(BitErrors(), 0u);
    }
}

// Line-code errors: the second generator's, while its source is the line
// and the code-error enable (transmit 0x060 bit 1) is on, reach the
// code-error counter of the input the line comes in on, at the line's rate:
// a plain E1 or DS1 the PDH input's (receive 0x01A), the 8 and 34 Mbit/s
// and DS3 lines, whatever they carry, the 34 Mbit/s input's (0x02A).
TEST_F(UsbLoopErrors, InjectedCodeErrorsArriveAsTheLineCodeErrors)
{
    constexpr uint16_t kPdhInput = 0x01A, k34mInput = 0x02A, kNowhere = 0;
    const struct {
        const char* what;
        uint8_t sent, taken;
        uint16_t generator;
        uint8_t source;
        bool enable;
        uint16_t counter;  // where they arrive
        uint32_t symbols;  // thousands a second
    } cases[] = {
        {"E1", E1, E1, 0x140, 0, true, kPdhInput, 2048},
        {"DS1", Ds1, Ds1, 0x140, 0, true, kPdhInput, 1544},
        {"E2", E2, E2, 0x140, 0, true, k34mInput, 8448},
        {"E1 in E2: the 8 Mbit/s line", E1InE2, E1InE2, 0x140, 0, true, k34mInput, 8448},
        {"E3", E3, E3, 0x140, 0, true, k34mInput, 34368},
        {"E2 in E3 sent, E3 taken: the 34 Mbit/s line", E2InE3, E3, 0x140, 0, true, k34mInput, 34368},
        {"DS3", Ds3, Ds3, 0x140, 0, true, k34mInput, 44736},
        {"DS1 in DS3: the DS3 line", Ds1InDs3, Ds1InDs3, 0x140, 0, true, k34mInput, 44736},
        {"the enable off", E1, E1, 0x140, 0, false, kNowhere, 0},
        {"the enable off, E3", E3, E3, 0x140, 0, false, kNowhere, 0},
        {"the first generator", E1, E1, 0x110, 0, true, kNowhere, 0},
        {"the first generator, DS1", Ds1, Ds1, 0x110, 0, true, kNowhere, 0},
        {"the pattern's source", E1, E1, 0x140, 23, true, kNowhere, 0},
        {"the pattern's source, DS3", Ds3, Ds3, 0x140, 34, true, kNowhere, 0},
        {"E1 sent, DS1 taken", E1, Ds1, 0x140, 0, true, kNowhere, 0},
        {"DS1 sent, E1 taken", Ds1, E1, 0x140, 0, true, kNowhere, 0},
        {"E3 sent, DS3 taken", E3, Ds3, 0x140, 0, true, kNowhere, 0},
        {"E4: no code-error counter", E4, E4, 0x140, 0, true, kNowhere, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, c.sent);
        TakePdh(0, c.taken);
        Write(transmitAddress(0, 0x060), c.enable ? 0x03 : 0x01);
        Program(0x00200000, 0x83200000, c.source, 12, c.generator);
        Control(0x01, c.generator);
        M().Tick(1);
        const auto count = [&](uint16_t counter) { return Value(receiveAddress(0, counter), 2); };
        const auto expect = [&](uint32_t arriving) {
            for (const uint16_t counter : {kPdhInput, k34mInput})
                EXPECT_EQ(count(counter), counter == c.counter ? arriving : 0u) << "counter 0x" << std::hex << counter;
        };
        expect(12);  // a burst of 12
        // One error in 1000 code symbols for a second.
        Control(0x02, c.generator);
        M().Tick(10);
        if (c.counter != kNowhere) {
            EXPECT_NEAR(static_cast<double>(count(c.counter)), 12 + c.symbols, 1.0);
        }
        expect(c.counter != kNowhere ? count(c.counter) : 0u);  // none at the other input
        Control(0x00, c.generator);
        const uint32_t stopped = c.counter != kNowhere ? count(c.counter) : 0u;
        M().Tick(5);
        expect(stopped);  // the rate switched off
        EXPECT_EQ(BitErrors(), 0u) << "not the pattern's";
    }
}

// The byte-wide pattern's errors reach the byte analyser's counter (receive
// 0xB01) only while the generator drives the pattern of a line that carries
// it and the byte generator's insertion (transmit 0xC00 bit 5) is on; a rate
// errs one in so many units of the pattern's bits: its bytes (the unit
// factor 1/8), 16-bit words at 2.4 Gbit/s (1/16) and 0.115 a bit in a VC-11.
// The containers' payload capacities are G.707's (C-4 260 x 9 bytes, C-3 84
// x 9, C-12 34, C-11 25, each 8000 times a second; C-4-Xc X x 260 x 9).
TEST_F(UsbLoopErrors, InjectedBytePatternErrorsArriveOverEveryContainerThatCarriesThem)
{
    constexpr double kFrames = 8000, kByte = 8;
    const double c4 = 260 * 9 * kByte * kFrames, c3 = 84 * 9 * kByte * kFrames, c12 = 34 * kByte * kFrames,
                 c11 = 25 * kByte * kFrames;
    constexpr uint8_t kNone = 0;
    const struct {
        const char* what;
        uint8_t sent, taken;  // an SDH or OTU-1 line, or none
        uint8_t pdh;          // the PDH mode of both ends
        uint8_t source;
        uint8_t insertion;  // transmit 0xC00
        uint8_t e4;         // transmit 0xDC0: bit 0 unframed
        const char* loop;
        double units;  // a second
    } cases[] = {
        {"a bulk VC-4", Stm1o, Stm1o, kNone, 10, 0x20, 0, "on", c4 / 8},
        {"a bulk VC-3", Stm1o, Stm1o, kNone, 12, 0x20, 0, "on", c3 / 8},
        {"a bulk VC-12", Stm1o, Stm1o, kNone, 14, 0x20, 0, "on", c12 / 8},
        {"a bulk VC-11", Stm1o, Stm1o, kNone, 16, 0x20, 0, "on", c11 * 0.115},
        {"a bulk VC-4-4c", Stm4, Stm4, kNone, 17, 0x20, 0, "on", 4 * c4 / 8},
        {"a bulk VC-4-16c", Stm16, Stm16, kNone, 18, 0x20, 0, "on", 16 * c4 / 16},
        {"a bulk VC-4 over STM-0", Stm0e, Stm0e, kNone, 10, 0x20, 0, "on", c4 / 8},
        {"140 Mbit/s framed", kNone, kNone, E4, 43, 0x20, 0x00, "on", 139264000.0 * 2912 / 2928 / 8},
        {"140 Mbit/s unframed", kNone, kNone, E4, 43, 0x20, 0x01, "on", 139264000.0 / 8},
        {"140 Mbit/s in a VC-4", Stm1o, Stm1o, E4, 43, 0x20, 0x00, "on", 139264000.0 * 2912 / 2928 / 8},
        {"a VC-4, the insertion off", Stm1o, Stm1o, kNone, 10, 0x00, 0, "on", 0},
        {"a VC-4, the other bits are no insertion", Stm1o, Stm1o, kNone, 10, 0x5F, 0, "on", 0},
        {"a VC-4, no cable", Stm1o, Stm1o, kNone, 10, 0x20, 0, "off", 0},
        {"a VC-4 sent, STM-4 taken", Stm1o, Stm4, kNone, 10, 0x20, 0, "on", 0},
        {"the VC-4's source over OTU-1", Otu1, Otu1, kNone, 10, 0x20, 0, "on", 0},
        {"the VC-4's B3 source", Stm1o, Stm1o, kNone, 9, 0x20, 0, "on", 0},
        {"the E1 pattern's source", Stm1o, Stm1o, E1, 23, 0x20, 0, "on", 0},
        {"140 Mbit/s sent, E3 taken", kNone, kNone, E4, 43, 0x20, 0, "off", 0},
    };
    const auto byteErrors = [&] { return Value(receiveAddress(0, 0xB01), 4); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        if (c.pdh != kNone) {
            SendPdh(0, c.pdh);
            TakePdh(0, c.pdh);
        }
        if (c.sent != kNone) {
            Send(0, c.sent);
            Take(0, c.taken);
        }
        Write(transmitAddress(0, 0xDC0), c.e4);
        Write(transmitAddress(0, 0xC00), c.insertion);
        M().Tick(1);
        const bool arrives = c.units != 0;
        // A counted burst of 12.
        Program(0x00200000, 0x83200000, c.source, 12);
        Control(0x01);
        M().Tick(1);
        EXPECT_EQ(byteErrors(), arrives ? 12u : 0u);
        // One error in 1000 units (N 0x00200000, D 0x83200000) for a second.
        Control(0x02);
        M().Tick(10);
        EXPECT_NEAR(static_cast<double>(byteErrors()), arrives ? 12 + c.units / 1000 : 0, 1.0);
        Control(0x00);
        const uint32_t stopped = byteErrors();
        M().Tick(5);
        EXPECT_EQ(byteErrors(), stopped) << "the rate switched off";
        EXPECT_EQ(BitErrors(), 0u) << "not the bit analyser's";
    }
}

// Errors closer together than a block's units fail its check once: at one
// in two CRC-4 bits every CRC-4 block of the 1000 a second is errored once
// (G.704: 4 bits a block), at one in two FAS bits every FAS word of the 4000
// (7 bits a word), at every P bit every DS3 M-frame (2 P bits of each
// 4760-bit frame at 44736 kbit/s); errors a block or more apart each err one.
TEST_F(UsbLoopErrors, ErrorsCloserThanABlockErrThatBlockOnce)
{
    constexpr uint16_t kCrc = 0xC36, kFas = 0xC38, kP = 0xD44, kFebe = 0xD48;
    const double mFrames = 44736000.0 / 4760;
    // N and D for a spacing of one, two and eight units.
    constexpr uint32_t kEvery[] = {0x80000000, 0xFFFFFFFF}, kSecond[] = {0x80000000, 0x80000000},
                       kEighth[] = {0x10000000, 0x90000000};
    const struct {
        const char* what;
        uint8_t line;
        uint16_t insertAt;
        uint8_t insert;
        uint8_t source;
        const uint32_t* nd;
        uint16_t counter;
        double perSecond;
    } cases[] = {
        {"CRC-4, one in two bits", E1, 0xD64, 0x19, 25, kSecond, kCrc, 1000},
        {"CRC-4, one in eight bits", E1, 0xD64, 0x19, 25, kEighth, kCrc, 4000.0 / 8},
        {"FAS, one in two bits", E1, 0xD64, 0x15, 25, kSecond, kFas, 4000},
        {"FAS, one in eight bits", E1, 0xD64, 0x15, 25, kEighth, kFas, 7 * 4000.0 / 8},
        {"P-parity, every P bit", Ds3, 0xDB0, 0x01, 35, kEvery, kP, mFrames},
        {"P-parity, one in two", Ds3, 0xDB0, 0x01, 35, kSecond, kP, mFrames},
        {"FEBE, one in two", Ds3, 0xDB0, 0x08, 35, kSecond, kFebe, mFrames},
        {"FEBE, one in eight", Ds3, 0xDB0, 0x08, 35, kEighth, kFebe, 3 * mFrames / 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf("on"));
        SendPdh(0, c.line);
        TakePdh(0, c.line);
        Write(receiveAddress(0, 0xC31), 0x01);   // CRC-4 taken
        Write(transmitAddress(0, 0xDB1), 0x01);  // C-bit framing sent
        Write(receiveAddress(0, 0xD40), 0x01);   // and taken
        Write(transmitAddress(0, c.insertAt), c.insert);
        Program(c.nd[0], c.nd[1], c.source, 0);
        Control(0x02);
        M().Tick(10);
        // Within the fraction carried and the frame rate taken to whole frames.
        EXPECT_NEAR(static_cast<double>(Value(receiveAddress(0, c.counter), 2)), c.perSecond, 2.0);
    }
}

// Bursts started while the cable is unplugged never arrive.
TEST_F(UsbLoopErrors, BurstsBeforeTheCableIsPluggedAreNotCounted)
{
    SendPdh(0, E1);
    TakePdh(0, E1);
    Insertion(true);
    Program(0x80000000, 0xFFFFFFFF, 23, 100);
    Control(0x01);
    M().Tick(1);
    Control(0x00);
    M().SetLoop(modeOf("on"));
    M().Tick(2);
    EXPECT_EQ(BitErrors(), 0u);
    Control(0x01);
    M().Tick(1);
    EXPECT_EQ(BitErrors(), 100u);
}

// A high-order path's error registers: the transmitter's B3 and REI enables,
// its multi-error enable and mask, and the receiver's four counters.
struct SPathErrors {
    uint16_t enableAt;
    uint8_t b3, rei;
    uint16_t multiAt;
    uint8_t multi;
    uint16_t maskAt;
    uint16_t b3Errors, b3Blocks, reiErrors, reiBlocks;
};
constexpr SPathErrors kVc4{0x70B, 0x01, 0x02, 0x70B, 0x04, 0x70E, 0x650, 0x658, 0x654, 0x65A};
constexpr SPathErrors kVc3{0x909, 0x10, 0x20, 0x90A, 0x01, 0x90B, 0x852, 0x860, 0x856, 0x862};

// B3 and REI errors: the first generator's, while its source is the path
// and the kind's enable is on, reach the path receiver's errored blocks and
// errors: as many B3 errors a block as the multi-error mask has bits, as
// many REI errors as it reads, while the multi-error enable is on, else one.
// The other kind's counters and the other path's stay as they were.
TEST_F(UsbLoopErrors, InjectedB3ErrorsArriveAtTheHighOrderPathCounters)
{
    const struct {
        const char* what;
        const SPathErrors* path;
        uint8_t sent, taken;
        const char* loop;
        uint8_t source;
        uint8_t enables;  // the path's enable register
        bool multi;       // its multi-error enable
        uint8_t mask;
        uint32_t b3PerBlock, reiPerBlock;  // 0: no block errs
    } cases[] = {
        {"one error a block", &kVc4, Stm1o, Stm1o, "on", 9, 0x01, false, 0x07, 1, 0},
        {"a mask of 3 bits", &kVc4, Stm1o, Stm1o, "on", 9, 0x01, true, 0x07, 3, 0},
        {"a full mask", &kVc4, Stm1e, Stm1e, "on", 9, 0x01, true, 0xFF, 8, 0},
        {"the multi-error enable on, an empty mask: no block errs", &kVc4, Stm1o, Stm1o, "on", 9, 0x01, true, 0x00, 0,
         0},
        {"over STM-16", &kVc4, Stm16, Stm16, "on", 9, 0x01, false, 0x00, 1, 0},
        {"the B3 enable off", &kVc4, Stm1o, Stm1o, "on", 9, 0x00, true, 0x07, 0, 0},
        {"HP-REI, one error a block", &kVc4, Stm1o, Stm1o, "on", 9, 0x02, false, 0x05, 0, 1},
        {"HP-REI counts the mask's number, not its bits", &kVc4, Stm1o, Stm1o, "on", 9, 0x02, true, 0x05, 0, 5},
        {"HP-REI, a count of 0: no block errs", &kVc4, Stm1o, Stm1o, "on", 9, 0x02, true, 0x00, 0, 0},
        {"B3 and HP-REI both on", &kVc4, Stm4, Stm4, "on", 9, 0x03, true, 0x03, 2, 3},
        {"the VC-3's source", &kVc4, Stm1o, Stm1o, "on", 11, 0x03, false, 0x07, 0, 0},
        {"no cable", &kVc4, Stm1o, Stm1o, "off", 9, 0x03, false, 0x07, 0, 0},
        {"STM-1 sent, STM-4 taken", &kVc4, Stm1o, Stm4, "on", 9, 0x03, false, 0x07, 0, 0},
        {"VC-3 B3, one error a block", &kVc3, Stm0e, Stm0e, "on", 11, 0x10, false, 0x07, 1, 0},
        {"VC-3 B3, a mask of 3 bits", &kVc3, Stm0e, Stm0e, "on", 11, 0x10, true, 0x07, 3, 0},
        {"VC-3 B3, the mode's bit 0 is not the multi-error enable", &kVc3, Stm0e, Stm0e, "on", 11, 0x11, false, 0x07, 1,
         0},
        {"VC-3 REI counts the mask's number", &kVc3, Stm1o, Stm1o, "on", 11, 0x20, true, 0x05, 0, 5},
        {"VC-3 B3 and REI both on", &kVc3, Stm1e, Stm1e, "on", 11, 0x30, true, 0x03, 2, 3},
        {"VC-3, the VC-4's source", &kVc3, Stm1o, Stm1o, "on", 9, 0x30, false, 0x07, 0, 0},
        {"VC-3, the enables off", &kVc3, Stm1o, Stm1o, "on", 11, 0x00, true, 0x07, 0, 0},
        {"VC-3, no cable", &kVc3, Stm0e, Stm0e, "off", 11, 0x30, false, 0x07, 0, 0},
    };
    const auto counter = [&](uint16_t offset) { return Value(receiveAddress(0, offset), 2); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPathErrors& p = *c.path;
        const SPathErrors& other = c.path == &kVc4 ? kVc3 : kVc4;
        Fresh();
        M().SetLoop(modeOf(c.loop));
        Send(0, c.sent);
        Take(0, c.taken);
        Write(transmitAddress(0, p.maskAt), c.mask);
        const uint8_t multi = c.multi ? p.multi : 0;
        if (p.multiAt == p.enableAt) {
            Write(transmitAddress(0, p.enableAt), static_cast<uint8_t>(c.enables | multi));
        } else {
            Write(transmitAddress(0, p.multiAt), multi);
            Write(transmitAddress(0, p.enableAt), c.enables);
        }
        M().Tick(1);
        // A counted burst of 12.
        Program(0x00200000, 0x83200000, c.source, 12);
        Control(0x01);
        M().Tick(1);
        const uint32_t b3Blocks = c.b3PerBlock != 0 ? 12 : 0, reiBlocks = c.reiPerBlock != 0 ? 12 : 0;
        EXPECT_EQ(counter(p.b3Blocks), b3Blocks) << "B3 errored blocks";
        EXPECT_EQ(counter(p.b3Errors), b3Blocks * c.b3PerBlock) << "B3 errors";
        EXPECT_EQ(counter(p.reiBlocks), reiBlocks) << "REI errored blocks";
        EXPECT_EQ(counter(p.reiErrors), reiBlocks * c.reiPerBlock) << "REI errors";
        // One block in 1000 of the 8000 frames a second, for a second.
        Control(0x02);
        M().Tick(10);
        const uint32_t rated = c.b3PerBlock != 0 ? counter(p.b3Blocks) : counter(p.reiBlocks);
        const bool arrives = c.b3PerBlock != 0 || c.reiPerBlock != 0;
        EXPECT_NEAR(static_cast<double>(rated), arrives ? 12 + 8 : 0, 1.0);
        EXPECT_EQ(counter(p.b3Errors), c.b3PerBlock != 0 ? rated * c.b3PerBlock : 0);
        EXPECT_EQ(counter(p.reiErrors), c.reiPerBlock != 0 ? rated * c.reiPerBlock : 0);
        Control(0x00);
        M().Tick(5);
        EXPECT_EQ(c.b3PerBlock != 0 ? counter(p.b3Blocks) : counter(p.reiBlocks), rated) << "the rate switched off";
        for (const uint16_t at : {other.b3Errors, other.b3Blocks, other.reiErrors, other.reiBlocks})
            EXPECT_EQ(counter(at), 0u) << "the other path's counter at " << at;
        EXPECT_EQ(BitErrors(), 0u) << "not the pattern's";
    }
}

// The STM-1 section's B1, B2 and MS-REI errors likewise: their enables
// share one register, the multi-error enable lies in the framer's register
// below it, and one mask serves all three.
TEST_F(UsbLoopErrors, InjectedSectionErrorsArriveAtTheirCounters)
{
    struct SKind {
        uint8_t enable;
        uint16_t errors, blocks;
    };
    constexpr SKind kB1{0x01, 0x407, 0x40D}, kB2{0x02, 0x409, 0x40F}, kMsRei{0x20, 0x40B, 0x411};
    const SKind* const kinds[] = {&kB1, &kB2, &kMsRei};
    const struct {
        const char* what;
        uint8_t sent, taken;
        const char* loop;
        uint8_t source;
        uint8_t enables;  // transmit 0x204
        bool multi;       // 0x200 bit 1
        uint8_t mask;
        uint32_t b1PerBlock, b2PerBlock, reiPerBlock;  // 0: no block errs
    } cases[] = {
        {"B1, one error a block", Stm1o, Stm1o, "on", 1, 0x01, false, 0x07, 1, 0, 0},
        {"B1, a mask of 3 bits", Stm1e, Stm1e, "on", 1, 0x01, true, 0x07, 3, 0, 0},
        {"B1, an empty mask: no block errs", Stm1o, Stm1o, "on", 1, 0x01, true, 0x00, 0, 0, 0},
        {"B2, a full mask", Stm1o, Stm1o, "on", 1, 0x02, true, 0xFF, 0, 8, 0},
        {"MS-REI counts the mask's number, not its bits", Stm1o, Stm1o, "on", 1, 0x20, true, 0x05, 0, 0, 5},
        {"MS-REI, one error a block", Stm1e, Stm1e, "on", 1, 0x20, false, 0x05, 0, 0, 1},
        {"all three on", Stm1o, Stm1o, "on", 1, 0x23, true, 0x03, 2, 2, 3},
        {"the enables off", Stm1o, Stm1o, "on", 1, 0x00, true, 0x07, 0, 0, 0},
        {"MS-AIS and the FAS error are no section errors", Stm1o, Stm1o, "on", 1, 0x0C, false, 0x07, 0, 0, 0},
        {"the VC-4's source", Stm1o, Stm1o, "on", 9, 0x23, false, 0x07, 0, 0, 0},
        {"no cable", Stm1o, Stm1o, "off", 1, 0x23, false, 0x07, 0, 0, 0},
        {"STM-1 sent, STM-4 taken", Stm1o, Stm4, "on", 1, 0x23, false, 0x07, 0, 0, 0},
        {"STM-4 sent and taken", Stm4, Stm4, "on", 1, 0x23, false, 0x07, 0, 0, 0},
    };
    const auto counter = [&](uint16_t offset) { return Value(receiveAddress(0, offset), 2); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        Send(0, c.sent);
        Take(0, c.taken);
        Write(transmitAddress(0, 0x209), c.mask);
        Write(transmitAddress(0, 0x200), c.multi ? 0x02 : 0x00);
        Write(transmitAddress(0, 0x204), c.enables);
        M().Tick(1);
        const uint32_t perBlock[] = {c.b1PerBlock, c.b2PerBlock, c.reiPerBlock};
        // A counted burst of 12.
        Program(0x00200000, 0x83200000, c.source, 12);
        Control(0x01);
        M().Tick(1);
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t blocks = perBlock[k] != 0 ? 12 : 0;
            EXPECT_EQ(counter(kinds[k]->blocks), blocks) << "errored blocks of kind " << k;
            EXPECT_EQ(counter(kinds[k]->errors), blocks * perBlock[k]) << "errors of kind " << k;
        }
        // One block in 1000 of the 8000 frames a second, for a second.
        Control(0x02);
        M().Tick(10);
        uint32_t rated[3] = {};
        for (size_t k = 0; k < 3; ++k) {
            rated[k] = counter(kinds[k]->blocks);
            EXPECT_NEAR(static_cast<double>(rated[k]), perBlock[k] != 0 ? 12 + 8 : 0, 1.0) << "kind " << k;
            EXPECT_EQ(counter(kinds[k]->errors), rated[k] * perBlock[k]) << "kind " << k;
        }
        Control(0x00);
        M().Tick(5);
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(counter(kinds[k]->blocks), rated[k]) << "the rate switched off, kind " << k;
        for (const uint16_t at : {kVc4.b3Errors, kVc4.b3Blocks, kVc4.reiErrors, kVc4.reiBlocks})
            EXPECT_EQ(counter(at), 0u) << "the path's counter at " << at;
        EXPECT_EQ(BitErrors(), 0u) << "not the pattern's";
    }
}

struct SLowOrderErrors {
    uint16_t enableAt;
    uint16_t bipErrors, bipBlocks, reiErrors;
};
constexpr SLowOrderErrors kVc12{0xA09, 0x94C, 0x954, 0x952};
constexpr SLowOrderErrors kVc11{0xB09, 0xA4C, 0xA54, 0xA52};

// LP-BIP and LP-REI errors: the first generator's, while its source is the
// low-order path and the kind's enable is on, reach that path receiver's
// counters one error a block; the other kind's and the other path's stay.
TEST_F(UsbLoopErrors, InjectedLowOrderPathErrorsArriveAtTheirCounters)
{
    const struct {
        const char* what;
        const SLowOrderErrors* path;
        uint8_t sent, taken;
        const char* loop;
        uint8_t source;
        uint8_t enables;  // bit 4 LP-BIP, bit 5 LP-REI
        bool bip, rei;    // what arrives
    } cases[] = {
        {"VC-12 LP-BIP", &kVc12, Stm1o, Stm1o, "on", 13, 0x10, true, false},
        {"VC-12 LP-REI", &kVc12, Stm1e, Stm1e, "on", 13, 0x20, false, true},
        {"VC-12 both, over STM-4", &kVc12, Stm4, Stm4, "on", 13, 0x30, true, true},
        {"VC-12, the alarm bits are not enables", &kVc12, Stm1o, Stm1o, "on", 13, 0x0F, false, false},
        {"VC-12, the enables off", &kVc12, Stm1o, Stm1o, "on", 13, 0x00, false, false},
        {"VC-12, the VC-11's source", &kVc12, Stm1o, Stm1o, "on", 15, 0x30, false, false},
        {"VC-12, the VC-3's source", &kVc12, Stm1o, Stm1o, "on", 11, 0x30, false, false},
        {"VC-12, no cable", &kVc12, Stm1o, Stm1o, "off", 13, 0x30, false, false},
        {"VC-12, STM-1 sent, STM-16 taken", &kVc12, Stm1o, Stm16, "on", 13, 0x30, false, false},
        {"VC-11 LP-BIP", &kVc11, Stm1o, Stm1o, "on", 15, 0x10, true, false},
        {"VC-11 LP-REI", &kVc11, Stm0e, Stm0e, "on", 15, 0x20, false, true},
        {"VC-11, the VC-12's source", &kVc11, Stm1o, Stm1o, "on", 13, 0x30, false, false},
        {"VC-11, no cable", &kVc11, Stm1o, Stm1o, "off", 15, 0x30, false, false},
    };
    const auto counter = [&](uint16_t offset) { return Value(receiveAddress(0, offset), 2); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SLowOrderErrors& p = *c.path;
        const SLowOrderErrors& other = c.path == &kVc12 ? kVc11 : kVc12;
        Fresh();
        M().SetLoop(modeOf(c.loop));
        Send(0, c.sent);
        Take(0, c.taken);
        Write(transmitAddress(0, p.enableAt), c.enables);
        M().Tick(1);
        // A counted burst of 12.
        Program(0x00200000, 0x83200000, c.source, 12);
        Control(0x01);
        M().Tick(1);
        EXPECT_EQ(counter(p.bipErrors), c.bip ? 12u : 0u) << "LP-BIP errors";
        EXPECT_EQ(counter(p.bipBlocks), c.bip ? 12u : 0u) << "LP-BIP errored blocks";
        EXPECT_EQ(counter(p.reiErrors), c.rei ? 12u : 0u) << "LP-REI errors";
        // One block in 1000 of the 2000 multiframes a second, for five seconds.
        Control(0x02);
        M().Tick(50);
        const uint32_t rated = c.bip ? counter(p.bipBlocks) : counter(p.reiErrors);
        EXPECT_NEAR(static_cast<double>(rated), c.bip || c.rei ? 12 + 10 : 0, 1.0);
        EXPECT_EQ(counter(p.bipErrors), c.bip ? rated : 0u);
        EXPECT_EQ(counter(p.reiErrors), c.rei ? rated : 0u);
        Control(0x00);
        M().Tick(5);
        EXPECT_EQ(c.bip ? counter(p.bipBlocks) : counter(p.reiErrors), rated) << "the rate switched off";
        for (const uint16_t at : {other.bipErrors, other.bipBlocks, other.reiErrors})
            EXPECT_EQ(counter(at), 0u) << "the other path's counter at " << at;
        for (const uint16_t at : {kVc3.b3Errors, kVc3.reiErrors, kVc4.b3Errors, kVc4.reiErrors})
            EXPECT_EQ(counter(at), 0u) << "a high-order counter at " << at;
        EXPECT_EQ(BitErrors(), 0u) << "not the pattern's";
    }
}

// One section error kind of one rate: its source, its enable, its
// multi-error enable and mask (none for FAS), and its receive counters
// (errored blocks none for FAS).
struct SSectionKind {
    uint8_t source;
    uint16_t enableAt;
    uint8_t enable;
    uint16_t multiAt;
    uint8_t multi;
    uint16_t maskAt;
    int maskBytes;
    uint16_t errors;
    int errorBytes;
    uint16_t blocks;
};
// B1, B2, MS-REI and FAS of a rate. STM-0 has B1 and B2 of its own; its
// MS-REI and FAS are the STM-1's.
struct SSectionRate {
    SSectionKind kinds[4];
};
constexpr SSectionRate kStm0Section{{{0, 0x130, 0x04, 0x130, 0x02, 0x131, 1, 0x171, 2, 0x173},
                                     {0, 0x130, 0x08, 0x130, 0x02, 0x131, 1, 0x175, 2, 0x177},
                                     {1, 0x204, 0x20, 0x200, 0x02, 0x209, 4, 0x40B, 2, 0x411},
                                     {1, 0x204, 0x04, 0, 0, 0, 0, 0x405, 2, 0}}};
constexpr SSectionRate kStm1Section{{{1, 0x204, 0x01, 0x200, 0x02, 0x209, 4, 0x407, 2, 0x40D},
                                     {1, 0x204, 0x02, 0x200, 0x02, 0x209, 4, 0x409, 2, 0x40F},
                                     {1, 0x204, 0x20, 0x200, 0x02, 0x209, 4, 0x40B, 2, 0x411},
                                     {1, 0x204, 0x04, 0, 0, 0, 0, 0x405, 2, 0}}};
constexpr SSectionRate kStm4Section{{{3, 0x304, 0x01, 0x300, 0x08, 0x30A, 4, 0x307, 2, 0x30D},
                                     {3, 0x304, 0x02, 0x300, 0x08, 0x30A, 4, 0x309, 2, 0x30F},
                                     {3, 0x304, 0x20, 0x300, 0x08, 0x30A, 4, 0x30B, 2, 0x311},
                                     {3, 0x304, 0x04, 0, 0, 0, 0, 0x305, 2, 0}}};
constexpr SSectionRate kStm16Section{{{5, 0x406, 0x01, 0x400, 0x08, 0x40C, 4, 0x20A, 2, 0x212},
                                      {5, 0x406, 0x02, 0x400, 0x08, 0x40C, 4, 0x20C, 3, 0x214},
                                      {5, 0x406, 0x20, 0x400, 0x08, 0x40C, 4, 0x20F, 3, 0x216},
                                      {5, 0x406, 0x04, 0, 0, 0, 0, 0x207, 3, 0}}};

// The section errors of the other rates, and every rate's FAS errors: each
// reaches its rate's counters only over that rate's framed line from that
// rate's source. A B2 mask bit errs that bit of every STM-1 of the frame;
// an MS-REI block carries the mask's count; a FAS error is one bit. Every
// other section counter of every rate stays at 0.
TEST_F(UsbLoopErrors, InjectedSectionErrorsOfEachRateArriveAtThatRatesCounters)
{
    enum : uint8_t { B1 = 1, B2 = 2, Rei = 4, Fas = 8 };
    const struct {
        const char* what;
        const SSectionRate* rate;
        uint8_t sent, taken;
        const char* loop;
        uint8_t source;
        uint8_t kinds;  // whose enables are on
        bool multi;
        uint32_t mask;
        uint16_t burst;
        uint32_t perBlock[4];  // B1, B2, MS-REI, FAS; 0: none arrive
    } cases[] = {
        {"STM-0 B1, one error a block", &kStm0Section, Stm0e, Stm0e, "on", 0, B1, false, 0x07, 12, {1, 0, 0, 0}},
        {"STM-0 B1, a mask of 3 bits", &kStm0Section, Stm0e, Stm0e, "on", 0, B1, true, 0x07, 12, {3, 0, 0, 0}},
        {"STM-0 B2, a full mask", &kStm0Section, Stm0e, Stm0e, "on", 0, B2, true, 0xFF, 12, {0, 8, 0, 0}},
        {"STM-0 B1 and B2, an empty mask: no block errs",
         &kStm0Section,
         Stm0e,
         Stm0e,
         "on",
         0,
         B1 | B2,
         true,
         0x00,
         12,
         {0, 0, 0, 0}},
        {"STM-0 B1 and B2 not from the STM-1's source",
         &kStm0Section,
         Stm0e,
         Stm0e,
         "on",
         1,
         B1 | B2,
         false,
         0x07,
         12,
         {0, 0, 0, 0}},
        {"STM-0 MS-REI through the STM-1's mask",
         &kStm0Section,
         Stm0e,
         Stm0e,
         "on",
         1,
         Rei,
         true,
         0x05,
         12,
         {0, 0, 5, 0}},
        {"STM-0 MS-REI not from the STM-0 B1 source",
         &kStm0Section,
         Stm0e,
         Stm0e,
         "on",
         0,
         Rei,
         false,
         0x05,
         12,
         {0, 0, 0, 0}},
        {"STM-0 FAS", &kStm0Section, Stm0e, Stm0e, "on", 1, Fas, false, 0, 12, {0, 0, 0, 1}},
        {"STM-0 sent, STM-1 taken", &kStm0Section, Stm0e, Stm1e, "on", 0, B1 | B2, false, 0x07, 12, {0, 0, 0, 0}},
        {"STM-1 FAS", &kStm1Section, Stm1o, Stm1o, "on", 1, Fas, false, 0, 250, {0, 0, 0, 1}},
        {"STM-1 FAS, no cable", &kStm1Section, Stm1o, Stm1o, "off", 1, Fas, false, 0, 12, {0, 0, 0, 0}},
        {"STM-1 B2, a mask of 20 bits", &kStm1Section, Stm1e, Stm1e, "on", 1, B2, true, 0xFFFFF, 12, {0, 20, 0, 0}},
        {"STM-4 B1, a mask of 3 bits", &kStm4Section, Stm4, Stm4, "on", 3, B1, true, 0x07, 12, {3, 0, 0, 0}},
        {"STM-4 B2: a mask bit errs all four STM-1s",
         &kStm4Section,
         Stm4,
         Stm4,
         "on",
         3,
         B2,
         true,
         0x07,
         12,
         {0, 12, 0, 0}},
        {"STM-4 B2, a mask of 20 bits", &kStm4Section, Stm4, Stm4, "on", 3, B2, true, 0xFFFFF, 12, {0, 80, 0, 0}},
        {"STM-4 MS-REI counts the mask's number", &kStm4Section, Stm4, Stm4, "on", 3, Rei, true, 77, 12, {0, 0, 77, 0}},
        {"STM-4, the multi-error enable off: one each",
         &kStm4Section,
         Stm4,
         Stm4,
         "on",
         3,
         B1 | B2 | Rei,
         false,
         0x07,
         12,
         {1, 1, 1, 0}},
        {"STM-4, an empty mask: no block errs",
         &kStm4Section,
         Stm4,
         Stm4,
         "on",
         3,
         B1 | B2 | Rei,
         true,
         0,
         12,
         {0, 0, 0, 0}},
        {"STM-4 FAS", &kStm4Section, Stm4, Stm4, "on", 3, Fas, false, 0, 12, {0, 0, 0, 1}},
        {"STM-4, the STM-1's source",
         &kStm4Section,
         Stm4,
         Stm4,
         "on",
         1,
         B1 | B2 | Rei | Fas,
         false,
         0,
         12,
         {0, 0, 0, 0}},
        {"STM-4 sent, STM-16 taken",
         &kStm4Section,
         Stm4,
         Stm16,
         "on",
         3,
         B1 | B2 | Rei | Fas,
         false,
         0,
         12,
         {0, 0, 0, 0}},
        {"STM-16 B1, a mask of 7 bits", &kStm16Section, Stm16, Stm16, "on", 5, B1, true, 0x7F, 12, {7, 0, 0, 0}},
        {"STM-16 B2, a mask of 20 bits in all sixteen STM-1s, past two bytes",
         &kStm16Section,
         Stm16,
         Stm16,
         "on",
         5,
         B2,
         true,
         0xFFFFF,
         250,
         {0, 320, 0, 0}},
        {"STM-16 MS-REI, a count of 154, past two bytes",
         &kStm16Section,
         Stm16,
         Stm16,
         "on",
         5,
         Rei,
         true,
         154,
         500,
         {0, 0, 154, 0}},
        {"STM-16, all four, the multi-error enable off",
         &kStm16Section,
         Stm16,
         Stm16,
         "on",
         5,
         B1 | B2 | Rei | Fas,
         false,
         0x07,
         12,
         {1, 1, 1, 1}},
        {"STM-16, the STM-4's source",
         &kStm16Section,
         Stm16,
         Stm16,
         "on",
         3,
         B1 | B2 | Rei | Fas,
         false,
         0x07,
         12,
         {0, 0, 0, 0}},
        {"STM-16, no cable",
         &kStm16Section,
         Stm16,
         Stm16,
         "off",
         5,
         B1 | B2 | Rei | Fas,
         false,
         0x07,
         12,
         {0, 0, 0, 0}},
    };
    const SSectionRate* const rates[] = {&kStm0Section, &kStm1Section, &kStm4Section, &kStm16Section};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        Send(0, c.sent);
        Take(0, c.taken);
        std::map<uint16_t, uint8_t> registers;
        for (size_t k = 0; k < 4; ++k) {
            const SSectionKind& kind = c.rate->kinds[k];
            if ((c.kinds >> k & 1) == 0)
                continue;
            registers[kind.enableAt] |= kind.enable;
            if (kind.maskBytes != 0) {
                Word(kind.maskAt, c.mask, kind.maskBytes);
                registers[kind.multiAt] |= c.multi ? kind.multi : 0;
            }
        }
        for (const auto& r : registers)
            Write(transmitAddress(0, r.first), r.second);
        M().Tick(1);
        // Every section counter of every rate against the blocks each kind errs.
        const auto expect = [&](uint32_t blocks, const char* after) {
            std::map<uint16_t, uint32_t> wanted;
            for (size_t k = 0; k < 4; ++k) {
                if (c.perBlock[k] == 0)
                    continue;
                wanted[c.rate->kinds[k].errors] = blocks * c.perBlock[k];
                if (c.rate->kinds[k].blocks != 0)
                    wanted[c.rate->kinds[k].blocks] = blocks;
            }
            for (const SSectionRate* rate : rates) {
                for (const SSectionKind& kind : rate->kinds) {
                    EXPECT_EQ(Value(receiveAddress(0, kind.errors), kind.errorBytes), wanted[kind.errors])
                        << std::hex << "errors at 0x" << kind.errors << " " << after;
                    if (kind.blocks != 0) {
                        EXPECT_EQ(Value(receiveAddress(0, kind.blocks), 2), wanted[kind.blocks])
                            << std::hex << "blocks at 0x" << kind.blocks << " " << after;
                    }
                }
            }
        };
        Program(0x00200000, 0x83200000, c.source, c.burst);
        Control(0x01);
        M().Tick(1);
        expect(c.burst, "after a counted burst");
        // One block in 1000 of the 8000 frames a second, for a second.
        Control(0x02);
        M().Tick(10);
        const SSectionKind* rated = nullptr;
        for (size_t k = 0; k < 4 && rated == nullptr; ++k)
            rated = c.perBlock[k] != 0 ? &c.rate->kinds[k] : nullptr;
        uint32_t blocks = c.burst;
        if (rated != nullptr) {
            const uint32_t perBlock = c.perBlock[rated - c.rate->kinds];
            const uint32_t errors = Value(receiveAddress(0, rated->errors), rated->errorBytes);
            EXPECT_EQ(errors % perBlock, 0u);
            blocks = errors / perBlock;
            EXPECT_NEAR(static_cast<double>(blocks), c.burst + 8, 1.0);
        }
        expect(blocks, "after a second at one in 1000");
        Control(0x00);
        M().Tick(5);
        expect(blocks, "with the rate switched off");
        EXPECT_EQ(BitErrors(), 0u) << "not the pattern's";
    }
}

// The pointer receivers' alarm bits (bit 0 AIS, bit 1 LOP): AU, TU-3,
// TU-12, TU-11.
constexpr uint16_t kPointerAlarms[] = {0x507, 0x700, 0x950, 0xA50};

class UsbLoopAlarms : public UsbLoopApsSensor {
protected:
    std::vector<uint8_t> PointerAlarms()
    {
        std::vector<uint8_t> bits;
        for (const uint16_t at : kPointerAlarms)
            bits.push_back(static_cast<uint8_t>(M().Read(receiveAddress(0, at)) & 0x03));
        return bits;
    }
};

// The AIS or LOP a transmitter inserts in a pointer shows at that pointer's
// receiver only, over a framed SDH line, and the APS sensor memory records
// it where the selected sensor is that AIS; the other bits of the alarm
// registers are no alarms, and it goes when switched off.
TEST_F(UsbLoopAlarms, InjectedPointerAlarmsArriveAtTheirStatusBits)
{
    using Bits = std::vector<uint8_t>;
    const struct {
        const char* what;
        uint8_t sent, taken;
        const char* loop;
        bool on;  // the laser or electrical output
        uint16_t at;
        uint8_t bits;
        uint8_t code;  // the sensor selected
        Bits alarms;   // at kPointerAlarms
        uint32_t defective;
        uint8_t structure;  // of both ends
    } cases[] = {
        {"AU-AIS", Stm1o, Stm1o, "on", true, 0x500, 0x02, 40, {0x01, 0, 0, 0}, 100, 0},
        {"AU-AIS over STM-16", Stm16, Stm16, "on", true, 0x500, 0x02, 40, {0x01, 0, 0, 0}, 100, 0},
        {"AU-LOP over STM-4", Stm4, Stm4, "on", true, 0x500, 0x01, 41, {0x02, 0, 0, 0}, 100, 0},
        {"AU-AIS, the AU-LOP sensor", Stm1o, Stm1o, "on", true, 0x500, 0x02, 41, {0x01, 0, 0, 0}, 0, 0},
        {"AU-AIS, the MS-AIS sensor", Stm1o, Stm1o, "on", true, 0x500, 0x02, 17, {0x01, 0, 0, 0}, 0, 0},
        {"the SS bits and AU-3 channel", Stm1o, Stm1o, "on", true, 0x500, 0x3C, 40, {0, 0, 0, 0}, 0, 0},
        {"TU-3 AIS", Stm1e, Stm1e, "on", true, 0x805, 0x80, 42, {0, 0x01, 0, 0}, 100, Au4Tu3},
        {"TU-3 LOP", Stm1o, Stm1o, "on", true, 0x805, 0x40, 42, {0, 0x02, 0, 0}, 0, Au4Tu3},
        {"the TU-3's address and SS bits", Stm1o, Stm1o, "on", true, 0x805, 0x33, 42, {0, 0, 0, 0}, 0, Au4Tu3},
        {"TU-12 AIS", Stm1o, Stm1o, "on", true, 0xA09, 0x04, 49, {0, 0, 0x01, 0}, 100, Au4Vc12},
        {"TU-12 LOP over STM-0", Stm0e, Stm0e, "on", true, 0xA09, 0x01, 49, {0, 0, 0x02, 0}, 0, Au3Vc12},
        {"TU-12 AIS, the VC-11 sensor", Stm1o, Stm1o, "on", true, 0xA09, 0x04, 50, {0, 0, 0x01, 0}, 0, Au4Vc12},
        {"the TU-12's bulk and error enables", Stm1o, Stm1o, "on", true, 0xA09, 0x38, 49, {0, 0, 0, 0}, 0, Au4Vc12},
        {"TU-11 AIS", Stm4, Stm4, "on", true, 0xB09, 0x04, 50, {0, 0, 0, 0x01}, 100, Au3Vc11},
        {"TU-11 LOP", Stm1o, Stm1o, "on", true, 0xB09, 0x01, 50, {0, 0, 0, 0x02}, 0, Au3Vc11},
        {"AU-AIS, no cable", Stm1o, Stm1o, "off", true, 0x500, 0x02, 40, {0, 0, 0, 0}, 0, 0},
        {"TU-12 AIS, laser off", Stm1o, Stm1o, "on", false, 0xA09, 0x04, 49, {0, 0, 0, 0}, 0, Au4Vc12},
        {"AU-AIS, STM-4 sent, STM-1 taken", Stm4, Stm1o, "on", true, 0x500, 0x02, 40, {0, 0, 0, 0}, 0, 0},
        {"TU-11 AIS over OTU-1", Otu1, Otu1, "on", true, 0xB09, 0x04, 50, {0, 0, 0, 0}, 0, Au3Vc11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Send(0, c.sent, c.on);
        Take(0, c.taken);
        Structure(0, c.structure);
        Write(transmitAddress(0, c.at), c.bits);
        Select(0, c.code);
        ASSERT_TRUE(M().WithApsMemory([](usbsim::CApsMemory& m) { return m.SetAddress(0, 0); }));
        M().Tick(2);
        EXPECT_EQ(PointerAlarms(), Bits(4, 0)) << "not plugged yet";
        EXPECT_EQ(Defective(0), 0u) << "not plugged yet";
        M().SetLoop(modeOf(c.loop));
        // The first tick tells the memory, the next writes the entries.
        M().Tick(2);
        EXPECT_EQ(PointerAlarms(), c.alarms);
        EXPECT_EQ(Defective(0), c.defective);
        Write(transmitAddress(0, c.at), 0x00);
        M().Tick(2);
        EXPECT_EQ(PointerAlarms(), Bits(4, 0)) << "switched off";
        EXPECT_EQ(Defective(0), 0u) << "switched off";
    }
}

// The section and path receivers' alarm registers and the bits of them the
// transmitter's section and path alarms reach: MS-AIS and MS-RDI of STM-1
// (and STM-0), STM-4, STM-16; RDI and UNEQ of the VC-4 and the VC-3; UNEQ,
// RDI and RFI of the VC-12 and the VC-11.
constexpr struct {
    uint16_t at;
    uint8_t mask;
} kPathAlarms[] = {{0x404, 0x18}, {0x304, 0x18}, {0x206, 0x18}, {0x656, 0x03},
                   {0x850, 0xA0}, {0x950, 0x34}, {0xA50, 0x34}};

// The MS-AIS a transmitter inserts, the MS-RDI its K2 sends and the RDI, RFI
// and unequipped signal label of its path overhead show at that receiver's
// bit only, over a framed line of theirs, and go when the byte is set back.
TEST_F(UsbLoopAlarms, InjectedPathAlarmsArriveAtTheirStatusBits)
{
    using Bits = std::vector<uint8_t>;
    const auto alarms = [&] {
        Bits bits;
        for (const auto& a : kPathAlarms)
            bits.push_back(static_cast<uint8_t>(M().Read(receiveAddress(0, a.at)) & a.mask));
        return bits;
    };
    // A path that is equipped and sends no alarm: the VC-4's and VC-3's C2
    // and the VC-12's and VC-11's V5 signal label not 0.
    const std::pair<uint16_t, uint8_t> kEquipped[] = {{0x702, 0x02}, {0x906, 0x02}, {0xA06, 0x04}, {0xB06, 0x04}};
    const struct {
        const char* what;
        uint8_t sent, taken;
        const char* loop;
        bool on;          // the laser or electrical output
        uint16_t memory;  // an overhead memory's address register, 0 for a register
        uint16_t at;      // the register, or the memory's byte
        uint8_t value, clean;
        Bits alarms;            // at kPathAlarms
        uint8_t structure = 0;  // of both ends, for a path's alarm
    } cases[] = {
        {"STM-1 MS-AIS", Stm1o, Stm1o, "on", true, 0, 0x204, 0x08, 0, {0x08, 0, 0, 0, 0, 0, 0}},
        {"STM-0 MS-AIS", Stm0e, Stm0e, "on", true, 0, 0x204, 0x08, 0, {0x08, 0, 0, 0, 0, 0, 0}},
        {"STM-4 MS-AIS", Stm4, Stm4, "on", true, 0, 0x304, 0x08, 0, {0, 0x08, 0, 0, 0, 0, 0}},
        {"STM-16 MS-AIS", Stm16, Stm16, "on", true, 0, 0x406, 0x08, 0, {0, 0, 0x08, 0, 0, 0, 0}},
        {"STM-1 B1 errors only", Stm1o, Stm1o, "on", true, 0, 0x204, 0x01, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"STM-1 MS-RDI", Stm1e, Stm1e, "on", true, 0x201, 42, 0x06, 0, {0x10, 0, 0, 0, 0, 0, 0}},
        {"STM-0 MS-RDI", Stm0e, Stm0e, "on", true, 0x201, 42, 0x06, 0, {0x10, 0, 0, 0, 0, 0, 0}},
        {"STM-4 MS-RDI", Stm4, Stm4, "on", true, 0x301, 168, 0x06, 0, {0, 0x10, 0, 0, 0, 0, 0}},
        {"STM-16 MS-RDI", Stm16, Stm16, "on", true, 0x401, 672, 0x06, 0, {0, 0, 0x10, 0, 0, 0, 0}},
        {"MS-RDI with K2's APS bits", Stm1o, Stm1o, "on", true, 0x201, 42, 0xF6, 0xF0, {0x10, 0, 0, 0, 0, 0, 0}},
        {"K2 of MS-AIS is no MS-RDI", Stm1o, Stm1o, "on", true, 0x201, 42, 0x07, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"K2 of bidirectional APS", Stm1o, Stm1o, "on", true, 0x201, 42, 0x05, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"K1 is not K2", Stm1o, Stm1o, "on", true, 0x201, 39, 0x06, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"STM-1's K2 over STM-4", Stm4, Stm4, "on", true, 0x201, 42, 0x06, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"VC-4 HP-RDI", Stm1o, Stm1o, "on", true, 0, 0x703, 0x08, 0, {0, 0, 0, 0x01, 0, 0, 0}},
        {"VC-4 G1's REI bits", Stm1o, Stm1o, "on", true, 0, 0x703, 0xF7, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"VC-4 HP-UNEQ over STM-16", Stm16, Stm16, "on", true, 0, 0x702, 0x00, 0x02, {0, 0, 0, 0x02, 0, 0, 0}},
        {"VC-3 HP-RDI", Stm1o, Stm1o, "on", true, 0, 0x905, 0x08, 0, {0, 0, 0, 0, 0x80, 0, 0}, Au3Vc3},
        {"VC-3 HP-UNEQ over STM-0", Stm0e, Stm0e, "on", true, 0, 0x906, 0x00, 0x02, {0, 0, 0, 0, 0x20, 0, 0}, Au3Vc12},
        {"VC-12 LP-RDI", Stm1o, Stm1o, "on", true, 0, 0xA06, 0x05, 0x04, {0, 0, 0, 0, 0, 0x10, 0}, Au4Vc12},
        {"VC-12 LP-RFI", Stm1o, Stm1o, "on", true, 0, 0xA06, 0x14, 0x04, {0, 0, 0, 0, 0, 0x20, 0}, Au4Vc12},
        {"VC-12 LP-UNEQ", Stm1o, Stm1o, "on", true, 0, 0xA06, 0x00, 0x04, {0, 0, 0, 0, 0, 0x04, 0}, Au4Vc12},
        {"VC-12 V5's BIP-2 and REI", Stm1o, Stm1o, "on", true, 0, 0xA06, 0xE2, 0x04, {0, 0, 0, 0, 0, 0, 0}, Au4Vc12},
        {"VC-11 LP-RDI over STM-4", Stm4, Stm4, "on", true, 0, 0xB06, 0x05, 0x04, {0, 0, 0, 0, 0, 0, 0x10}, Au3Vc11},
        {"VC-11 LP-RFI", Stm1o, Stm1o, "on", true, 0, 0xB06, 0x14, 0x04, {0, 0, 0, 0, 0, 0, 0x20}, Au3Vc11},
        {"VC-11 LP-UNEQ", Stm1o, Stm1o, "on", true, 0, 0xB06, 0x00, 0x04, {0, 0, 0, 0, 0, 0, 0x04}, Au3Vc11},
        {"MS-AIS, no cable", Stm1o, Stm1o, "off", true, 0, 0x204, 0x08, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"MS-RDI, laser off", Stm1o, Stm1o, "on", false, 0x201, 42, 0x06, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"HP-RDI, laser off", Stm1o, Stm1o, "on", false, 0, 0x703, 0x08, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"MS-AIS, STM-4 sent, STM-1 taken", Stm4, Stm1o, "on", true, 0, 0x304, 0x08, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"HP-UNEQ, STM-1 sent, STM-4 taken", Stm1o, Stm4, "on", true, 0, 0x702, 0x00, 0x02, {0, 0, 0, 0, 0, 0, 0}},
        {"LP-RDI over OTU-1", Otu1, Otu1, "on", true, 0, 0xA06, 0x05, 0x04, {0, 0, 0, 0, 0, 0, 0}, Au4Vc12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Send(0, c.sent, c.on);
        Take(0, c.taken);
        Structure(0, c.structure);
        for (const auto& e : kEquipped)
            Write(transmitAddress(0, e.first), e.second);
        const auto set = [&](uint8_t value) {
            if (c.memory == 0) {
                Write(transmitAddress(0, c.at), value);
                return;
            }
            Write(transmitAddress(0, c.memory), static_cast<uint8_t>(c.at));
            Write(transmitAddress(0, c.memory + 1), static_cast<uint8_t>(c.at >> 8));
            Write(transmitAddress(0, c.memory + 2), value);
        };
        set(c.value);
        M().Tick(2);
        EXPECT_EQ(alarms(), Bits(7, 0)) << "not plugged yet";
        M().SetLoop(modeOf(c.loop));
        M().Tick(2);
        EXPECT_EQ(alarms(), c.alarms);
        set(c.clean);
        M().Tick(2);
        EXPECT_EQ(alarms(), Bits(7, 0)) << "set back";
    }
}

// The PDH frames' errors: the first generator's, while its source is the
// frame and the transmitter inserts that kind, reach that kind's counter of
// the receiver of a line that arrives; the DS3's C bits' only where the
// receiver is in C-bit mode. The FPS counter is a byte: it wraps. The units
// a second: the DS3's 28 F bits of each M-frame (4760 bits, 44736 kbit/s),
// and its errored M-frames in units of their 2 P bits, 1 CP parity and 3
// FEBE bits; the DS1's 4000 Ft and 2000 FPS bits; the E-carrier frames (848,
// 1536 and 2928 bits; G.751), one FAS word each.
TEST_F(UsbLoopErrors, InjectedPdhFrameErrorsArriveAtTheirCounters)
{
    const uint16_t kF = 0xD40, kP = 0xD44, kCp = 0xD4A, kFebe = 0xD48, kFt = 0xC22, kFps = 0xC21;
    const uint16_t kFas8 = 0xC40, kFas34 = 0xC60, kFas140 = 0xC70, kNone = 0;
    const double mFrames = 44736000.0 / 4760, e2Frames = 8448000.0 / 848, e3Frames = 34368000.0 / 1536,
                 e4Frames = 139264000.0 / 2928;
    const struct {
        const char* what;
        uint8_t sent, taken;
        uint8_t source;
        uint16_t insertAt;  // the DS3's insertion bits, the DS1's framing or an E-carrier framer's config
        uint8_t insert;
        bool cbitTaken;  // receive 0xD40 bit 0
        const char* loop;
        uint16_t counter;  // the one the errors reach
        uint32_t units;    // the generator's units of its blocks
        double blocks;     // a second
    } cases[] = {
        {"DS3 F bits", Ds3, Ds3, 35, 0xDB0, 0x04, false, "on", kF, 1, 28 * mFrames},
        {"DS3 P-parity", Ds3, Ds3, 35, 0xDB0, 0x01, false, "on", kP, 2, mFrames},
        {"DS3 CP-parity", Ds3, Ds3, 35, 0xDB0, 0x02, true, "on", kCp, 1, mFrames},
        {"DS3 FEBE", Ds3, Ds3, 35, 0xDB0, 0x08, true, "on", kFebe, 3, mFrames},
        {"DS3 P-parity in C-bit mode", Ds3, Ds3, 35, 0xDB0, 0x01, true, "on", kP, 2, mFrames},
        {"DS1 in DS3, P-parity", Ds1InDs3, Ds1InDs3, 35, 0xDB0, 0x01, true, "on", kP, 2, mFrames},
        {"DS3 CP-parity, M13 taken", Ds3, Ds3, 35, 0xDB0, 0x02, false, "on", kNone, 1, 0},
        {"DS3 FEBE, M13 taken", Ds3, Ds3, 35, 0xDB0, 0x08, false, "on", kNone, 1, 0},
        {"DS3, the alarm bits are not insertions", Ds3, Ds3, 35, 0xDB0, 0xF0, true, "on", kNone, 1, 0},
        {"DS3 P-parity, the pattern's source", Ds3, Ds3, 34, 0xDB0, 0x01, true, "on", kNone, 1, 0},
        {"DS3 P-parity, no cable", Ds3, Ds3, 35, 0xDB0, 0x01, true, "off", kNone, 1, 0},
        {"DS3 P-parity, E3 taken", Ds3, E3, 35, 0xDB0, 0x01, true, "on", kNone, 1, 0},
        {"DS1 SF frame bits", Ds1, Ds1, 21, 0xD44, 0x04, false, "on", kFt, 1, 4000},
        {"DS1 ESF frame bits", Ds1, Ds1, 21, 0xD44, 0x05, false, "on", kFps, 1, 2000},
        {"DS1 ESF CRC-6", Ds1, Ds1, 21, 0xD44, 0x09, false, "on", kNone, 1, 0},
        {"DS1 ESF, no error", Ds1, Ds1, 21, 0xD44, 0x0D, false, "on", kNone, 1, 0},
        {"DS1 ESF frame bits, the pattern's source", Ds1, Ds1, 19, 0xD44, 0x05, false, "on", kNone, 1, 0},
        {"DS1 ESF frame bits, no cable", Ds1, Ds1, 21, 0xD44, 0x05, false, "off", kNone, 1, 0},
        {"DS1 ESF frame bits, E1 taken", Ds1, E1, 21, 0xD44, 0x05, false, "on", kNone, 1, 0},
        {"DS1 in DS3, ESF frame bits", Ds1InDs3, Ds1InDs3, 22, 0xD44, 0x05, false, "on", kFps, 1, 2000},
        {"DS1 in DS3, SF frame bits", Ds1InDs3, Ds1InDs3, 22, 0xD44, 0x04, false, "on", kFt, 1, 4000},
        {"DS1 in DS3, the plain DS1's source", Ds1InDs3, Ds1InDs3, 21, 0xD44, 0x05, false, "on", kNone, 1, 0},
        {"DS1, the DS1-in-DS3 source", Ds1, Ds1, 22, 0xD44, 0x05, false, "on", kNone, 1, 0},
        {"E2 FAS", E2, E2, 29, 0xD80, 0x08, false, "on", kFas8, 1, e2Frames},
        {"E1 in E2, the E2's FAS", E1InE2, E1InE2, 29, 0xD80, 0x08, false, "on", kFas8, 1, e2Frames},
        {"E2 in E3, the E2's FAS", E2InE3, E2InE3, 30, 0xD80, 0x08, false, "on", kFas8, 1, e2Frames},
        {"E2 in E3, the plain E2's source", E2InE3, E2InE3, 29, 0xD80, 0x08, false, "on", kNone, 1, 0},
        {"E2, the RDI bit is not the FAS insertion", E2, E2, 29, 0xD80, 0x01, false, "on", kNone, 1, 0},
        {"E2 FAS, no cable", E2, E2, 29, 0xD80, 0x08, false, "off", kNone, 1, 0},
        {"E3 FAS", E3, E3, 32, 0xDA0, 0x08, false, "on", kFas34, 1, e3Frames},
        {"E1 in E3, the E3's FAS", E1InE3, E1InE3, 32, 0xDA0, 0x08, false, "on", kFas34, 1, e3Frames},
        {"E3 FAS, the 8 Mbit/s framer's insertion", E3, E3, 32, 0xD80, 0x08, false, "on", kNone, 1, 0},
        {"E3 FAS, DS3 taken", E3, Ds3, 32, 0xDA0, 0x08, false, "on", kNone, 1, 0},
        {"E4 FAS", E4, E4, 44, 0xDC0, 0x02, false, "on", kFas140, 1, e4Frames},
        {"E4, the unframed bit is not the FAS insertion", E4, E4, 44, 0xDC0, 0x01, false, "on", kNone, 1, 0},
        {"E4 FAS, E3 taken", E4, E3, 44, 0xDC0, 0x02, false, "on", kNone, 1, 0},
    };
    const std::vector<SCounter> counters = {{kF, 2},   {kP, 2},    {kCp, 2},    {kFebe, 2},  {kFt, 2},
                                            {kFps, 1}, {kFas8, 2}, {kFas34, 2}, {kFas140, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        SendPdh(0, c.sent);
        TakePdh(0, c.taken);
        Write(transmitAddress(0, 0xDB1), 0x01);  // C-bit framing sent
        Write(transmitAddress(0, c.insertAt), c.insert);
        Write(receiveAddress(0, 0xD40), c.cbitTaken ? 0x01 : 0x00);
        M().Tick(1);
        ExpectCounts(counters, c.counter, 0, "before any error");
        BurstsAndARate(c.source, counters, c.counter, static_cast<uint32_t>(c.units * c.blocks), c.units);
        EXPECT_EQ(BitErrors(), 0u) << "not the pattern's";
    }
}

// The OTU-1 receiver's twenty error counters, three bytes apart: FAS, MFAS,
// the SM and PM BIP-8 and BEI, the BIP-8 and BEI of TCM1 to TCM6, then the
// corrected errors and the uncorrectable codewords.
constexpr uint16_t kOtuFas = 0xE11, kOtuMfas = 0xE14, kOtuSmBip = 0xE17, kOtuSmBei = 0xE1A, kOtuPmBip = 0xE1D,
                   kOtuPmBei = 0xE20, kOtuCorrected = 0xE47, kOtuUncorrectable = 0xE4A;
constexpr uint16_t otuTcmBip(int level)
{
    return static_cast<uint16_t>(0xE23 + 6 * (level - 1));
}
constexpr uint16_t otuTcmBei(int level)
{
    return static_cast<uint16_t>(0xE26 + 6 * (level - 1));
}

// The OTU-1's errors: the first generator's, while its source is the OTU-1
// and the kind's enable is on, reach that kind's counter only: as many a
// frame as the multi-error mask's low byte has bits (FAS, BIP-8) or reads
// (BEI) while the multi-error enable is on, else one.
TEST_F(UsbLoopErrors, InjectedOtuErrorsArriveAtTheirCounters)
{
    const struct {
        const char* what;
        uint8_t sent, taken;
        const char* loop;
        uint8_t source;
        uint16_t enableAt;  // 0xF10, or the tandem connections' 0xF11 and 0xF12
        uint8_t enables;
        uint8_t framer;  // 0xF00: bit 2 the multi-error enable
        uint16_t mask;   // 0xF13-0xF14
        uint16_t counter;
        uint32_t perFrame;  // 0: nothing arrives
    } cases[] = {
        {"FAS", Otu1, Otu1, "on", 8, 0xF10, 0x01, 0x00, 0x0000, kOtuFas, 1},
        {"FAS, a mask of 3 bits", Otu1, Otu1, "on", 8, 0xF10, 0x01, 0x04, 0x0007, kOtuFas, 3},
        {"MFAS, no multi-error drive", Otu1, Otu1, "on", 8, 0xF10, 0x02, 0x04, 0x0007, kOtuMfas, 1},
        {"SM BIP-8", Otu1, Otu1, "on", 8, 0xF10, 0x04, 0x00, 0x0007, kOtuSmBip, 1},
        {"SM BIP-8, a mask of 3 bits", Otu1, Otu1, "on", 8, 0xF10, 0x04, 0x04, 0x0007, kOtuSmBip, 3},
        {"SM BIP-8, a mask of 9 bits: the BIP-8's eight", Otu1, Otu1, "on", 8, 0xF10, 0x04, 0x04, 0x01FF, kOtuSmBip, 8},
        {"SM BIP-8, an empty low byte: no frame errs", Otu1, Otu1, "on", 8, 0xF10, 0x04, 0x04, 0x0100, kOtuSmBip, 0},
        {"SM BIP-8, scrambler and FEC on are no multi-error drive", Otu1, Otu1, "on", 8, 0xF10, 0x04, 0x03, 0x0007,
         kOtuSmBip, 1},
        {"SM BEI", Otu1, Otu1, "on", 8, 0xF10, 0x08, 0x00, 0x0005, kOtuSmBei, 1},
        {"SM BEI carries the mask's count, not its bits", Otu1, Otu1, "on", 8, 0xF10, 0x08, 0x04, 0x0005, kOtuSmBei, 5},
        {"PM BIP-8, a mask of 2 bits", Otu1, Otu1, "on", 8, 0xF10, 0x10, 0x04, 0x0003, kOtuPmBip, 2},
        {"PM BEI carries the mask's count", Otu1, Otu1, "on", 8, 0xF10, 0x20, 0x04, 0x0003, kOtuPmBei, 3},
        {"corrected FEC errors", Otu1, Otu1, "on", 8, 0xF10, 0x40, 0x04, 0x0007, kOtuCorrected, 1},
        {"uncorrectable codewords", Otu1, Otu1, "on", 8, 0xF10, 0x80, 0x04, 0x0007, kOtuUncorrectable, 1},
        {"TCM1 BIP-8, a mask of 3 bits", Otu1, Otu1, "on", 8, 0xF11, 0x01, 0x04, 0x0007, otuTcmBip(1), 3},
        {"TCM1 BEI carries the mask's count", Otu1, Otu1, "on", 8, 0xF11, 0x02, 0x04, 0x0004, otuTcmBei(1), 4},
        {"TCM4 BEI", Otu1, Otu1, "on", 8, 0xF11, 0x80, 0x00, 0x0004, otuTcmBei(4), 1},
        {"TCM5 BIP-8, a mask of 2 bits", Otu1, Otu1, "on", 8, 0xF12, 0x01, 0x04, 0x0003, otuTcmBip(5), 2},
        {"TCM6 BEI", Otu1, Otu1, "on", 8, 0xF12, 0x08, 0x00, 0x0004, otuTcmBei(6), 1},
        {"the enables off", Otu1, Otu1, "on", 8, 0xF10, 0x00, 0x04, 0x0007, 0, 0},
        {"the tandem connections' bits above TCM6", Otu1, Otu1, "on", 8, 0xF12, 0xF0, 0x00, 0x0007, 0, 0},
        {"the VC-4's source", Otu1, Otu1, "on", 9, 0xF10, 0x04, 0x00, 0x0007, 0, 0},
        {"the byte pattern's source", Otu1, Otu1, "on", 7, 0xF10, 0x04, 0x00, 0x0007, 0, 0},
        {"no cable", Otu1, Otu1, "off", 8, 0xF10, 0x04, 0x00, 0x0007, 0, 0},
        {"OTU-1 sent, STM-16 taken", Otu1, Stm16, "on", 8, 0xF10, 0x04, 0x00, 0x0007, 0, 0},
        {"STM-16 sent, OTU-1 taken", Stm16, Otu1, "on", 8, 0xF10, 0x04, 0x00, 0x0007, 0, 0},
    };
    const auto counter = [&](uint16_t offset) { return Value(receiveAddress(0, offset), 3); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        Send(0, c.sent);
        Take(0, c.taken);
        Word(0xF13, c.mask, 2);
        if (c.framer != 0)
            Write(transmitAddress(0, 0xF00), c.framer);
        Write(transmitAddress(0, c.enableAt), c.enables);
        M().Tick(1);
        const auto others = [&](const char* when) {
            for (uint16_t at = kOtuFas; at <= kOtuUncorrectable; at = static_cast<uint16_t>(at + 3)) {
                if (at != c.counter || c.perFrame == 0) {
                    EXPECT_EQ(counter(at), 0u) << "the counter at " << at << " " << when;
                }
            }
        };
        // A counted burst of 12.
        Program(0x00200000, 0x83200000, c.source, 12);
        Control(0x01);
        M().Tick(1);
        if (c.perFrame != 0) {
            EXPECT_EQ(counter(c.counter), 12 * c.perFrame) << "the burst";
        }
        others("after the burst");
        // One frame in 1000 of the 20 thousand a second, for a second.
        Control(0x02);
        M().Tick(10);
        if (c.perFrame != 0) {
            const uint32_t errors = counter(c.counter);
            EXPECT_EQ(errors % c.perFrame, 0u) << errors;
            EXPECT_NEAR(static_cast<double>(errors / c.perFrame), 12 + 20, 1.0);
            Control(0x00);
            M().Tick(5);
            EXPECT_EQ(counter(c.counter), errors) << "the rate switched off";
        }
        others("after the rate");
        for (const uint16_t at : {kVc4.b3Errors, kVc4.b3Blocks, kVc4.reiErrors, kVc4.reiBlocks})
            EXPECT_EQ(counter(at), 0u) << "the path's counter at " << at;
        EXPECT_EQ(BitErrors(), 0u) << "not the pattern's";
    }
}

// The OTU-1 payload's pattern errors reach the byte analyser's bit errors
// only while the generator drives the payload of an OTU-1 line that arrives
// and the byte generator's insertion is on.
TEST_F(UsbLoopErrors, InjectedOtuPayloadErrorsArriveAsTheByteAnalysersBitErrors)
{
    const struct {
        const char* what;
        uint8_t sent, taken;
        const char* loop;
        uint8_t source;
        uint8_t bytePattern;  // transmit 0xC00: bit 5 the bit-error insertion
        bool arrives;
    } cases[] = {
        {"the payload", Otu1, Otu1, "on", 7, 0x20, true},
        {"the payload, the insertion off", Otu1, Otu1, "on", 7, 0x00, false},
        {"the payload, the pattern's other bits are no insertion", Otu1, Otu1, "on", 7, 0x5F, false},
        {"the OTU-1's source", Otu1, Otu1, "on", 8, 0x20, false},
        {"the 140 Mbit/s pattern's source", Otu1, Otu1, "on", 43, 0x20, false},
        {"no cable", Otu1, Otu1, "off", 7, 0x20, false},
        {"OTU-1 sent, STM-16 taken", Otu1, Stm16, "on", 7, 0x20, false},
    };
    const auto byteErrors = [&] { return Value(receiveAddress(0, 0xB01), 4); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        M().SetLoop(modeOf(c.loop));
        Send(0, c.sent);
        Take(0, c.taken);
        Write(transmitAddress(0, 0xC00), c.bytePattern);
        M().Tick(1);
        // A counted burst of 12.
        Program(0x00200000, 0x83200000, c.source, 12);
        Control(0x01);
        M().Tick(1);
        EXPECT_EQ(byteErrors(), c.arrives ? 12u : 0u);
        // One error in 1000 of the 155.52 million words a second, for a second.
        Control(0x02);
        M().Tick(10);
        EXPECT_NEAR(static_cast<double>(byteErrors()), c.arrives ? 12 + 155520 : 0, 1.0);
        Control(0x00);
        const uint32_t stopped = byteErrors();
        M().Tick(5);
        EXPECT_EQ(byteErrors(), stopped) << "the rate switched off";
        EXPECT_EQ(Value(receiveAddress(0, kOtuSmBip), 3), 0u) << "not the OTU-1's";
        EXPECT_EQ(Value(receiveAddress(0, 0xB06), 2), 0u) << "no block count over OTU-1";
        EXPECT_EQ(BitErrors(), 0u) << "not the bit analyser's";
    }
    // The counter counts in 28 bits: a burst of 12 from 0x0FFFFFF8 reads 4.
    Fresh();
    M().SetLoop(modeOf("on"));
    Send(0, Otu1);
    Take(0, Otu1);
    Write(transmitAddress(0, 0xC00), 0x20);
    M().Tick(1);
    M().SetRead(receiveAddress(0, 0xB01), {0xF8, 0xFF, 0xFF, 0x0F});
    Program(0x00200000, 0x83200000, 7, 12);
    Control(0x01);
    M().Tick(1);
    EXPECT_EQ(byteErrors(), 4u);
}

TEST(UsbLoopCommand, PlugsTheCableAndRefusesUnknownForms)
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    usbsim::CUsbServer server(options);
    ASSERT_TRUE(server.Start());
    const struct {
        const char* line;
        const char* answer;
    } rows[] = {
        {"loop", "ok off\n"},
        {"loop on", "ok on\n"},
        {"loop", "ok on\n"},
        {"loop cross", "ok cross\n"},
        {"loop sideways", "fail usage: loop [off | on [SET] | cross], SET 0 or 1\n"},
        {"loop on 2", "fail usage: loop [off | on [SET] | cross], SET 0 or 1\n"},
        {"loop off 1", "fail usage: loop [off | on [SET] | cross], SET 0 or 1\n"},
        {"loop", "ok cross\n"},
        {"loop on 1", "ok on 1\n"},
        {"loop off", "ok off\n"},
        {"loop", "ok off\n"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(server.Control(r.line), r.answer) << r.line;
    EXPECT_NE(server.Control("help").find("loop [off | on [SET] | cross]"), std::string::npos);
    server.Stop();
}

}  // namespace
