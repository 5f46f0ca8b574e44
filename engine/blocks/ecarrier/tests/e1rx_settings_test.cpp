// The 2 Mbit/s receive settings over the stand-in: a fresh instance's saved
// lines, the framing, timeslots and VF channel the autos keep consistent
// and the rules refuse, and the registers the settings write.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E1RxDrivers.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TSExecutable.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"
#include "engine/blocks/ecarrier/tests/support/E1Timeslots.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using namespace e1rxtest;
using e1test::SCase;
using e1test::Selection;
using e1test::Ts;

// Saves a fresh instance, then takes changed settings through save, reset and load.
TEST(E1RxParams, FreshInstanceSavesTheSettingsThatApply)
{
    CE1RxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::E1Rx), (std::vector<std::string>{
                                                                      "EnumParam RX:PDH:2M:FRAM V U 0",
                                                                      "EnumParam RX:PDH:2M:LINE:CODE V U 0",
                                                                      "EnumParam RX:PDH:2M:TERM V U 0",
                                                                      "BoolParam RX:PDH:2M:EQ V U 0",
                                                                      "EnumParam RX:PDH:2M:JIT:MEAS:FILTER V U 0",
                                                                      "BoolParam RX:PDH:2M:PULSE:ENHA V U 0",
                                                                  }))
        << "a fresh 2M line: no timeslots, VF channel or wander recording";
    // Settings left out of the saved lines still hold their defaults.
    EXPECT_EQ(ppParamRx64kTimeslots2m[0]->Read(0), Ts(1));
    EXPECT_EQ(ppParamRx2MVfChannelRx1[0]->Read(0), 1);
    EXPECT_EQ(ppParam2MVfCoding[0]->Read(0), 1) << "ALAW";

    // Changed, saved, reset and loaded back.
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM30C, LO_64K)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        // Bit 31 is included on purpose: 0x80000008 is -2147483640 as a signed number, so loading
        // must bring the sign bit back into the unsigned mask.
        ppParamRx64kTimeslots2m[0]->Write(Ts(3) | Ts(31), 0);
        ppParamRx2MLineCode[0]->Write(1, 0);
        ppParamRx2MTerm[0]->Write(2, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    // The configuration text writes the mask as a signed 32-bit number.
    EXPECT_NE(text.find("Uint32Param RX:PDH:2M:64K:TS V C -2147483640\n"), std::string::npos) << text;
    ppParameterManager[0]->Reset(0);
    // Proves that the reset changed something; otherwise the load could do nothing and still pass.
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    // A second save must match to the letter, which covers every saved line and not just the two
    // values read below.
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamRx2MFraming[0]->Read(0), E1_PCM30C);
    EXPECT_EQ(ppParamRx64kTimeslots2m[0]->Read(0), Ts(3) | Ts(31));
}

// Two mechanisms meet here: autos, which adjust dependent settings after an accepted change, and
// rules, which refuse a change and leave the values alone. Each row gives the start framing and
// low rate, an optional preparing write, the write under test, the expected message or null for
// acceptance, and the framing, mask and channel afterwards.
TEST(E1RxParams, FramingTimeslotsAndChannelFollowEachOther)
{
    // These helpers return the write as a function, since the table is built before the engine it
    // will act on. The value is captured by copy, as the helper's argument is gone by then.
    const auto mask = [](uint32_t m) { return [m] { ppParamRx64kTimeslots2m[0]->Write(m, 0); }; };
    const auto framing = [](int32_t f) { return [f] { ppParamRx2MFraming[0]->Write(f, 0); }; };
    const auto channel = [](uint8_t c) { return [c] { ppParamRx2MVfChannelRx1[0]->Write(c, 0); }; };
    const auto vf = [] { ppParamVf[0]->Write(true, 0); };
    // The timeslot autos drop reserved timeslots and fall back to timeslot 1 when none is left: 1
    // and 16 become 1 under PCM30, and 16 alone becomes empty and then 1. They run on the framing
    // or low rate, not on a write of the mask, so an empty mask stands until the framing changes.
    const SCase cases[] = {
        {"64K on an unframed line frames it and cleans timeslot 0", E1_UNFRAM, LO_2M, mask(Ts(0) | Ts(1) | Ts(7)),
         [] { ppParamRxPdhLoRate[0]->Write(LO_64K, 0); }, nullptr, E1_PCM31, Ts(1) | Ts(7), 1},
        {"UNFRAM written with 64K", E1_UNFRAM, LO_2M, nullptr,
         [] {
             // Both values go in one write: the low rate alone would have framed the line, but
             // with UNFRAM written beside it the rule refuses the pair.
             ppParamRxPdhLoRate[0]->Write(LO_64K, 0);
             ppParamRx2MFraming[0]->Write(E1_UNFRAM, 0);
         },
         "2M must be framed for 64k low rate", E1_UNFRAM, Ts(1), 1},
        {"UNFRAM under 64K", E1_PCM31, LO_64K, nullptr, framing(E1_UNFRAM), "2M must be framed for 64k low rate",
         E1_PCM31, Ts(1), 1},
        {"timeslot 0 under PCM31", E1_PCM31, LO_64K, nullptr, mask(Ts(0) | Ts(2)), "Invalid 64k Timeslot configuration",
         E1_PCM31, Ts(1), 1},
        {"timeslot 0 under PCM31C", E1_PCM31C, LO_64K, nullptr, mask(Ts(0)), "Invalid 64k Timeslot configuration",
         E1_PCM31C, Ts(1), 1},
        {"timeslot 16 under PCM31", E1_PCM31, LO_64K, nullptr, mask(Ts(16)), nullptr, E1_PCM31, Ts(16), 1},
        {"timeslot 16 under PCM30", E1_PCM30, LO_64K, nullptr, mask(Ts(16) | Ts(1)),
         "Invalid 64k Timeslot configuration", E1_PCM30, Ts(1), 1},
        {"timeslot 16 under PCM30C", E1_PCM30C, LO_64K, nullptr, mask(Ts(16)), "Invalid 64k Timeslot configuration",
         E1_PCM30C, Ts(1), 1},
        {"timeslot 0 on a 2M low rate is no timeslot", E1_PCM31, LO_2M, nullptr, mask(Ts(0)), nullptr, E1_PCM31, Ts(0),
         1},
        {"PCM31 to PCM30 with timeslots 1 and 16", E1_PCM31, LO_64K, mask(Ts(1) | Ts(16)), framing(E1_PCM30), nullptr,
         E1_PCM30, Ts(1), 1},
        {"PCM31 to PCM30C with timeslot 16 alone", E1_PCM31, LO_64K, mask(Ts(16)), framing(E1_PCM30C), nullptr,
         E1_PCM30C, Ts(1), 1},
        {"an empty mask written stands", E1_PCM31, LO_64K, nullptr, mask(0), nullptr, E1_PCM31, 0, 1},
        {"an empty mask becomes timeslot 1 once the auto runs", E1_PCM31, LO_64K, mask(0), framing(E1_PCM31C), nullptr,
         E1_PCM31C, Ts(1), 1},
        {"VF channel 16 under PCM31", E1_PCM31, LO_2M, vf, channel(16), nullptr, E1_PCM31, Ts(1), 16},
        {"VF channel 16 moves to 1 under PCM30", E1_PCM31, LO_2M,
         [] {
             // Channel 16 is legal under the starting PCM31; the change to PCM30 then moves it.
             ppParamVf[0]->Write(true, 0);
             ppParamRx2MVfChannelRx1[0]->Write(16, 0);
         },
         framing(E1_PCM30), nullptr, E1_PCM30, Ts(1), 1},
        {"VF channel 16 written under PCM30", E1_PCM30, LO_2M, vf, channel(16),
         "Invalid E1 channel for the selected framing", E1_PCM30, Ts(1), 1},
        {"VF channel 32", E1_PCM31, LO_2M, vf, channel(32), "Number RX:PDH:2M:VF:CHAN:RX1 out of range 1<32<31",
         E1_PCM31, Ts(1), 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceiveE1(c.framing, c.low)) << engine.Generic().Refusal();
        // Rows without a preparing step hold null here.
        if (c.before) {
            ASSERT_TRUE(engine.Write(c.before)) << engine.Generic().Refusal();
        }
        const bool accepted = engine.Write(c.writes);
        // Read before the checks, so that the first message can explain an unexpected refusal too.
        const std::vector<std::string> messages = engine.Generic().Messages();
        if (c.message == nullptr) {
            EXPECT_TRUE(accepted) << (messages.empty() ? "" : messages.front());
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_EQ(messages.empty() ? "(none)" : messages.front(), c.message);
        }
        // Checked for accepted and refused writes alike: a refusal must leave all three settings
        // as they were.
        EXPECT_EQ(ppParamRx2MFraming[0]->Read(0), c.framingAfter);
        EXPECT_EQ(ppParamRx64kTimeslots2m[0]->Read(0), c.maskAfter);
        EXPECT_EQ(ppParamRx2MVfChannelRx1[0]->Read(0), c.channelAfter);
    }
}

// Each write is tried twice, during a test and after it. Acceptance the second time shows that the
// running test, and not the value, was the reason for the refusal.
TEST(E1RxParams, ChangesWhileATestRunsAreRefused)
{
    const struct {
        const char* name;
        // Chooses the test to run: framing and line code are tried during the measurement, the
        // filter during the jitter test.
        bool jitterTest;
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {"framing", false, [] { ppParamRx2MFraming[0]->Write(E1_PCM31C, 0); },
         "Can't change 2M Framing whilst running"},
        {"line code", false, [] { ppParamRx2MLineCode[0]->Write(1, 0); }, "Can't change 2M Line Code whilst running"},
        {"filter", true, [] { ppParamRx2MJitterMeasFilter[0]->Write(1, 0); },
         "Can't change 2M Jitter measurement filter whilst running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
        if (c.jitterTest)
            engine.StartJitter();
        else
            engine.StartMeasurement();
        EXPECT_FALSE(engine.Write(c.write));
        const std::vector<std::string> messages = engine.Generic().Messages();
        EXPECT_EQ(messages.empty() ? "(none)" : messages.front(), c.message);
        if (c.jitterTest)
            engine.StopJitter();
        else
            engine.StopMeasurement();
        EXPECT_TRUE(engine.Write(c.write)) << "accepted once the test stopped";
    }
}

// ---- Registers

TEST(E1RxExecutables, TimeslotSelectionByFramingAndMask)
{
    // Bit n stands for timeslot n. Full payload takes every timeslot the framing does not reserve:
    // none is reserved for UNFRAM, 0 for PCM31, 0 and 16 for PCM30.
    const uint32_t all = 0xFFFFFFFFu;
    const struct {
        const char* name;
        int32_t framing;
        int32_t low;
        uint32_t mask;  // under 64K
        uint32_t selected;
        // PCM30 has 3 in the multiframe field, giving 6; PCM30C has 1 there plus the CRC-4 bit,
        // giving 3.
        uint8_t config;  // 0xC31: CRC-4 bit 0, multiframe field bits 1-2
    } cases[] = {
        {"UNFRAM", E1_UNFRAM, LO_2M, 0, all, 0},
        {"PCM31", E1_PCM31, LO_2M, 0, all & ~Ts(0), 0},
        {"PCM31C", E1_PCM31C, LO_2M, 0, all & ~Ts(0), 1},
        {"PCM30", E1_PCM30, LO_2M, 0, all & ~Ts(0) & ~Ts(16), 3 << 1},
        {"PCM30C", E1_PCM30C, LO_2M, 0, all & ~Ts(0) & ~Ts(16), 1 | 1 << 1},
        {"64K PCM31, timeslots 1, 2, 16 and 31", E1_PCM31, LO_64K, Ts(1) | Ts(2) | Ts(16) | Ts(31),
         Ts(1) | Ts(2) | Ts(16) | Ts(31), 0},
        {"64K PCM30C, timeslots 15 and 17", E1_PCM30C, LO_64K, Ts(15) | Ts(17), Ts(15) | Ts(17), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A reset runs the selection once; then the structure and the mask.
        CE1RxEngine engine;
        // Taken before the reset, so that at least one whole selection is recorded even if the
        // later settings equal the defaults.
        const uint64_t mark = engine.Generic().Mark();
        ppParameterManager[0]->Reset(0);
        ASSERT_TRUE(engine.ReceiveE1(c.framing, c.low)) << engine.Generic().Refusal();
        if (c.low == LO_64K) {
            ASSERT_TRUE(engine.Write([&] { ppParamRx64kTimeslots2m[0]->Write(c.mask, 0); }))
                << engine.Generic().Refusal();
        }
        std::vector<int> writes = engine.TimeslotWrites(mark);
        // Also needed by the erase below, which steps 32 back from the end.
        ASSERT_GE(writes.size(), 32u);
        EXPECT_EQ(writes.size() % 32, 0u) << "whole selections";
        // Earlier selections belong to steps on the way; the last 32 writes are the ones that
        // stand.
        writes.erase(writes.begin(), writes.end() - 32);
        EXPECT_EQ(writes, Selection(c.selected));
        // The cells are given as 32 digits with spaces between them, timeslot 0 first.
        EXPECT_EQ(engine.Cells(), [&] {
            std::string cells;
            for (int ts = 0; ts < 32; ++ts)
                cells += std::string(ts ? " " : "") + ((c.selected & Ts(ts)) ? "1" : "0");
            return cells;
        }());
        EXPECT_EQ(engine.Written(kConfig), c.config);
    }
}

// With a low rate that is neither 2M nor 64K the executable must return false and write no cell.
TEST(E1RxExecutables, NoSelectionForAnotherLowRate)
{
    CE1RxEngine engine;
    // The executable on parameters of the test's: a 56K low rate.
    CBoolParameter vf(ppParameterManager[0], nullptr, nullptr, false);
    CEnumParameter framing(ppParameterManager[0], 5, nullptr, nullptr, &ec2MFramed, E1_PCM31);
    CEnumParameter low(ppParameterManager[0], 8, nullptr, nullptr, nullptr, LO_56K);
    CUint32Parameter mask(ppParameterManager[0], nullptr, nullptr, Ts(1), 0xFFFFFFFFu, 0);
    // It uses the engine's own driver, so its writes appear in the engine's traffic. Declared
    // after the parameters it points to, it is destroyed before them.
    CE1TSExecutable selection(&vf, &framing, &low, &mask, ppRx2MTimeslotDriver[0]);
    uint64_t mark = engine.Generic().Mark();
    EXPECT_FALSE(selection.Execute());
    EXPECT_EQ(engine.TimeslotWrites(mark), std::vector<int>{});
    // No call to Execute here: changing the low rate makes the executable run by itself, and the
    // unchanged mark shows that its writes are the first.
    ASSERT_TRUE(engine.Write([&] { low.Write(LO_64K, 0); }));
    EXPECT_EQ(engine.TimeslotWrites(mark), Selection(Ts(1)));
}

// Two executables share one register, the VF channel's and the payload's. Comparing the traffic
// with exactly one selection of 32 writes shows that they do not both write it.
TEST(E1RxExecutables, VfChannelOwnsTheTimeslotRegister)
{
    CE1RxEngine engine;
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamRx2MVf[0]->Read(0));
    EXPECT_EQ(engine.TimeslotWrites(mark), Selection(Ts(1))) << "the channel's alone, once";
    EXPECT_EQ(engine.Written(kVfChannel), 1);
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] {
        // Channel and coding change together, and still one selection goes out.
        ppParamRx2MVfChannelRx1[0]->Write(20, 0);
        ppParam2MVfCoding[0]->Write(0, 0);
    }));
    EXPECT_EQ(engine.TimeslotWrites(mark), Selection(Ts(20)));
    EXPECT_EQ(engine.Written(kVfChannel), 20);
    // Off again: the payload's selection comes back.
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(false, 0); }));
    // PCM31 with full payload: all timeslots but 0.
    EXPECT_EQ(engine.TimeslotWrites(mark), Selection(0xFFFFFFFFu & ~Ts(0)));
    // An unframed signal has no VF channel.
    ASSERT_TRUE(engine.Write([] {
        // Framing and VF are written together; the write is accepted, but the derived flag stays
        // off.
        ppParamRx2MFraming[0]->Write(E1_UNFRAM, 0);
        ppParamVf[0]->Write(true, 0);
    }));
    EXPECT_FALSE(ppParamRx2MVf[0]->Read(0));
}

// Follows several settings into registers they share, so each check masks out its own bits.
TEST(E1RxExecutables, LineCodeTerminationEqualiserAndDemultiplexer)
{
    CE1RxEngine engine;
    // Serial register 4: bit 0 the unbalanced, bit 2 the balanced termination.
    auto terminations = [&] {
        engine.Generic().Traffic(engine.Generic().Mark());
        // 0x05 keeps bits 0 and 2, the two terminations; at most one may be on.
        return engine.Generic().Server().Module().Serial(0, 4).value & 0x05;
    };
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
    EXPECT_EQ(engine.Written(kLineCode) & 0x03, 1) << "HDB3";
    EXPECT_EQ(terminations(), 0x01u);
    ASSERT_TRUE(engine.Write([] {
        ppParamRx2MLineCode[0]->Write(1, 0);
        ppParamRx2MTerm[0]->Write(1, 0);
        ppParamRx2MEqualiser[0]->Write(true, 0);
    }));
    EXPECT_EQ(engine.Written(kLineCode) & 0x03, 0) << "AMI";
    // The equaliser is bit 5 of the line code's register, so changing one must leave the other in
    // place.
    EXPECT_EQ(engine.Written(kLineCode) & 0x20, 0x20) << "the equaliser";
    EXPECT_EQ(terminations(), 0x01u) << "MON terminates as TERM does";
    ASSERT_TRUE(engine.Write([] { ppParamRx2MTerm[0]->Write(2, 0); }));
    EXPECT_EQ(terminations(), 0x00u) << "HIZ";
    ASSERT_TRUE(engine.Write([] {
        ppParamRx2MTerm[0]->Write(0, 0);
        // TERM again, now on the balanced input: bit 2 comes on and bit 0 must go off, giving 4
        // and not 5.
        ppParamRxPdhBalanced[0]->Write(true, 0);
    }));
    EXPECT_EQ(terminations(), 0x04u) << "the balanced input's alone";

    // Out of the 8 Mbit/s demultiplexer: its bit 1 of the 8M configuration.
    ASSERT_TRUE(engine.ReceivePdh(HI_8M, LO_2M)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(erxtest::k8MConfig) & 0x02, 0x02);
    EXPECT_EQ(terminations(), 0x00u) << "no 2M line";
    // Back on the line, the demultiplexer bit has to be cleared again.
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    EXPECT_EQ(engine.Written(erxtest::k8MConfig) & 0x02, 0x00);
}

// The filter's values are loaded when the 2M signal comes on the line itself, and not when it
// comes out of a demultiplexer.
TEST(E1RxExecutables, JitterFilterIsLoadedWhen2MComesOnTheLine)
{
    CE1RxEngine engine;
    // Collects the writes to two four-byte values, one byte at each address; other traffic is left
    // out.
    auto filters = [&](uint64_t mark) {
        const uint16_t hp1 = erxtest::kJitHp1, hp2 = erxtest::kJitHp2;
        return engine.Generic().Writes(mark, {hp1, uint16_t(hp1 + 1), uint16_t(hp1 + 2), uint16_t(hp1 + 3), hp2,
                                              uint16_t(hp2 + 1), uint16_t(hp2 + 2), uint16_t(hp2 + 3)});
    };
    // Starts from another rate, so that going to 2M is a real change and the load falls after the
    // mark.
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    // 108 = 0x6C, 116736 = 0x01C800, little-endian.
    EXPECT_EQ(filters(mark), (std::vector<std::string>{"W 4D80 6C", "W 4D81 00", "W 4D82 00", "W 4D83 00", "W 4D84 00",
                                                       "W 4D85 C8", "W 4D86 01", "W 4D87 00"}));
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.ReceivePdh(HI_8M, LO_2M));
    EXPECT_EQ(filters(mark), std::vector<std::string>{}) << "a demultiplexed 2M";
}

// Results measured under an old framing, timeslot choice or filter must not be read as current
// ones; a new line code leaves them valid.
TEST(E1RxExecutables, FramingTimeslotsAndFilterInvalidateTheResults)
{
    const struct {
        const char* name;
        std::function<void()> write;
        bool invalidates;
    } changes[] = {
        {"framing", [] { ppParamRx2MFraming[0]->Write(E1_PCM30, 0); }, true},
        {"timeslots", [] { ppParamRx64kTimeslots2m[0]->Write(Ts(5), 0); }, true},
        {"filter", [] { ppParamRx2MJitterMeasFilter[0]->Write(1, 0); }, true},
        {"line code", [] { ppParamRx2MLineCode[0]->Write(1, 0); }, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        // The 64K low rate makes the timeslot mask count.
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31, LO_64K));
        // Written by hand to make the result valid without running a measurement; 0.5 itself has
        // no meaning.
        ppResult2MFasErrRate[0]->Write(0.5f, 0);
        ASSERT_TRUE(engine.Write(c.write)) << engine.Generic().Refusal();
        EXPECT_EQ(ppResult2MFasErrRate[0]->IsValid(0), !c.invalidates);
    }
}

}  // namespace
