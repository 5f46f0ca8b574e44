// The loop cable's rows that the receivers' measurements meet: the level
// detectors and the SFP's receive power at a real line's nominal level, the
// DS1's CRC-6 errors, the E1 and DS1 timeslot bytes and the APS sensor
// memory's error sensors, each after the ticks the line takes.

#include "platform/usb-server/ApsMemory.h"
#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/tests/support/LoopCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using usbsim::CModuleModel;
using usbsim::receiveAddress;
using usbsim::transmitAddress;
using namespace usbsim::test::loop;

class UsbLoopMeasured : public ::testing::Test {
protected:
    void SetUp() override
    {
        usbsim::CLoopMode on;
        on.from = {{0, 1}};
        M().SetLoop(on);
    }
    CModuleModel& M() { return *module; }
    void Write(uint16_t address, uint8_t value) { M().Write(address, value, nullptr); }
    void Word(uint16_t address, uint32_t value, int bytes)
    {
        for (int b = 0; b < bytes; ++b)
            Write(static_cast<uint16_t>(address + b), static_cast<uint8_t>(value >> (8 * b)));
    }
    uint32_t Value(uint16_t address, int width)
    {
        uint32_t v = 0;
        for (int b = 0; b < width; ++b)
            v |= static_cast<uint32_t>(M().Read(static_cast<uint16_t>(address + b))) << (8 * b);
        return v;
    }
    // Set 0 sends and takes an SDH line (laser or electrical output on), or a PDH one.
    void Sdh(uint8_t sent, uint8_t taken, bool on = true)
    {
        Write(transmitAddress(0, 0x101), static_cast<uint8_t>(sent << 4));
        Write(transmitAddress(0, 0x002), on ? 0x00 : 0x08);
        Write(transmitAddress(0, 0x001), on ? 0x40 : 0x00);
        Write(receiveAddress(0, 0x001), static_cast<uint8_t>(taken << 4));
    }
    // The transmit interface register: the output (bit 5 balanced, 6
    // unbalanced) and the receiver's balanced input (bit 0).
    void Pdh(uint8_t sent, uint8_t taken, uint8_t interface = 0x40)
    {
        Write(transmitAddress(0, 0x101), 0x00);
        Write(transmitAddress(0, 0x100), sent);
        Write(transmitAddress(0, 0x001), interface);
        Write(receiveAddress(0, 0x001), 0x00);
        Write(receiveAddress(0, 0x000), taken);
    }
    // A serial register of set 0: the value's bytes, then the strobe.
    void Serial(uint8_t reg, uint32_t value)
    {
        Word(0x0030, value, 4);
        Write(0x0034, static_cast<uint8_t>(reg << 5));
    }
    void Cell(uint16_t reg, uint32_t cell, bool on)
    {
        Write(transmitAddress(0, reg), static_cast<uint8_t>((on ? 0x80 : 0) | cell));
    }
    // The first error-rate generator: N and D for the spacing of its
    // errors, the source and the burst length.
    void Program(uint32_t n, uint32_t d, uint8_t source, uint16_t length)
    {
        Word(transmitAddress(0, 0x110), n, 4);
        Word(transmitAddress(0, 0x114), d, 4);
        Word(transmitAddress(0, 0x118), source, 1);
        Word(transmitAddress(0, 0x11A), length, 2);
    }
    void Control(uint8_t bits) { Write(transmitAddress(0, 0x119), bits); }
    void Burst()
    {
        Control(0x00);
        Control(0x01);
    }

    std::unique_ptr<CModuleModel> module{new CModuleModel};
};

// The generator's N and D for errors s units apart, as the engine's rate
// driver programs them: N the power of two below 2^31 / (s - 1), D what
// makes N x (s - 1) + D = 2^32.
void spacing(uint32_t s, uint32_t* n, uint32_t* d)
{
    *n = 0x80000000u;
    *d = 0xFFFFFFFFu;
    if (s - 1 <= 1)
        return;
    uint32_t k = 0;
    while ((2u << k) <= s - 1)
        ++k;
    *n = 0x80000000u >> (k + 1);
    *d = static_cast<uint32_t>(4294967296.0 - static_cast<double>(*n) * (s - 1));
}

// The level each input reads: a real line at its nominal level, as the
// receiver's evaluation converts it back (volts a count of that input,
// divided by the gain of each amplifier stage switched in), within one
// count. Nominal levels, peak to peak: G.703's E1 2.37 V peak (75 ohm) and
// 3 V (120 ohm), E2 2.37 V, E3 1 V, the CMI signals of 140 Mbit/s and
// STM-1 1 V peak to peak; DSX-1 3 V (0 dBdsx); DSX-3 and STS-1 per T1.102,
// 0.6 V, the middle of 0.36 V to 0.85 V.
TEST_F(UsbLoopMeasured, EachInputReadsTheNominalLevelOfItsInterface)
{
    const struct {
        const char* what;
        uint8_t sdh;  // SDH line sent and taken, 0: the PDH modes
        uint8_t sent;
        uint8_t taken;
        uint8_t interface;  // transmit 0x001: outputs, the balanced input
        uint32_t chain;     // the 5 V chain: bit 4 attenuator out, bits 6-7 ADC amplifier (1 on)
        uint16_t detector;  // 0: no level
        double volts;
        double voltsPerCount;
        double gain;
    } cases[] = {
        {"E1 75 ohm", 0, E1, E1, 0x40, 0, 0x018, 2 * 2.37, 0.0056161135, 1},
        {"E1 120 ohm", 0, E1, E1, 0x21, 0, 0x018, 2 * 3.0, 0.007633588, 1},
        {"E1 75 ohm, attenuator out", 0, E1, E1, 0x40, 0x10, 0x018, 2 * 2.37, 0.0056161135, 3.5},
        {"E1 120 ohm, both stages in", 0, E1, E1, 0x21, 0x50, 0x018, 2 * 3.0, 0.007633588, 2.3 * 4.8},
        {"E1 75 ohm, ADC amplifier off", 0, E1, E1, 0x40, 0x80, 0x018, 2 * 2.37, 0.0056161135, 1},
        {"DS1", 0, Ds1, Ds1, 0x21, 0, 0x018, 2 * 3.0, 0.006976744, 1},
        {"DS1, both stages in", 0, Ds1, Ds1, 0x21, 0x50, 0x018, 2 * 3.0, 0.006976744, 2.3 * 4.8},
        {"E4", 0, E4, E4, 0x40, 0, 0x018, 1.0, 0.0079365084, 1},
        {"E4, attenuator out", 0, E4, E4, 0x40, 0x10, 0x018, 1.0, 0.0079365084, 3.5},
        {"STM-1 electrical", Stm1e, 0, 0, 0x40, 0, 0x018, 1.0, 0.0079365084, 1},
        {"E2", 0, E2, E2, 0x40, 0, 0x028, 2 * 2.37, 0.0014656772, 1},
        {"E3", 0, E3, E3, 0x40, 0, 0x028, 2 * 1.0, 0.0020202021, 1},
        {"E3 carrying E1s", 0, E1InE3, E1InE3, 0x40, 0, 0x028, 2 * 1.0, 0.0020202021, 1},
        {"E3, both stages in", 0, E3, E3, 0x40, 0x50, 0x028, 2 * 1.0, 0.0020202021, 3.5 * 4.8},
        {"DS3", 0, Ds3, Ds3, 0x40, 0, 0x028, 2 * 0.6, 0.00196662685, 1},
        {"DS3 carrying DS1s", 0, Ds1InDs3, Ds1InDs3, 0x40, 0, 0x028, 2 * 0.6, 0.00196662685, 1},
        {"STM-0 electrical", Stm0e, 0, 0, 0x40, 0, 0x028, 2 * 0.6, 0.0024215246, 1},
        {"E1, the outputs off", 0, E1, E1, 0x00, 0, 0, 0, 1, 1},
        {"STM-1 optical", Stm1o, 0, 0, 0x40, 0, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module.reset(new CModuleModel);
        SetUp();
        if (c.sdh != 0)
            Sdh(c.sdh, c.sdh);
        else
            Pdh(c.sent, c.taken, c.interface);
        Serial(4, c.chain);
        M().Tick(1);
        for (uint16_t detector : {0x018, 0x028}) {
            const uint32_t counts = Value(receiveAddress(0, detector), 2);
            if (detector != c.detector) {
                EXPECT_EQ(counts, 0u) << "detector " << detector;
                continue;
            }
            EXPECT_NEAR(counts * c.voltsPerCount / c.gain, c.volts, c.voltsPerCount) << counts;
        }
    }
}

// The SFP's image (transmit 0xE00): while light arrives, its receive power
// monitor (bytes 0-1) and calibration coefficients R4 to R0 (bytes 4-23,
// big-endian floats) give P = R0 + R1 x + R2 x^2 + R3 x^3 + R4 x^4 in 0.1 uW
// (SFF-8472): -10 dBm, inside the receive range of an S-1.1 receiver (-28
// to -8 dBm) and an S-16.1 one (-18 to 0 dBm); no light, no power.
TEST_F(UsbLoopMeasured, TheSfpShowsAReceivePowerWithinItsRangeWhileLightArrives)
{
    const auto dbm = [&]() {
        std::vector<uint8_t> image;
        EXPECT_TRUE(M().GetRead(transmitAddress(0, 0xE00), 24, &image));
        const double x = image[0] << 8 | image[1];
        double p = 0, power = 1;
        for (int k = 0; k < 5; ++k) {
            const size_t at = 20 - 4 * k;  // R0 at 20 ... R4 at 4
            const uint32_t bits =
                static_cast<uint32_t>(image[at]) << 24 | image[at + 1] << 16 | image[at + 2] << 8 | image[at + 3];
            float r;
            std::memcpy(&r, &bits, sizeof r);
            p += r * power;
            power *= x;
        }
        return p <= 0 ? -40.0 : std::max(-40.0, 10 * std::log10(p / 10000));
    };
    for (uint8_t rate : {Stm1o, Stm4, Stm16}) {
        SCOPED_TRACE(rate);
        Sdh(rate, rate);
        M().Tick(1);
        EXPECT_NEAR(dbm(), -10.0, 1e-6);
    }
    Sdh(Stm1o, Stm1o, false);
    M().Tick(1);
    EXPECT_EQ(dbm(), -40.0) << "laser off";
    Sdh(Stm1o, Stm1o);
    M().Tick(1);
    usbsim::CLoopMode off;
    M().SetLoop(off);
    M().Tick(1);
    EXPECT_EQ(dbm(), -40.0) << "the cable pulled";
}

// CRC-6 errors of an ESF DS1 (ESF sends a CRC-6 block every 24 frames, 6
// of its 24 framing bits the block's CRC: 2000 a second, 333 1/3 blocks): a
// counted burst, its errors 16 framing-bit units apart (the engine's
// spacing for CRC-6), errs as many blocks, 12.5 a tick; a rate of one in
// 10 units errs 200 blocks a second, one in 2 units every block. The
// counter is a byte, of which the receiver reads six bits.
TEST_F(UsbLoopMeasured, InjectedCrc6ErrorsArriveAsErroredBlocks)
{
    const struct {
        const char* what;
        uint8_t line;
        uint8_t source;
        uint8_t framing;  // transmit 0xD44 bits 0-3: ESF 1, CRC-6 errors 2 << 2, frame-bit errors 1 << 2
        bool arrives;
    } cases[] = {
        {"DS1", Ds1, 21, 1 | 2 << 2, true},
        {"DS1 in DS3", Ds1InDs3, 22, 1 | 2 << 2, true},
        {"DS1, frame-bit errors selected", Ds1, 21, 1 | 1 << 2, false},
        {"DS1, no error selected", Ds1, 21, 1 | 3 << 2, false},
        {"DS1, the DS1-in-DS3 source", Ds1, 22, 1 | 2 << 2, false},
        {"DS1, the pattern's source", Ds1, 19, 1 | 2 << 2, false},
    };
    const uint16_t crc = receiveAddress(0, 0xC20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module.reset(new CModuleModel);
        SetUp();
        Pdh(c.line, c.line);
        Write(transmitAddress(0, 0xD44), c.framing);
        Write(receiveAddress(0, 0xC21), 0x01);
        M().Tick(1);
        uint32_t n, d;
        spacing(16, &n, &d);
        Program(n, d, c.source, 12);
        Burst();
        M().Tick(1);
        EXPECT_EQ(Value(crc, 1), c.arrives ? 12u : 0u) << "a burst of 12";
        // A second at one in 10 units, then at one in 2; read every tick,
        // the byte wraps.
        for (const uint32_t s : {10u, 2u}) {
            spacing(s, &n, &d);
            Program(n, d, c.source, 12);
            Control(0x02);
            uint32_t blocks = 0;
            for (int tick = 0; tick < 10; ++tick) {
                const uint32_t before = Value(crc, 1);
                M().Tick(1);
                blocks += (Value(crc, 1) + 256 - before) % 256;
            }
            Control(0x00);
            const double perSecond = std::min(2000.0 / s, 2000.0 / 6);
            EXPECT_NEAR(blocks, c.arrives ? perSecond : 0, 1.0) << "one in " << s;
        }
    }

    // A burst of 100 lasts 100 x 16 / 2000 s, 8 ticks, as the generator
    // spaces it, though the transmitter stops inserting after its first.
    Pdh(Ds1, Ds1);
    Write(transmitAddress(0, 0xD44), 1 | 2 << 2);
    M().Tick(1);
    uint32_t n, d;
    spacing(16, &n, &d);
    Program(n, d, 21, 100);
    Burst();
    uint32_t blocks = 0;
    for (int tick = 0; tick < 10; ++tick) {
        const uint32_t before = Value(crc, 1);
        M().Tick(1);
        if (tick == 0)
            Write(transmitAddress(0, 0xD44), 1 | 3 << 2);
        const uint32_t added = (Value(crc, 1) + 256 - before) % 256;
        EXPECT_LE(added, 13u) << tick;
        EXPECT_EQ(added != 0, tick < 8) << tick;
        blocks += added;
    }
    EXPECT_EQ(blocks, 100u);
}

// The timeslot bytes of a framed E1 and DS1 as their receivers' memories
// show them: the timeslots switched to the pattern carry its word where it
// repeats within a byte, first bit first (the bit-numbering of G.704 and
// T1.107: bit 1, the most significant, goes first): "1 in 8" (01000000,
// T1.403) reads 0x40. The others carry the idle filling: the E1's
// 0xABAB pattern, bit 0 first, the A-law idle code 0xD5 (G.711: 0x80, the
// even bits inverted); the DS1's 0xFEFE, the mu-law idle code 0x7F.
class UsbLoopTimeslots : public UsbLoopMeasured {
protected:
    // The generator's user word, bit 0 sent first, or no word (a PRBS).
    void Pattern(uint32_t value, uint8_t bits, bool word = true)
    {
        Write(transmitAddress(0, 0xD02), word ? 0x02 : 0x00);
        for (uint8_t bit = 0; bit < 32; ++bit)
            Cell(0xD03, bit, (value >> bit) & 1);
        Write(transmitAddress(0, 0xD04), static_cast<uint8_t>(bits - 1));
    }
    void Idle(uint16_t reg, uint16_t pattern)
    {
        for (uint8_t i = 0; i < 16; ++i)
            Cell(reg, i, (pattern >> i) & 1);
    }
    // The timeslot memory's bytes through its address and data registers.
    std::vector<uint8_t> Timeslots(uint16_t address, uint16_t data, size_t count)
    {
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i < count; ++i) {
            Word(receiveAddress(0, address), static_cast<uint32_t>(i), 2);
            bytes.push_back(M().Read(receiveAddress(0, data)));
        }
        return bytes;
    }
    std::vector<uint8_t> E1Bytes() { return Timeslots(usbsim::kE1TsAddress, usbsim::kE1TsData, 32); }
    std::vector<uint8_t> Ds1Bytes() { return Timeslots(usbsim::kDs1TsAddress, usbsim::kDs1TsData, 24); }
};

constexpr uint8_t kOneIn8 = 0x40;
constexpr uint8_t kALawIdle = 0x80 ^ 0x55;
constexpr uint8_t kMuLawIdle = 0x7F;

TEST_F(UsbLoopTimeslots, TheE1TimeslotsShowTheWordAndTheIdleFilling)
{
    Pdh(E1, E1);
    ASSERT_TRUE(M().WithE1Ts([](usbsim::CE1TsMemory& m) { return m.Set(0, 0, std::vector<uint8_t>(32, 0x11)); }));
    Pattern(0x02, 8);  // 1IN8
    Idle(0xD63, 0xABAB);
    // 64 kbit/s in timeslots 1 to 5 and 20, the frame word in timeslot 0.
    for (uint32_t ts = 0; ts < 32; ++ts)
        Cell(0xD65, ts, (ts >= 1 && ts <= 5) || ts == 20);
    M().Tick(1);
    std::vector<uint8_t> bytes = E1Bytes();
    for (size_t ts = 0; ts < 32; ++ts) {
        SCOPED_TRACE(ts);
        const uint8_t wanted = ts == 0 || ts == 16 ? 0x11 : (ts >= 1 && ts <= 5) || ts == 20 ? kOneIn8 : kALawIdle;
        EXPECT_EQ(bytes[ts], wanted) << "timeslots 0 and 16 the line's own";
    }
    // PCM31: timeslot 16 carries the pattern too; AIS filling all ones.
    for (uint32_t ts = 1; ts < 32; ++ts)
        Cell(0xD65, ts, ts <= 16);
    Idle(0xD63, 0xFFFF);
    M().Tick(1);
    bytes = E1Bytes();
    EXPECT_EQ(bytes[16], kOneIn8);
    EXPECT_EQ(bytes[17], 0xFF);
    // A word of 16 bits or a PRBS: the pattern's bytes stay as they were.
    Pattern(0x1234, 16);
    M().Tick(1);
    EXPECT_EQ(E1Bytes()[3], kOneIn8);
    Pattern(0, 1, false);
    M().Tick(1);
    EXPECT_EQ(E1Bytes()[3], kOneIn8);
    // The inverted word; then no frame (timeslot 0 given to the signal).
    Pattern(0x02, 8);
    Write(transmitAddress(0, 0xD02), 0x03);
    M().Tick(1);
    EXPECT_EQ(E1Bytes()[3], static_cast<uint8_t>(~kOneIn8));
    Cell(0xD65, 0, true);
    Pattern(0x0F, 8);
    M().Tick(1);
    EXPECT_EQ(E1Bytes()[3], static_cast<uint8_t>(~kOneIn8)) << "no frame: nothing arrives";
}

TEST_F(UsbLoopTimeslots, TheDs1TimeslotsShowTheWordAndTheIdleFilling)
{
    Pdh(Ds1, Ds1, 0x21);
    Write(transmitAddress(0, 0xD44), 0x01);
    Write(receiveAddress(0, 0xC21), 0x01);
    Pattern(0x02, 8);
    Idle(0xD43, 0xFEFE);
    for (uint32_t cell = 0; cell < 25; ++cell)
        Cell(0xD46, cell, cell < 12);
    M().Tick(1);
    std::vector<uint8_t> bytes = Ds1Bytes();
    for (size_t ts = 0; ts < 24; ++ts) {
        SCOPED_TRACE(ts + 1);
        EXPECT_EQ(bytes[ts], ts < 12 ? kOneIn8 : kMuLawIdle);
    }
    // A 4-bit word repeats within a byte; SF taken against ESF: no frame.
    Pattern(0x3, 4);  // 1100, first bit first
    M().Tick(1);
    EXPECT_EQ(Ds1Bytes()[0], 0xCC);
    Write(receiveAddress(0, 0xC21), 0x00);
    Pattern(0x02, 8);
    M().Tick(1);
    EXPECT_EQ(Ds1Bytes()[0], 0xCC);
}

// The APS sensor memory's error sensors, as the engine selects them for
// each rate, time the errors the transmitter injects: a counted burst of
// B2 errors one frame-spacing of 8 apart (8000 frames a second, G.707: one
// a millisecond) lasts its count of entries from the next tick on; a rate
// of one error in 10 frames (800 a second) marks 80 entries a tick.
class UsbLoopApsErrors : public UsbLoopMeasured {
protected:
    void Select(uint8_t code) { Write(receiveAddress(0, 0x100), code); }
    // Entries bit 0 set among the last tick's 100, and the first and last of them.
    uint32_t Defective(uint32_t* first = nullptr, uint32_t* last = nullptr)
    {
        const uint32_t current = Value(receiveAddress(0, 0x100), 2);
        uint32_t count = 0;
        for (uint32_t k = 0; k < usbsim::kApsEntriesPerTick; ++k) {
            const uint32_t at = (current - (usbsim::kApsEntriesPerTick - 1) + k) % usbsim::kApsMemoryEntries;
            Word(receiveAddress(0, 0x101), at, 2);
            if ((M().Read(receiveAddress(0, 0x102)) & 1) == 0)
                continue;
            if (count++ == 0 && first != nullptr)
                *first = k;
            if (last != nullptr)
                *last = k;
        }
        return count;
    }
};

TEST_F(UsbLoopApsErrors, TheErrorSensorsTimeAnInjectedBurst)
{
    const struct {
        const char* what;
        uint8_t line;
        uint8_t taken;
        uint8_t source;
        uint16_t enable;
        uint8_t bit;
        uint8_t code;
        bool senses;
    } cases[] = {
        {"STM-1 B1", Stm1o, Stm1o, 1, 0x204, 0x01, 18, true},
        {"STM-1 B2", Stm1o, Stm1o, 1, 0x204, 0x02, 19, true},
        {"STM-1 electrical FAS", Stm1e, Stm1e, 1, 0x204, 0x04, 21, true},
        {"STM-1 MS-REI", Stm1o, Stm1o, 1, 0x204, 0x20, 20, true},
        {"STM-0 B1", Stm0e, Stm0e, 0, 0x130, 0x04, 23, true},
        {"STM-0 B2", Stm0e, Stm0e, 0, 0x130, 0x08, 24, true},
        {"STM-0 MS-REI", Stm0e, Stm0e, 1, 0x204, 0x20, 20, true},
        {"STM-4 B2", Stm4, Stm4, 3, 0x304, 0x02, 12, true},
        {"STM-4 FAS", Stm4, Stm4, 3, 0x304, 0x04, 14, true},
        {"STM-16 B1", Stm16, Stm16, 5, 0x406, 0x01, 4, true},
        {"STM-16 MS-REI", Stm16, Stm16, 5, 0x406, 0x20, 6, true},
        {"VC-4 B3", Stm1o, Stm1o, 9, 0x70B, 0x01, 43, true},
        {"VC-4 HP-REI", Stm4, Stm4, 9, 0x70B, 0x02, 44, true},
        {"VC-3 B3", Stm1o, Stm1o, 11, 0x909, 0x10, 46, true},
        {"VC-3 HP-REI", Stm1o, Stm1o, 11, 0x909, 0x20, 47, true},
        {"STM-1 B2, the B1 sensor selected", Stm1o, Stm1o, 1, 0x204, 0x02, 18, false},
        {"STM-1 B2, the STM-4 B2 sensor selected", Stm1o, Stm1o, 1, 0x204, 0x02, 12, false},
        {"STM-1 B2, the insertion off", Stm1o, Stm1o, 1, 0x204, 0x00, 19, false},
        {"STM-1 B2, the STM-4 source", Stm1o, Stm1o, 3, 0x204, 0x02, 19, false},
        {"STM-4 B1 to an STM-1 receiver", Stm4, Stm1o, 3, 0x304, 0x01, 18, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module.reset(new CModuleModel);
        SetUp();
        Sdh(c.line, c.taken);
        Write(transmitAddress(0, c.enable), c.bit);
        Select(c.code);
        M().Tick(2);
        EXPECT_EQ(Defective(), 0u) << "nothing injected";

        // 40 errors 8 frames apart: the 40 entries of the next tick from its first on.
        uint32_t n, d;
        spacing(8, &n, &d);
        Program(n, d, c.source, 40);
        Burst();
        M().Tick(1);
        EXPECT_EQ(Defective(), 0u) << "the burst's tick";
        M().Tick(1);
        uint32_t first = 0, last = 0;
        EXPECT_EQ(Defective(&first, &last), c.senses ? 40u : 0u);
        if (c.senses) {
            EXPECT_EQ(first, 0u);
            EXPECT_EQ(last - first + 1, 40u) << "the switch time, both ends counted";
        }
        M().Tick(1);
        EXPECT_EQ(Defective(), 0u) << "after the burst";
    }
}

TEST_F(UsbLoopApsErrors, ALongBurstSpansTicksAndARateMarksItsShare)
{
    Sdh(Stm1o, Stm1o);
    Write(transmitAddress(0, 0x204), 0x02);
    Select(19);
    M().Tick(2);
    uint32_t n, d;
    spacing(8, &n, &d);
    Program(n, d, 1, 250);
    Burst();
    M().Tick(1);
    for (uint32_t wanted : {100u, 100u, 50u, 0u}) {
        M().Tick(1);
        EXPECT_EQ(Defective(), wanted);
    }
    // Frames 16 apart: every other millisecond.
    spacing(16, &n, &d);
    Program(n, d, 1, 30);
    Burst();
    M().Tick(2);
    uint32_t first = 0, last = 0;
    EXPECT_EQ(Defective(&first, &last), 30u);
    EXPECT_EQ(last - first + 1, 59u);
    // One in 10 frames for a second: 800 errors, 80 a tick.
    spacing(10, &n, &d);
    Program(n, d, 1, 0);
    Control(0x02);
    M().Tick(1);
    for (int tick = 0; tick < 5; ++tick) {
        M().Tick(1);
        EXPECT_EQ(Defective(), 80u) << tick;
    }
    Control(0x00);
    M().Tick(2);
    EXPECT_EQ(Defective(), 0u);
}

}  // namespace
