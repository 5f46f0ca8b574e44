// The 140, 34 and 8 Mbit/s receive settings over the stand-in: a fresh
// instance's saved lines, the forced framing, the refusals with their
// messages, the registers the settings write, the terminations and the
// results that a framing, channel or filter change invalidates.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/ERxDrivers.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETermExecutables.h"
#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using namespace erxtest;

TEST(ERxParams, FreshInstanceSavesTheSettingsThatApply)
{
    CERxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    for (EBlock block : {EBlock::E4Rx, EBlock::E3Rx, EBlock::E2Rx})
        EXPECT_EQ(engine.Generic().BlockParameterLines(block), std::vector<std::string>{}) << "a fresh 2M line";
    EXPECT_EQ(ppParamRx140MFraming[0]->Read(0), FRAMED_G751);
    EXPECT_EQ(ppParamRx34MFraming[0]->Read(0), FRAMED_UNFRAM);
    EXPECT_EQ(ppParamRx8MFraming[0]->Read(0), FRAMED_UNFRAM);

    // A 34 Mbit/s line carrying 8 Mbit/s: the 8M framing and termination
    // are not on the line, the 8M channel is not demultiplexed.
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_8M)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::E3Rx), (std::vector<std::string>{
                                                                      "EnumParam RX:PDH:34M:FRAM V C 1",
                                                                      "EnumParam RX:PDH:34M:LINE:CODE V U 0",
                                                                      "Uint8Param RX:PDH:34M:CHAN V U 1",
                                                                      "EnumParam RX:PDH:34M:TERM V U 0",
                                                                      "EnumParam RX:PDH:34M:JIT:MEAS:FILTER V U 0",
                                                                  }));
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::E2Rx),
              (std::vector<std::string>{"EnumParam RX:PDH:8M:FRAM V U 0"}));
    // Changed, saved, reset and loaded back.
    ASSERT_TRUE(engine.Write([] {
        ppParamRx34MChan[0]->Write(4, 0);
        ppParamRx34MLineCode[0]->Write(1, 0);
        ppParamRx34MJitterMeasFilter[0]->Write(1, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    EXPECT_NE(text.find("Uint8Param RX:PDH:34M:CHAN V C 4"), std::string::npos) << text;
    ppParameterManager[0]->Reset(0);
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamRx34MChan[0]->Read(0), 4);
    EXPECT_EQ(ppParamRx34MJitterMeasFilter[0]->Read(0), 1);

    // Wander recording applies with a wander measurement on the line.
    ASSERT_TRUE(engine.Write([] {
        ppParamWander[0]->Write(true, 0);
        ppParamRx34MWanderSave[0]->Write(true, 0);
    })) << engine.Generic().Refusal();
    EXPECT_TRUE(ppParamRx34MWanderSaveEnabled[0]->Read(0));
    ASSERT_TRUE(engine.Write([] { ppParamWander[0]->Write(false, 0); }));
    EXPECT_FALSE(ppParamRx34MWanderSaveEnabled[0]->Read(0));
}

// One transaction after a structure, and what it leaves: the refusal's
// message, or the framings.
struct SERxCase {
    const char* name;
    std::function<bool(CERxEngine&)> structure;
    std::function<void()> writes;
    const char* message;  // null: accepted
    int32_t framing140M;
    int32_t framing34M;
    int32_t framing8M;
};

std::function<bool(CERxEngine&)> Pdh(int32_t high, int32_t low)
{
    return [=](CERxEngine& e) { return e.ReceivePdh(high, low); };
}

std::function<bool(CERxEngine&)> In140M()
{
    return [](CERxEngine& e) { return e.ReceiveIn140M(); };
}

std::function<bool(CERxEngine&)> Carrying34MIn140M()
{
    return [](CERxEngine& e) { return e.Carry34MIn140M(); };
}

TEST(ERxParams, FramingsAndTheirRules)
{
    const SERxCase cases[] = {
        {"140M unframed alone", In140M(), [] { ppParamRx140MFraming[0]->Write(FRAMED_UNFRAM, 0); }, nullptr,
         FRAMED_UNFRAM, FRAMED_UNFRAM, FRAMED_UNFRAM},
        {"140M carrying 34M", Carrying34MIn140M(), [] { ppParamRx140MFraming[0]->Write(FRAMED_UNFRAM, 0); },
         "140M must be framed for 2M low rate", FRAMED_G751, FRAMED_UNFRAM, FRAMED_UNFRAM},
        {"34M carrying 8M", Pdh(HI_34M, LO_8M), [] { ppParamRx34MFraming[0]->Write(FRAMED_UNFRAM, 0); },
         "34M must be framed for 8/2M low rate", FRAMED_G751, FRAMED_G751, FRAMED_UNFRAM},
        {"8M carrying 2M", Pdh(HI_8M, LO_2M), [] { ppParamRx8MFraming[0]->Write(FRAMED_UNFRAM, 0); },
         "8M must be framed for 2M low rate", FRAMED_G751, FRAMED_UNFRAM, FRAMED_G751},
        {"34M carrying 2M through 8M", Pdh(HI_34M, LO_2M), [] { ppParamRx8MFraming[0]->Write(FRAMED_UNFRAM, 0); },
         "8M must be framed for 2M low rate", FRAMED_G751, FRAMED_G751, FRAMED_G751},
        // A framing written with a structure change stands: unframed, the
        // lower rate gone, although the auto would keep the committed G751.
        {"34M unframed as 8M goes", Pdh(HI_34M, LO_8M),
         [] {
             ppParamRxPdhLoRate[0]->Write(LO_34M, 0);
             ppParamRx34MFraming[0]->Write(FRAMED_UNFRAM, 0);
         },
         nullptr, FRAMED_G751, FRAMED_UNFRAM, FRAMED_UNFRAM},
        // ... and an unframed one beside a lower rate is refused.
        {"34M unframed as 8M comes", Pdh(HI_34M, LO_34M),
         [] {
             ppParamRxPdhLoRate[0]->Write(LO_8M, 0);
             ppParamRx34MFraming[0]->Write(FRAMED_UNFRAM, 0);
         },
         "34M must be framed for 8/2M low rate", FRAMED_G751, FRAMED_UNFRAM, FRAMED_UNFRAM},
        {"140M on the line", Pdh(HI_2M, LO_2M), [] { ppParamRxPdhHiRate[0]->Write(HI_140M, 0); },
         "E4 line is not support", FRAMED_G751, FRAMED_UNFRAM, FRAMED_UNFRAM},
        {"140M monitor", In140M(), [] { ppParamRx140MTerm[0]->Write(1, 0); }, "Not Developed", FRAMED_G751,
         FRAMED_UNFRAM, FRAMED_UNFRAM},
        {"34M channel 0", Pdh(HI_34M, LO_8M), [] { ppParamRx34MChan[0]->Write(0, 0); },
         "Number RX:PDH:34M:CHAN out of range 1<0<4", FRAMED_G751, FRAMED_G751, FRAMED_UNFRAM},
        {"34M channel 5", Pdh(HI_34M, LO_8M), [] { ppParamRx34MChan[0]->Write(5, 0); },
         "Number RX:PDH:34M:CHAN out of range 1<5<4", FRAMED_G751, FRAMED_G751, FRAMED_UNFRAM},
    };
    for (const SERxCase& c : cases) {
        SCOPED_TRACE(c.name);
        CERxEngine engine;
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(c.structure(engine)) << engine.Generic().Refusal();
        const std::string before = engine.Generic().Saved();
        EXPECT_EQ(engine.Refused(c.writes), c.message ? c.message : "(accepted)");
        if (c.message) {
            EXPECT_EQ(engine.Generic().Saved(), before) << "nothing changed";
        }
        EXPECT_EQ(ppParamRx140MFraming[0]->Read(0), c.framing140M);
        EXPECT_EQ(ppParamRx34MFraming[0]->Read(0), c.framing34M);
        EXPECT_EQ(ppParamRx8MFraming[0]->Read(0), c.framing8M);
    }
}

TEST(ERxParams, CarryingALowerRateFramesAnUnframedCarrier)
{
    CERxEngine engine;
    ASSERT_TRUE(engine.ReceiveIn140M()) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRx140MFraming[0]->Write(FRAMED_UNFRAM, 0); }));
    EXPECT_FALSE(ppParamRx140MFramed[0]->Read(0));
    EXPECT_EQ(engine.Written(k140MConfig) & 0x01, 1) << "unframed";

    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Carry34MIn140M()) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRx140MFraming[0]->Read(0), FRAMED_G751);
    EXPECT_TRUE(ppParamRx140MFramed[0]->Read(0));
    EXPECT_EQ(engine.LastWrite(mark, k140MConfig), 0) << "0 is framed";
    // The 34 Mbit/s on a line is forced the same way once it carries 8 Mbit/s.
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written(k34MConfig) & 0x03, 0x01) << "unframed, not demultiplexed";
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_8M)) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRx34MFraming[0]->Read(0), FRAMED_G751);
    EXPECT_EQ(engine.LastWrite(mark, k34MConfig) & 0x03, 0x02) << "framed and demultiplexed";
}

TEST(ERxParams, ChangesWhileATestRunsAreRefused)
{
    struct SChange {
        const char* message;  // null: accepted while a measurement runs
        std::function<void()> write;
    };
    const SChange changes[] = {
        {"Can't change 140M Framing whilst running", [] { ppParamRx140MFraming[0]->Write(FRAMED_UNFRAM, 0); }},
        {"Can't change 140M channel whilst running", [] { ppParamRx140MChan[0]->Write(2, 0); }},
        {"Can't change 34M Framing whilst running", [] { ppParamRx34MFraming[0]->Write(FRAMED_G751, 0); }},
        {"Can't change 34M Line Code whilst running", [] { ppParamRx34MLineCode[0]->Write(1, 0); }},
        {"Can't change 34M channel whilst running", [] { ppParamRx34MChan[0]->Write(2, 0); }},
        {"Can't change 8M Framing whilst running", [] { ppParamRx8MFraming[0]->Write(FRAMED_G751, 0); }},
        {"Can't change 8M Line Code whilst running", [] { ppParamRx8MLineCode[0]->Write(1, 0); }},
        {"Can't change 8M channel whilst running", [] { ppParamRx8MChan[0]->Write(2, 0); }},
        {nullptr, [] { ppParamRx34MJitterMeasFilter[0]->Write(1, 0); }},
    };
    for (const SChange& c : changes) {
        SCOPED_TRACE(c.message ? c.message : "filter");
        CERxEngine engine;
        ASSERT_TRUE(engine.IsReady());
        engine.StartMeasurement();
        ASSERT_TRUE(ppParamMeasure[0]->Read(0));
        EXPECT_EQ(engine.Refused(c.write), c.message ? c.message : "(accepted)");
    }
    // The filter only while a jitter test runs.
    CERxEngine engine;
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    engine.StartJitter();
    ASSERT_TRUE(ppJitterMeasParamMeasure[0]->Read(0));
    EXPECT_EQ(engine.Refused([] { ppParamRx34MJitterMeasFilter[0]->Write(1, 0); }),
              "Can't change 34M Jitter measurement filter whilst running");
    engine.StopJitter();
    EXPECT_EQ(engine.Refused([] { ppParamRx34MJitterMeasFilter[0]->Write(1, 0); }), "(accepted)");
}

TEST(ERxExecutables, ChannelsDemultiplexersAndLineCodes)
{
    {
        CERxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_2M)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([] {
            ppParamRx34MChan[0]->Write(3, 0);
            ppParamRx8MChan[0]->Write(4, 0);
        }));
        // Channel field bits 2-3: channel - 1; bit 1: the tributary is demultiplexed.
        EXPECT_EQ(engine.Written(k34MConfig), (2 << 2) | 0x02);
        EXPECT_EQ(engine.Written(erxtest::k8MConfig) >> 2, 3);
        EXPECT_EQ(engine.Written(erxtest::k8MConfig) & 0x01, 0) << "the 8M is framed for its 2M";
    }
    struct SCode {
        const char* name;
        int32_t high;
        int32_t low;
        std::function<void()> write;
        int value;  // -1: nothing written
    };
    const SCode codes[] = {
        {"34M AMI on the line", HI_34M, LO_34M, [] { ppParamRx34MLineCode[0]->Write(1, 0); }, 1},
        {"8M AMI on the line", HI_8M, LO_8M, [] { ppParamRx8MLineCode[0]->Write(1, 0); }, 1},
        {"8M AMI inside 34M", HI_34M, LO_8M, [] { ppParamRx8MLineCode[0]->Write(1, 0); }, -1},
        {"34M AMI on a 2M line", HI_2M, LO_2M, [] { ppParamRx34MLineCode[0]->Write(1, 0); }, -1},
    };
    for (const SCode& c : codes) {
        SCOPED_TRACE(c.name);
        CERxEngine e;
        ASSERT_TRUE(e.ReceivePdh(c.high, c.low)) << e.Generic().Refusal();
        const uint64_t mark = e.Generic().Mark();
        ASSERT_TRUE(e.Write(c.write)) << e.Generic().Refusal();
        EXPECT_EQ(e.LastWrite(mark, erxtest::kLineCode), c.value);
    }
}

TEST(ERxExecutables, TerminationsAskForTheirOwnUser)
{
    CERxEngine engine;
    // The unbalanced termination is bit 0 of serial register 4.
    auto terminated = [&] {
        engine.Generic().Traffic(engine.Generic().Mark());
        return (engine.Generic().Server().Module().Serial(0, 4).value & 0x01) != 0;
    };
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    EXPECT_TRUE(terminated());
    ASSERT_TRUE(engine.Write([] { ppParamRx34MTerm[0]->Write(1, 0); }));
    EXPECT_TRUE(terminated()) << "MON terminates as TERM does";

    // The 140 Mbit/s line never comes (its rule refuses it): its
    // executable on a line flag of the test's, beside the 34M one.
    CBoolParameter line140M(ppParameterManager[0], nullptr, nullptr, false);
    CE4TermExecutable e4(&line140M, ppRxUnBalTermDriver[0]);
    ASSERT_TRUE(engine.Write([&] { line140M.Write(true, 0); }));
    ASSERT_TRUE(engine.ReceivePdh(HI_8M, LO_8M));
    EXPECT_TRUE(terminated()) << "the 140M user still asks";
    ASSERT_TRUE(engine.Write([] { ppParamRx8MTerm[0]->Write(1, 0); })) << "kept, switches nothing";
    ASSERT_TRUE(engine.Write([&] { line140M.Write(false, 0); }));
    EXPECT_FALSE(terminated()) << "the 8M line asks for nothing";
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    EXPECT_TRUE(terminated());
}

TEST(ERxExecutables, JitterFilterIsLoadedWhen34MComesOnTheLine)
{
    CERxEngine engine;
    auto filters = [&](uint64_t mark) {
        return engine.Generic().Writes(
            mark, {kJitHp1, kJitHp1 + 1, kJitHp1 + 2, kJitHp1 + 3, kJitHp2, kJitHp2 + 1, kJitHp2 + 2, kJitHp2 + 3});
    };
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    // 108 = 0x6C, 130581 = 0x01FE15, little-endian.
    EXPECT_EQ(filters(mark), (std::vector<std::string>{"W 4D80 6C", "W 4D81 00", "W 4D82 00", "W 4D83 00", "W 4D84 15",
                                                       "W 4D85 FE", "W 4D86 01", "W 4D87 00"}));
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    EXPECT_EQ(filters(mark), std::vector<std::string>{}) << "leaving clears nothing";
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Carry34MIn140M());
    EXPECT_EQ(filters(mark), std::vector<std::string>{}) << "a demultiplexed 34M";
}

TEST(ERxExecutables, FramingChannelAndFilterInvalidateTheResults)
{
    const struct {
        const char* name;
        std::function<void()> write;
    } changes[] = {
        {"140M framing", [] { ppParamRx140MFraming[0]->Write(FRAMED_UNFRAM, 0); }},
        {"140M channel", [] { ppParamRx140MChan[0]->Write(2, 0); }},
        {"34M framing", [] { ppParamRx34MFraming[0]->Write(FRAMED_G751, 0); }},
        {"34M channel", [] { ppParamRx34MChan[0]->Write(2, 0); }},
        {"8M framing", [] { ppParamRx8MFraming[0]->Write(FRAMED_G751, 0); }},
        {"8M channel", [] { ppParamRx8MChan[0]->Write(2, 0); }},
        {"34M filter", [] { ppParamRx34MJitterMeasFilter[0]->Write(1, 0); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        CERxEngine engine;
        ppResult8MFasErrRate[0]->Write(0.5f, 0);
        ASSERT_TRUE(ppResult8MFasErrRate[0]->IsValid(0));
        ASSERT_TRUE(engine.Write(c.write)) << engine.Generic().Refusal();
        EXPECT_FALSE(ppResult8MFasErrRate[0]->IsValid(0));
    }
    CERxEngine engine;
    ppResult8MFasErrRate[0]->Write(0.5f, 0);
    ASSERT_TRUE(engine.Write([] { ppParamRx34MLineCode[0]->Write(1, 0); }));
    EXPECT_TRUE(ppResult8MFasErrRate[0]->IsValid(0)) << "a line code keeps them";
}

}  // namespace
