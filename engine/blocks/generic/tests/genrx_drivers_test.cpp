// The receiver's drivers: golden register traces against the stand-in's log
// for the synthesiser images, the ADC, codec and transceiver handshakes, the
// shared terminations, and which drivers each test mode builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/tests/support/GenTestSupport.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"

namespace {

using blocktest::CBlockEngine;
using gentest::operator+;
using gentest::W;
using Trace = std::vector<std::string>;

std::string R(uint16_t address)
{
    char text[16];
    std::snprintf(text, sizeof text, "R %04X", address);
    return text;
}

// Transmit-area registers of the first port (set 0) that the drivers reach.
constexpr uint16_t kSampleClkAddr = 0x0010, kSampleClkData = 0x0011, kSampleClkCtl = 0x0012;
constexpr uint16_t kRefClkAddr = 0x0013, kRefClkData = 0x0014, kRefClkCtl = 0x0015;
constexpr uint16_t kMeasClkAddr = 0x0016, kMeasClkData = 0x0017, kMeasClkCtl = 0x0018;
constexpr uint16_t kAdcAddr = 0x0040, kAdcData = 0x0041, kAdcStart = 0x0042;  // in progress: read at 0x0040
constexpr uint16_t kGxb = 0x0050, kGxb2 = 0x0051;
constexpr uint16_t kCodecAddr = 0x0070, kCodecData = 0x0071, kCodecStart = 0x0072, kCodecComplete = 0x0074;
constexpr uint16_t kJitterGxb = 0x0080;  // ready: bit 3 of the read at 0x0080
constexpr uint8_t kInitBit = 0x02;       // the strobe of each synthesiser's control register

// Registers 0 to 22 of an image: its own nine, then the tail every image shares.
std::vector<uint8_t> Image(std::vector<uint8_t> head)
{
    const std::vector<uint8_t> tail = {0x01, 0x00, 0x04, 0x00, 0x10, 0x00, 0x40,
                                       0x00, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00};
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Address and byte per register, the strobe's 1, the flush, then its 0.
Trace Programming(uint16_t address, uint16_t data, uint16_t control, const std::vector<uint8_t>& image)
{
    Trace t;
    for (size_t r = 0; r < image.size(); ++r)
        t = t + Trace{W(address, static_cast<uint8_t>(r)), W(data, image[r])};
    return t + Trace{W(control, kInitBit), "end", W(control, 0)};
}

class GenRxDrivers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }

    CBlockEngine engine{1, 0, true};
};

TEST_F(GenRxDrivers, SynthesiserImagesAreWrittenWholeThenStrobedAcrossAFlush)
{
    struct SCase {
        const char* image;
        void (*program)();
        uint16_t address, data, control;
        std::vector<uint8_t> registers;
    };
    const SCase cases[] = {
        {"E1", [] { ppRxSampleClockDriver[0]->SetE1(); }, kSampleClkAddr, kSampleClkData, kSampleClkCtl,
         Image({0xB0, 0x03, 0x82, 0x07, 0x1F, 0x00, 0x00, 0x84, 0xF0})},
        {"DS1", [] { ppRxSampleClockDriver[0]->SetDs1(); }, kSampleClkAddr, kSampleClkData, kSampleClkCtl,
         Image({0x30, 0x00, 0x82, 0x01, 0x13, 0x00, 0x00, 0x04, 0x08})},
        {"DS3", [] { ppRxSampleClockDriver[0]->SetDs3(); }, kSampleClkAddr, kSampleClkData, kSampleClkCtl,
         Image({0x30, 0x00, 0x82, 0x06, 0x1D, 0x00, 0x00, 0x20, 0x40})},
        {"E3", [] { ppRxSampleClockDriver[0]->SetE3(); }, kSampleClkAddr, kSampleClkData, kSampleClkCtl,
         Image({0x30, 0x00, 0x82, 0x03, 0x17, 0x00, 0x00, 0xE0, 0x40})},
        {"SDH", [] { ppRxSampleClockDriver[0]->SetSdh(); }, kSampleClkAddr, kSampleClkData, kSampleClkCtl,
         Image({0x30, 0x00, 0x82, 0x01, 0x13, 0x00, 0x00, 0x20, 0x40})},
        {"reference clock, E1", [] { ppRxRefClockDriver[0]->SetE1(); }, kRefClkAddr, kRefClkData, kRefClkCtl,
         Image({0xB0, 0x03, 0x82, 0x07, 0x1F, 0x00, 0x00, 0x84, 0xF0})},
        {"ADC jitter", [] { ppRxMeasClockDriver[0]->SetAdcJitter(); }, kMeasClkAddr, kMeasClkData, kMeasClkCtl,
         Image({0x10, 0x00, 0xC2, 0x8F, 0x07, 0x1E, 0x3C, 0x20, 0x40})},
        {"E1 wander", [] { ppRxMeasClockDriver[0]->SetPdhE1Wander(); }, kMeasClkAddr, kMeasClkData, kMeasClkCtl,
         Image({0x70, 0x00, 0x02, 0x04, 0x18, 0x00, 0x00, 0x20, 0x40})},
        {"DS1 wander", [] { ppRxMeasClockDriver[0]->SetPdhDs1Wander(); }, kMeasClkAddr, kMeasClkData, kMeasClkCtl,
         Image({0x20, 0x02, 0x32, 0x6C, 0x00, 0x03, 0x06, 0x10, 0x20})},
        {"unbalanced jitter", [] { ppRxMeasClockDriver[0]->SetPdhUnbalJitter(); }, kMeasClkAddr, kMeasClkData,
         kMeasClkCtl, Image({0x70, 0x00, 0x02, 0x04, 0x18, 0x00, 0x00, 0xA0, 0x80})},
        {"SDH jitter and wander", [] { ppRxMeasClockDriver[0]->SetSdhJitterAndWander(); }, kMeasClkAddr, kMeasClkData,
         kMeasClkCtl, Image({0x70, 0x00, 0x02, 0x0E, 0x04, 0x08, 0x10, 0x40, 0x80})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.image);
        const uint64_t mark = engine.Mark();
        c.program();
        EXPECT_EQ(engine.Traffic(mark), Programming(c.address, c.data, c.control, c.registers));
    }
}

TEST_F(GenRxDrivers, AdcWriteWaitsForTheChipAtMostTwentyReadsUnderTheGlobalLock)
{
    // Each write: lock, address, data, start 1, the in-progress polls (each
    // read sends what is queued), start 0, unlock. The register link places
    // no lock into an empty batch: a handshake that starts one has none.
    auto write = [](uint8_t reg, uint8_t value, int polls, bool batchEmpty = false) {
        Trace t = {W(kAdcAddr, reg), W(kAdcData, value), W(kAdcStart, 1)};
        if (!batchEmpty)
            t.insert(t.begin(), "lock");
        for (int k = 0; k < polls; ++k)
            t = t + Trace{R(kAdcAddr), "end"};
        return t + Trace{W(kAdcStart, 0), "unlock"};
    };
    uint64_t mark = engine.Mark();
    ppDriverAdc[0]->Configure();
    EXPECT_EQ(engine.Traffic(mark),
              write(0, 0x80, 1, true) + write(2, 0x0B, 1) + write(3, 0x01, 1) + write(4, 0x00, 1));

    // A chip that never gets ready: 20 reads, and the write still completes.
    ASSERT_EQ(engine.Server().Control("poke 0x0040 1"), "ok\n");
    mark = engine.Mark();
    ppDriverAdc[0]->Write(7, 0x55);
    EXPECT_EQ(engine.Traffic(mark), write(7, 0x55, 20, true));
}

TEST_F(GenRxDrivers, CodecTakesSevenRegistersTenMillisecondsApart)
{
    // As the ADC's, with one read of the complete flag and the wait instead of polls.
    auto write = [](uint8_t reg, uint8_t value, bool batchEmpty = false) {
        Trace t = {W(kCodecAddr, reg),
                   W(kCodecData, value),
                   W(kCodecStart, 1),
                   R(kCodecComplete),
                   "end",
                   W(kCodecStart, 0),
                   "unlock"};
        if (!batchEmpty)
            t.insert(t.begin(), "lock");
        return t;
    };
    engine.RealWaits();
    const uint64_t mark = engine.Mark();
    const auto start = std::chrono::steady_clock::now();
    ppCodecDriver[0]->Configure();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(70));
    EXPECT_EQ(engine.Traffic(mark), write(4, 0x02, true) + write(4, 0x86) + write(1, 0x00) + write(6, 0xD4) +
                                        write(5, 0x3E) + write(5, 0x51) + write(5, 0xBB));
}

TEST_F(GenRxDrivers, GxbPowersUpReleasingEveryResetAndDownHoldingThem)
{
    // Power down, PLL power down, calibration power down, receive analogue and
    // digital reset are bits 0 to 4 of the first register; transmit digital
    // reset and force idle bits 0 and 1 of the second. Reset values 0x1F, 0x03.
    uint64_t mark = engine.Mark();
    ppDriverGxb[0]->Set(true);
    EXPECT_EQ(engine.Traffic(mark), (Trace{W(kGxb, 0x1E), W(kGxb, 0x1C), W(kGxb, 0x18), W(kGxb, 0x10), W(kGxb, 0x00),
                                           W(kGxb2, 0x02), W(kGxb2, 0x00)}));
    mark = engine.Mark();
    ppDriverGxb[0]->Set(false);
    EXPECT_EQ(engine.Traffic(mark), (Trace{W(kGxb, 0x01), W(kGxb, 0x03), W(kGxb, 0x07), W(kGxb, 0x0F), W(kGxb, 0x1F),
                                           W(kGxb2, 0x01), W(kGxb2, 0x03)}));
}

TEST_F(GenRxDrivers, JitterTransceiverIsPulsedUntilReadyAtMostElevenTimes)
{
    // Digital reset bit 4, analogue reset bit 3 of a register that comes out
    // of reset at 0x3F: both up, both down, one read of ready, 10 ms.
    auto pulse = [](uint8_t before) {
        return Trace{W(kJitterGxb, before | 0x10),
                     W(kJitterGxb, before | 0x18),
                     W(kJitterGxb, (before | 0x18) & ~0x10),
                     W(kJitterGxb, before & ~0x18),
                     R(kJitterGxb),
                     "end"};
    };
    uint64_t mark = engine.Mark();
    ppDriverJitterMgt[0]->Reset();
    EXPECT_EQ(engine.Traffic(mark), pulse(0x3F) + Trace({R(kJitterGxb), "end"}));

    // Never ready: eleven pulses, twenty-two reads.
    ASSERT_EQ(engine.Server().Control("poke 0x0080 0x08"), "ok\n");
    mark = engine.Mark();
    ppDriverJitterMgt[0]->Reset();
    const Trace trace = engine.Traffic(mark);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), R(kJitterGxb)), 22);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& t) { return t[0] == 'W'; }), 44);
}

// A port that records what is written to it.
class CRecordingPort : public CPort8 {
public:
    uint8_t Read() override { return m_written.empty() ? 0 : m_written.back(); }
    void PreRead() override {}
    uint8_t Gather() override { return Read(); }
    void Write(uint8_t value) override { m_written.push_back(value); }

    std::vector<uint8_t> m_written;
};

TEST(GenRxTermDriver, TerminationStaysOnWhileAnyUserAsksForIt)
{
    struct SStep {
        eTerm user;
        bool on;
        uint8_t port;
    };
    const SStep steps[] = {
        {TERM_E1, true, 1},   {TERM_DS1, true, 1},   {TERM_E1, false, 1},   {TERM_DS1, false, 0},
        {TERM_DS1, false, 0}, {TERM_SPARE, true, 1}, {TERM_SPARE, true, 1}, {TERM_SPARE, false, 0},
        {TERM_STM0, true, 1}, {TERM_E4, false, 1},   {TERM_STM0, false, 0},
    };
    CRecordingPort port;
    CTermDriver driver(&port);
    EXPECT_TRUE(port.m_written.empty()) << "a fresh driver writes nothing";
    std::vector<uint8_t> expected;
    for (const SStep& s : steps) {
        SCOPED_TRACE(std::to_string(s.user) + (s.on ? " on" : " off"));
        driver.Set(s.user, s.on);
        expected.push_back(s.port);
        // Every call writes, also when nothing changes.
        EXPECT_EQ(port.m_written, expected);
    }
}

TEST(GenRxDriverSlots, EachTestModeBuildsItsDrivers)
{
    struct SCase {
        const char* mode;
        int instances;
        int testMode;
        bool fullSlot1;       // a second instance's drivers
        bool secondPortOnly;  // the second port's line interface for instance 0
    };
    const SCase cases[] = {
        {"single", 1, 0, false, false},
        {"single, second port", 1, 1, false, false},
        {"dual", 2, 2, true, false},
        {"jitter", 1, 3, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        CBlockEngine engine(c.instances, c.testMode);
        EXPECT_NE(ppRxBulkDriver[0], nullptr);
        EXPECT_NE(ppDriverTickSrc[0], nullptr);
        EXPECT_EQ(ppRxBulkDriver[1] != nullptr, c.fullSlot1);
        EXPECT_EQ(ppDriverGxb[1] != nullptr, c.fullSlot1);
        // The line interface and ADC of slot 1: a second instance's or the second port's.
        EXPECT_EQ(ppRxPdhLineCodeDriver[1] != nullptr, c.fullSlot1 || c.secondPortOnly);
        EXPECT_EQ(ppRxBalTermDriver[1] != nullptr, c.fullSlot1 || c.secondPortOnly);
        EXPECT_EQ(ppDriverAdc[1] != nullptr, c.fullSlot1 || c.secondPortOnly);
        // Drivers only the second port has.
        EXPECT_EQ(ppRxClockRecoveryDriver[0], nullptr);
        EXPECT_EQ(ppDriverRxUnbalAmp2Dis[0], nullptr);
        EXPECT_EQ(ppRxClockRecoveryDriver[1] != nullptr, c.secondPortOnly);
        EXPECT_EQ(ppDriverRxUnbalAmp2Dis[1] != nullptr, c.secondPortOnly);
    }
    EXPECT_EQ(ppRxBulkDriver[0], nullptr) << "the teardown empties every slot";
    EXPECT_EQ(ppRxClockRecoveryDriver[1], nullptr);
}

}  // namespace
