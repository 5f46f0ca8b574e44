// The capture samples against the USB server stand-in's capture hardware:
// the pulse capture, the wander ring and the audio capture, in tick passes
// run by hand. The received voice channel is tested with the generic
// block's voice drivers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/hw/BitPorts.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AudioSample.h"
#include "engine/measure/PulseSample.h"
#include "engine/measure/WanderSample.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::kRxBase;
using measuretest::kTxBase;
using usbsim::CLogEntry;
using usbsim::ELogOp;

template <typename F>
std::string Captured(F f)
{
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

class SpecialSample : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tick.IsReady()); }

    // Waits until the stand-in has carried out everything sent so far. Only
    // while no other thread uses the link: a direct command's reply is not
    // told apart from a transaction's.
    void Barrier() { tick.Usb().ReadEeprom(0x7F); }

    // The status line of a control command, after a barrier.
    std::string Synced(const std::string& line)
    {
        Barrier();
        return Status(line);
    }

    // The status line of a control command.
    std::string Status(const std::string& line)
    {
        std::string answer = tick.Server().Control(line);
        answer.pop_back();
        const size_t cut = answer.rfind('\n');
        return cut == std::string::npos ? answer : answer.substr(cut + 1);
    }

    void Mark() { mark = tick.Server().Log().NextSeq(); }

    // Operations since the mark on module addresses first..last.
    std::vector<CLogEntry> Ops(ELogOp op, uint32_t first, uint32_t last)
    {
        std::vector<CLogEntry> out;
        for (const CLogEntry& e : tick.Server().Log().Entries(mark))
            if (e.op == op && e.address >= first && e.address <= last)
                out.push_back(e);
        return out;
    }

    static std::set<uint32_t> Batches(const std::vector<CLogEntry>& ops)
    {
        std::set<uint32_t> batches;
        for (const CLogEntry& e : ops)
            batches.insert(e.batch);
        return batches;
    }

    CManualTick tick;
    uint64_t mark = 0;
};

// ---- Pulse capture

class PulseCapture : public SpecialSample {
protected:
    static constexpr uint32_t kPoints = 2048;
    static constexpr uint32_t kData = kRxBase + 0x040;
    static constexpr uint32_t kAddress = kRxBase + 0x042;

    PulseCapture()
        : address(&tick.Rx(), 0x042, 0), data(&tick.Rx(), 0x040), start(&tick.Rx(), 0x040, 0),
          pulse(&tick.Samples(), &tick.Usb(), &address, &data, &start, kPoints)
    {
    }

    static uint16_t Point(uint32_t i) { return static_cast<uint16_t>(i * 37 + 0x8000); }

    void SetUp() override
    {
        SpecialSample::SetUp();
        std::string line = "pulse 0 1 points 0";
        for (uint32_t i = 0; i < kPoints; ++i)
            line += " " + std::to_string(Point(i));
        ASSERT_EQ(Status(line), "ok");
        pulse.Register();
        tick.Samples().Init();  // the test start
    }

    CWOPort16 address;
    CROPort16 data;
    CWOPort8 start;
    CPulseSample pulse;
};

TEST_F(PulseCapture, ReadsItsPointsInTheTickAfterTheStartInOneTransaction)
{
    EXPECT_EQ(pulse.GetSize(), kPoints);
    // First tick: only the start pulse, which the module sees as one.
    Mark();
    tick.Pass();
    EXPECT_EQ(Synced("pulse 0 1"), "ok 1 0");
    EXPECT_TRUE(Ops(ELogOp::Read, kData, kData + 1).empty());
    EXPECT_FALSE(pulse.SampleComplete());

    // Second tick: every point, one address write and one read each, in one transaction.
    Mark();
    tick.Pass();
    const std::vector<CLogEntry> reads = Ops(ELogOp::Read, kData, kData + 1);
    const std::vector<CLogEntry> writes = Ops(ELogOp::Write, kAddress, kAddress + 1);
    EXPECT_EQ(reads.size(), 2 * kPoints);
    EXPECT_EQ(writes.size(), 2 * kPoints);
    EXPECT_EQ(Batches(reads).size(), 1u);
    EXPECT_EQ(Batches(writes), Batches(reads));
    ASSERT_TRUE(pulse.SampleComplete());
    for (uint32_t i = 0; i < kPoints; ++i)
        ASSERT_EQ(pulse.Read(i), Point(i)) << i;
    EXPECT_EQ(pulse.Read(kPoints), 0);

    // Complete: later ticks neither start nor read.
    Mark();
    tick.Passes(2);
    EXPECT_EQ(Synced("pulse 0 1"), "ok 1 0");
    EXPECT_TRUE(Ops(ELogOp::Read, kData, kData + 1).empty());
    EXPECT_TRUE(Ops(ELogOp::Write, kData, kAddress + 1).empty());

    // The next test start captures again.
    tick.Samples().Init();
    EXPECT_FALSE(pulse.SampleComplete());
    tick.Passes(2);
    EXPECT_EQ(Synced("pulse 0 1"), "ok 2 0");
    EXPECT_TRUE(pulse.SampleComplete());
}

// ---- Wander ring

std::vector<uint32_t> Range(uint32_t first, uint32_t end)
{
    std::vector<uint32_t> s;
    for (uint32_t i = first; i < end; ++i)
        s.push_back(i);
    return s;
}

class WanderRing : public SpecialSample {
protected:
    static constexpr uint32_t kValues = kRxBase + 0xD6E;
    static constexpr uint32_t kWriteAddress = kRxBase + 0xD77;

    WanderRing()
        : writeAddress(&tick.Rx(), 0xD77), resetRegister(&tick.Rx(), 0xD68, 0), resetBit(&resetRegister, 0, 1),
          reset(&resetBit, 0)
    {
        CPort8* ports[9];
        for (uint32_t k = 0; k < 9; ++k) {
            values[k].reset(new CROPort8(&tick.Rx(), 0xD6E + k));
            ports[k] = values[k].get();
        }
        wander.reset(new CWanderSample(&tick.Samples(), &writeAddress, ports, &reset));
    }

    // Every slot of the ring says which it is.
    static std::array<uint8_t, CWanderSample::kRecordBytes> Slot(uint32_t slot)
    {
        return {static_cast<uint8_t>(slot), static_cast<uint8_t>(slot >> 8), 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5,
                static_cast<uint8_t>(~slot)};
    }

    void FillRing()
    {
        for (uint32_t s = 0; s < CWanderSample::kSlots; ++s) {
            std::string line = "wander 0 slot " + std::to_string(s);
            for (uint8_t b : Slot(s))
                line += " " + std::to_string(b);
            ASSERT_EQ(Status(line), "ok");
        }
    }

    // Registration, then the test start's baseline, as the triggers run it.
    void Start()
    {
        FillRing();
        EXPECT_EQ(Captured([&] { wander->Register(); }), "CWanderSample::Init 1\n");
        EXPECT_EQ(Status("wander 0"), "ok 0 0");  // registration restarts nothing
        ASSERT_EQ(Status("wander 0 address 123"), "ok");
        EXPECT_EQ(Captured([&] { tick.Samples().Init(); }), "CWanderSample::Init 0\n");
        EXPECT_EQ(Synced("wander 0"), "ok 0 1");
    }

    // The slots of the pass's records, checked against the ring's contents.
    std::vector<uint32_t> Records()
    {
        uint8_t records[CWanderSample::kSlots][CWanderSample::kRecordBytes];
        const uint32_t n = wander->Read(records, CWanderSample::kSlots);
        std::vector<uint32_t> slots;
        for (uint32_t r = 0; r < n; ++r) {
            const uint32_t slot = records[r][0] | (records[r][1] << 8);
            const std::array<uint8_t, CWanderSample::kRecordBytes> expected = Slot(slot);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), records[r])) << "record " << r;
            slots.push_back(slot);
        }
        return slots;
    }

    void PassAt(uint32_t address)
    {
        ASSERT_EQ(Status("wander 0 address " + std::to_string(address)), "ok");
        Mark();
        tick.Pass();
    }

    CROPort16 writeAddress;
    std::unique_ptr<CROPort8> values[9];
    CWOPort8 resetRegister;
    CBitPort8 resetBit;
    CUint8ResetDriver reset;
    std::unique_ptr<CWanderSample> wander;
};

TEST_F(WanderRing, FirstTickAfterTheStartReadsNothing)
{
    Start();
    Mark();
    tick.Pass();
    Barrier();
    EXPECT_TRUE(Ops(ELogOp::Read, kValues, kWriteAddress + 1).empty());
    EXPECT_TRUE(Records().empty());
    // The restart holds: the next tick takes slots 0 to A - 1.
    PassAt(3);
    EXPECT_EQ(Records(), Range(0, 3));
}

struct WanderCase {
    const char* what;
    uint32_t last;
    uint32_t now;
    std::vector<uint32_t> slots;
};

std::vector<uint32_t> Join(std::vector<uint32_t> a, const std::vector<uint32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class WanderCases : public WanderRing, public ::testing::WithParamInterface<WanderCase> {};

TEST_P(WanderCases, KeepsTheNewRecordsInTheOrderWritten)
{
    const WanderCase& c = GetParam();
    Start();
    tick.Pass();
    PassAt(c.last);
    EXPECT_EQ(Records(), Range(0, c.last));
    PassAt(c.now);
    // The ring is read whole in the tick's batch however many records are new.
    const std::vector<CLogEntry> reads = Ops(ELogOp::Read, kValues, kWriteAddress + 1);
    EXPECT_EQ(reads.size(), 4608u + 2u);
    EXPECT_EQ(Batches(reads).size(), 1u);
    EXPECT_EQ(Records(), c.slots) << c.what;

    // A smaller reader takes the first ones.
    uint8_t few[3][CWanderSample::kRecordBytes];
    EXPECT_EQ(wander->Read(few, 3), std::min<uint32_t>(3, static_cast<uint32_t>(c.slots.size())));
}

INSTANTIATE_TEST_SUITE_P(, WanderCases,
                         ::testing::Values(WanderCase{"wrapped", 500, 4, Join(Range(500, 512), Range(0, 4))},
                                           WanderCase{"forward", 10, 40, Range(10, 40)},
                                           WanderCase{"unchanged", 10, 10, {}},
                                           WanderCase{"all but one", 300, 299, Join(Range(300, 512), Range(0, 299))},
                                           WanderCase{"up to the end", 0, 511, Range(0, 511)}));

TEST_F(WanderRing, AddressBeyondTheRingKeepsNoRecordAndLosesNone)
{
    Start();
    tick.Pass();
    PassAt(20);
    EXPECT_EQ(Records().size(), 20u);
    PassAt(600);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(Ops(ELogOp::Read, kValues, kValues + 8).size(), 4608u);
    PassAt(25);
    EXPECT_EQ(Records(), Range(20, 25));
}

// ---- Audio capture

class AudioCapture : public SpecialSample {
protected:
    static constexpr uint32_t kPoints = 8192;

    AudioCapture()
        : data(&tick.Tx(), 0x072), complete(&tick.Tx(), 0x074), control(&tick.Tx(), 0x078, 0),
          resetWrite(&control, 0, 1), resetRead(&control, 1, 1),
          audio(&tick.Samples(), &data, &complete, &resetWrite, &resetRead, kPoints)
    {
    }

    // Signed 16-bit codec values; point 5 is 0xFFFF.
    static int16_t Point(uint32_t i) { return i == 5 ? -1 : static_cast<int16_t>(i * 13 - 40000); }

    void SetUp() override
    {
        SpecialSample::SetUp();
        std::string line = "audio 0 points 0";
        for (uint32_t i = 0; i < kPoints; ++i)
            line += " " + std::to_string(Point(i));
        ASSERT_EQ(Status(line), "ok");
        audio.Register();
        tick.Samples().Init();
    }

    CROPort16 data;
    CROPort8 complete;
    CWOPort8 control;
    CBitPort8 resetWrite;
    CBitPort8 resetRead;
    CAudioSample audio;
};

TEST_F(AudioCapture, CompletesOnTheSixteenthTickFromTheOneThatReadsComplete)
{
    // The capture restarts at the registration and at the test start: the
    // status reads 0, and the ticks rewind and overwrite points 0 to 511.
    tick.Passes(2);
    EXPECT_EQ(Synced("audio 0"), "ok 0 512 2");
    EXPECT_FALSE(audio.SampleComplete());

    ASSERT_EQ(Status("audio 0 complete 1"), "ok");
    for (int t = 1; t <= 15; ++t) {
        tick.Pass();
        ASSERT_FALSE(audio.SampleComplete()) << "tick " << t;
    }
    tick.Pass();
    ASSERT_TRUE(audio.SampleComplete());
    // Further ticks stream on, but store nothing more.
    tick.Pass();

    std::unique_ptr<complex[]> points = audio.Read();
    for (uint32_t i = 0; i < kPoints; ++i) {
        ASSERT_DOUBLE_EQ(points[i].re, Point(i)) << i;
        ASSERT_DOUBLE_EQ(points[i].im, 0.0) << i;
    }
    EXPECT_DOUBLE_EQ(points[5].re, -1.0);

    // The hand-over starts the next capture.
    EXPECT_FALSE(audio.SampleComplete());
    tick.Pass();
    EXPECT_EQ(Synced("audio 0"), "ok 0 512 3");
    EXPECT_FALSE(audio.SampleComplete());
}

}  // namespace
