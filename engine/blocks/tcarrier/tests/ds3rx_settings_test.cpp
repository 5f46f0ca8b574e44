// The 45 Mbit/s receive settings over the stand-in: a fresh instance's saved
// lines, the framing forced by a DS1 low rate and the framing fields, the
// refusals with their messages, the line code's two writes with their gap,
// the termination, the customer edition's jitter switch, the jitter filter
// words and the results a framing, channel or filter change invalidates.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/ETermExecutables.h"
#include "engine/blocks/generic/GenRxDrivers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds3RxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace ds3rxtest;
using blocktest::values::HI_2M;
using blocktest::values::HI_45M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_2M;
using blocktest::values::LO_45M;

// Checks which settings a DS3 line saves, and that saved text, loaded after a reset, brings back
// the same values and the same text.
TEST(Ds3RxParams, FreshDs3LineSavesTheSettingsThatApply)
{
    CDs3RxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds3Rx), std::vector<std::string>{}) << "a 2M line";
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M)) << engine.Generic().Refusal();
    // The channel and the jitter filter are missing from this list, since neither applies on a
    // plain 45M line. Untouched settings carry U, and a written one carries C, as the saved
    // channel 17 shows further down.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::Ds3Rx), (std::vector<std::string>{
                                                                       "EnumParam RX:PDH:45M:FRAM V U 0",
                                                                       "EnumParam RX:PDH:45M:LINE:CODE V U 0",
                                                                       "Uint8Param RX:PDH:45M:AUTO:CHAN V U 1",
                                                                       "EnumParam RX:PDH:45M:AUTO:MODE V U 0",
                                                                       "EnumParam RX:PDH:45M:LINE:LEVEL V U 1",
                                                                   }));
    // The auto mode's channel applies with DS1 (the default) while a DS3 is received.
    EXPECT_TRUE(ppParamRx45MAutoChanValid[0]->Read(0));
    // The three settings are moved away from their defaults in one transaction, so a load that did
    // nothing could not pass for a good one.
    ASSERT_TRUE(engine.Write([] {
        ppParamRx45MFraming[0]->Write(DS3_CBIT, 0);
        ppParamRx45MAutoChan[0]->Write(17, 0);
        ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_MON, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    EXPECT_NE(text.find("Uint8Param RX:PDH:45M:AUTO:CHAN V C 17"), std::string::npos) << text;
    ppParameterManager[0]->Reset(0);
    // The reset must really have changed the text. If it had not, the comparison after the load
    // would prove nothing.
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    // Comparing the whole text also covers settings that the test does not read back one by one.
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamRx45MFraming[0]->Read(0), DS3_CBIT);
    EXPECT_EQ(ppParamRx45MAutoChan[0]->Read(0), 17);
    EXPECT_EQ(ppParamRx45MLineLevel[0]->Read(0), DS3_LEVEL_MON);
}

TEST(Ds3RxParams, FramingFlagsAndFields)
{
    // Field bit 1: 1 unframed; bit 0: the frame type, 0 for M13.
    const struct {
        const char* name;
        int32_t low;
        int32_t framing;  // written after the structure; -1 none
        int32_t expected;
        bool framed, cbit;
        int fields;
    } cases[] = {
        {"UNFRAM", LO_45M, DS3_UNFRAM, DS3_UNFRAM, false, false, 0x03},
        {"M13", LO_45M, DS3_M13, DS3_M13, true, false, 0x00},
        {"C-BIT", LO_45M, DS3_CBIT, DS3_CBIT, true, true, 0x01},
        {"a DS1 low rate frames an unframed DS3", LO_1M5, -1, DS3_M13, true, false, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M)) << engine.Generic().Refusal();
        // Unframed is the default on a 45M low rate. The last row depends on it, because only then
        // does the change to M13 show that the framing was forced.
        ASSERT_EQ(ppParamRx45MFraming[0]->Read(0), DS3_UNFRAM);
        // The low rate is changed in a second step, after the unframed DS3 is in place, so the row
        // tests the transition and not a fresh line.
        if (c.low != LO_45M) {
            ASSERT_TRUE(engine.ReceivePdh(HI_45M, c.low)) << engine.Generic().Refusal();
        }
        // A value of -1 leaves the framing alone, so the expected M13 comes from the low rate and
        // nothing else.
        if (c.framing >= 0) {
            ASSERT_TRUE(engine.Write([&] { ppParamRx45MFraming[0]->Write(c.framing, 0); }))
                << engine.Generic().Refusal();
        }
        EXPECT_EQ(ppParamRx45MFraming[0]->Read(0), c.expected);
        EXPECT_EQ(ppParamRx45MFramed[0]->Read(0), c.framed);
        EXPECT_EQ(ppParamRx45MCBit[0]->Read(0), c.cbit);
        // The mask keeps the two framing bits and ignores the rest of the register. An unframed
        // line sets both, 0x03, and C-BIT sets just the frame type, 0x01.
        EXPECT_EQ(engine.Written(kConfig) & 0x03, c.fields);
    }
}

TEST(Ds3RxParams, RefusalsLeaveEverythingAsItWas)
{
    const struct {
        const char* name;
        int32_t low;
        // The write is kept as a function because it must run inside the engine's transaction,
        // after the row's line has been set up.
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {"UNFRAM with a DS1 low rate", LO_1M5, [] { ppParamRx45MFraming[0]->Write(DS3_UNFRAM, 0); },
         "45M must be framed for 1M5 low rate"},
        {"UNFRAM as the DS1 comes", LO_45M,
         [] {
             // Both values are written in one transaction. The framing has to be judged against
             // the low rate that is coming, not the 45M one still in force.
             ppParamRxPdhLoRate[0]->Write(LO_1M5, 0);
             ppParamRx45MFraming[0]->Write(DS3_UNFRAM, 0);
         },
         "45M must be framed for 1M5 low rate"},
        {"channel 0", LO_1M5, [] { ppParamRx45MChan[0]->Write(0, 0); }, "Number RX:PDH:45M:CHAN out of range 1<0<28"},
        {"channel 29", LO_1M5, [] { ppParamRx45MChan[0]->Write(29, 0); },
         "Number RX:PDH:45M:CHAN out of range 1<29<28"},
        {"auto channel 29", LO_45M, [] { ppParamRx45MAutoChan[0]->Write(29, 0); },
         "Number RX:PDH:45M:AUTO:CHAN out of range 1<29<28"},
        {"channel 1", LO_1M5, [] { ppParamRx45MChan[0]->Write(1, 0); }, "(accepted)"},
        {"channel 28", LO_1M5, [] { ppParamRx45MChan[0]->Write(28, 0); }, "(accepted)"},
        {"level 4", LO_45M, [] { ppParamRx45MLineLevel[0]->Write(4, 0); },
         "Enum RX:PDH:45M:LINE:LEVEL out of range 4<4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_45M, c.low)) << engine.Generic().Refusal();
        // The text is taken after the line is set up, so the comparison shows the effect of the
        // refused write alone.
        const std::string before = engine.Generic().Saved();
        // Refused gives back the message, or "(accepted)" when the write went through. Channels 1
        // and 28 therefore sit in the same table as 0 and 29 and pin both ends of the range.
        EXPECT_EQ(engine.Refused(c.write), c.message);
        if (std::string(c.message) != "(accepted)") {
            EXPECT_EQ(engine.Generic().Saved(), before) << "nothing changed";
        }
    }
}

TEST(Ds3RxParams, AutoChannelAppliesOnlyWithTheDs1AutoMode)
{
    CDs3RxEngine engine;
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M));
    const struct {
        int32_t mode;
        bool valid;
    } modes[] = {{1, false}, {2, false}, {0, true}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        ASSERT_TRUE(engine.Write([&] { ppParamRx45MAutoMode[0]->Write(m.mode, 0); }));
        EXPECT_EQ(ppParamRx45MAutoChanValid[0]->Read(0), m.valid);
    }
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    EXPECT_FALSE(ppParamRx45MAutoChanValid[0]->Read(0)) << "no DS3 received";
}

TEST(Ds3RxParams, ChangesWhileATestRunsAreRefused)
{
    // The line level stands in the table as the counterpart: it may be changed while a test runs,
    // so its expected text is "(accepted)".
    const struct {
        const char* message;
        std::function<void()> write;
    } changes[] = {
        {"Can't change 45M Framing whilst running", [] { ppParamRx45MFraming[0]->Write(DS3_CBIT, 0); }},
        {"Can't change 45M Line Code whilst running", [] { ppParamRx45MLineCode[0]->Write(1, 0); }},
        {"Can't change 45M Channel whilst running", [] { ppParamRx45MChan[0]->Write(2, 0); }},
        {"Can't change 45M Jitter measurement filter whilst running",
         [] { ppParamRx45MJitterMeasFilter[0]->Write(1, 0); }},
        {"(accepted)", [] { ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_LOW, 0); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.message);
        CDs3RxEngine engine;
        // With a 1M5 low rate the framing is M13 and the channel applies, so the writes to C-BIT
        // and channel 2 are real changes that nothing but the running test refuses.
        ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_1M5));
        engine.StartMeasurement();
        ASSERT_TRUE(ppParamMeasure[0]->Read(0));
        EXPECT_EQ(engine.Refused(c.write), c.message);
        engine.StopMeasurement();
        // The same write goes through once the measurement has stopped, which shows that the
        // refusal came from the running test and not from the value.
        EXPECT_EQ(engine.Refused(c.write), "(accepted)") << "nothing running";
    }
    // The filter also while a jitter test runs.
    CDs3RxEngine engine;
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M));
    // Here the jitter test runs without the main measurement, so the refusal has to look at the
    // jitter test's own flag.
    engine.StartJitter();
    ASSERT_TRUE(ppJitterMeasParamMeasure[0]->Read(0));
    EXPECT_EQ(engine.Refused([] { ppParamRx45MJitterMeasFilter[0]->Write(1, 0); }),
              "Can't change 45M Jitter measurement filter whilst running");
}

TEST(Ds3RxExecutables, LineCodeIsWrittenTwiceApartOnlyOnTheLine)
{
    // The batches' times: the second write follows the first's 100 ms wait.
    auto timedWrites = [](CDs3RxEngine& e, uint64_t from) {
        std::vector<std::pair<double, std::string>> writes;
        std::istringstream log(e.Generic().Server().Control("log times " + std::to_string(from)));
        char address[16];
        // The formatted pattern is ten characters long, "0x", four hex digits and " <- ", which is
        // why the value is cut out ten characters after the match.
        std::snprintf(address, sizeof address, "0x%04X <- ", ds3rxtest::kLineCode);
        for (std::string line; std::getline(log, line);) {
            const size_t at = line.find(address);
            const size_t plus = line.find(" +");
            // A line counts only when it holds both the line code register and a time. The number
            // after " +" is the time, and the text after the arrow is the value written.
            if (at != std::string::npos && plus != std::string::npos)
                writes.emplace_back(std::stod(line.substr(plus + 2)), line.substr(at + 10));
        }
        return writes;
    };
    const struct {
        const char* name;
        int32_t high;
        int32_t code;
        const char* value;  // null: nothing written
    } cases[] = {
        {"AMI on the line", HI_45M, 1, "0x03"},
        {"B3ZS on the line", HI_45M, 0, "0x02"},
        {"AMI on a 2M line", HI_2M, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(c.high, c.high == HI_45M ? LO_45M : LO_2M));
        // The code is first set to 1 before the log position is taken, so these writes stay out of
        // the part that is read.
        ASSERT_TRUE(engine.Write([] { ppParamRx45MLineCode[0]->Write(1, 0); }));
        const uint64_t mark = engine.Generic().Mark();
        // The other code goes in first, so that the write after it is a real change in both
        // directions. For B3ZS the code is already 1 here, and the change to 0 follows.
        ASSERT_TRUE(engine.Write([&] { ppParamRx45MLineCode[0]->Write(c.code == 1 ? 0 : 1, 0); }));
        ASSERT_TRUE(engine.Write([&] { ppParamRx45MLineCode[0]->Write(c.code, 0); }));
        engine.Generic().Mark();
        std::vector<std::pair<double, std::string>> writes = timedWrites(engine, mark);
        // On a 2M line the setting changes but nothing may reach the register.
        if (c.value == nullptr) {
            EXPECT_TRUE(writes.empty());
            continue;
        }
        // The last transaction's two writes.
        ASSERT_GE(writes.size(), 2u);
        // Earlier transactions may have logged writes as well, so the pair is taken from the end.
        const auto& first = writes[writes.size() - 2];
        const auto& second = writes.back();
        EXPECT_EQ(first.second.substr(0, 4), c.value);
        EXPECT_EQ(second.second.substr(0, 4), c.value);
        // The wait is 100 ms, and the check asks for 90 to leave room for timing. Two writes sent
        // in one batch would lie much closer together.
        EXPECT_GE(second.first - first.first, 90.0) << "the first is sent before the wait";
    }
}

TEST(Ds3RxExecutables, EveryLevelTerminatesAndLeavingWithdrawsOnlyTheDs3)
{
    CDs3RxEngine engine;
    // The unbalanced termination is bit 0 of serial register 4.
    auto terminated = [&] {
        engine.Generic().Traffic(engine.Generic().Mark());
        return (engine.Generic().Server().Module().Serial(0, 4).value & 0x01) != 0;
    };
    // The bit must be clear on a 2M line to begin with, or the checks at the four levels would
    // pass without the DS3 doing anything.
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    EXPECT_FALSE(terminated());
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M));
    // The four levels are tried in turn on one line, so a change of level must not drop the
    // termination either.
    for (int32_t level : {DS3_LEVEL_HIGH, DS3_LEVEL_RX_DSX, DS3_LEVEL_MON, DS3_LEVEL_LOW}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(engine.Write([&] { ppParamRx45MLineLevel[0]->Write(level, 0); }));
        EXPECT_TRUE(terminated());
    }
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    EXPECT_FALSE(terminated()) << "the DS3 withdrew";

    // Another requester (the 140 Mbit/s line's, on a flag of the test's).
    CBoolParameter other(ppParameterManager[0], nullptr, nullptr, false);
    // This second requester works on the same termination driver as the DS3. It is declared after
    // its flag and the engine, so it is destroyed before them.
    CE4TermExecutable e4(&other, ppRxUnBalTermDriver[0]);
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M));
    ASSERT_TRUE(engine.Write([&] { other.Write(true, 0); }));
    // The DS3 withdraws while the other request still stands. The termination may be released only
    // with the last requester, as the last two lines show.
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    EXPECT_TRUE(terminated()) << "the other requester keeps it";
    ASSERT_TRUE(engine.Write([&] { other.Write(false, 0); }));
    EXPECT_FALSE(terminated());
}

TEST(Ds3RxParams, CustomerEditionJitterNeedsTheHighLevel)
{
    const struct {
        const char* name;
        int32_t mode;
        std::function<void()> write;
        const char* message;
        bool jitter;  // RX:45M:JIT after it
    } cases[] = {
        {"DSX alone switches it off", WEXA_DS3, [] { ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_RX_DSX, 0); },
         "(accepted)", false},
        {"DSX with it on", WEXA_DS3,
         [] {
             ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_RX_DSX, 0);
             ppParamJitterDs3Mode[0]->Write(true, 0);
         },
         "Jitter Only available in Term", true},
        {"HIGH keeps it", WEXA_DS3, [] { ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_HIGH, 0); }, "(accepted)", true},
        {"outside the DS3 mode", WEXA_NORMAL,
         [] {
             ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_LOW, 0);
             ppParamJitterDs3Mode[0]->Write(true, 0);
         },
         "(accepted)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M));
        // The mode, the high level and the jitter go in together, because in the DS3 mode jitter
        // is accepted only with that level.
        ASSERT_TRUE(engine.Write([&] {
            ppParamWexaOperatingMode[0]->Write(c.mode, 0);
            ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_HIGH, 0);
            ppParamJitterDs3Mode[0]->Write(true, 0);
        })) << engine.Generic().Refusal();
        // The DS3 flag follows from the operating mode. Checking it here shows that each row
        // really tests the edition it names.
        ASSERT_EQ(ppParamWexaDs3[0]->Read(0), c.mode == WEXA_DS3);
        EXPECT_EQ(engine.Refused(c.write), c.message);
        EXPECT_EQ(ppParamJitterDs3Mode[0]->Read(0), c.jitter);
    }
}

TEST(Ds3RxExecutables, JitterFilterWordsWhenTheDs3ComesOnTheLine)
{
    CDs3RxEngine engine;
    // Each of the two filter words is four registers wide, so eight addresses are picked out of
    // the log and other writes are ignored.
    auto filters = [&](uint64_t mark) {
        return engine.Generic().Writes(
            mark, {kJitHp1, kJitHp1 + 1, kJitHp1 + 2, kJitHp1 + 3, kJitHp2, kJitHp2 + 1, kJitHp2 + 2, kJitHp2 + 3});
    };
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_45M));
    // 10 = 0x0A, 129600 = 0x01FA40, little-endian.
    EXPECT_EQ(filters(mark), (std::vector<std::string>{"W 4D80 0A", "W 4D81 00", "W 4D82 00", "W 4D83 00", "W 4D84 40",
                                                       "W 4D85 FA", "W 4D86 01", "W 4D87 00"}));
    // A new mark is taken so that the words written on arrival are not seen again when the line
    // goes back to 2M.
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    EXPECT_EQ(filters(mark), std::vector<std::string>{}) << "leaving clears nothing";
}

TEST(Ds3RxExecutables, FramingChannelAndFilterInvalidateTheResults)
{
    const struct {
        const char* name;
        std::function<void()> write;
        // The line code and the line level are the rows that must leave the results standing, so a
        // block that invalidated on any change would fail here.
        bool invalidates;
    } changes[] = {
        {"framing", [] { ppParamRx45MFraming[0]->Write(DS3_CBIT, 0); }, true},
        {"channel", [] { ppParamRx45MChan[0]->Write(9, 0); }, true},
        {"filter", [] { ppParamRx45MJitterMeasFilter[0]->Write(1, 0); }, true},
        {"line code", [] { ppParamRx45MLineCode[0]->Write(1, 0); }, false},
        {"line level", [] { ppParamRx45MLineLevel[0]->Write(DS3_LEVEL_LOW, 0); }, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        // The 1M5 low rate gives an M13 framing and makes the channel apply, so the framing and
        // channel rows are real changes.
        ASSERT_TRUE(engine.ReceivePdh(HI_45M, LO_1M5));
        ASSERT_TRUE(engine.Write([] { ppParamWander[0]->Write(true, 0); })) << "the filter applies";
        // A value is written straight into one result to make it valid, so no measurement has to
        // run. A running one would also have the framing, channel and filter writes refused.
        ppResult45MFasErrRate[0]->Write(0.5f, 0);
        ASSERT_TRUE(engine.Write(c.write)) << engine.Generic().Refusal();
        EXPECT_EQ(ppResult45MFasErrRate[0]->IsValid(0), !c.invalidates);
    }
}

}  // namespace
