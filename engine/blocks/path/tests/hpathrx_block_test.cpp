// The high-order path receiver over the stand-in, passes run by hand: a
// fresh instance's configuration lines and limits, the refusals while a test
// runs, the expected C2 label of each structure and the registers the
// settings drive, and two instances built and torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxDrivers.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using hpathrxtest::CHPathRxEngine;
using hpathrxtest::Numbers;
using hpathrxtest::SPath;

// Takes one engine through structures that differ in the settings that apply, comparing the saved
// lines, and ends with a round trip of save, reset and load. The steps build on each other: the
// 64-byte length chosen for the customer edition is still in force in the round trip.
TEST(HPathRxParams, FreshInstanceSavesItsLinesAndLoadsThemBack)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    // The PDH line of a fresh instance has no path: nothing of it is saved.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::HPathRx), std::vector<std::string>{});
    // An AU-4: the settings that apply, at their defaults but the derived label.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    // U marks a value at its default and C one that differs from it. The label is C because it was
    // derived from the structure: 18 is 0x12. The trace line gives its length first, 7 characters
    // and 8 spaces making 15.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::HPathRx),
              (std::vector<std::string>{
                  "BoolParam RX:SDH:HP:TIM V U 0",
                  "BoolParam RX:SDH:HP:PLM V U 1",
                  "Uint8ArrayParam RX:SDH:HP:TRACE16 V U 15" + Numbers("QUOR HP" + std::string(8, ' ')),
                  "Uint8Param RX:SDH:HP:LABEL V C 18",
                  "EnumParam RX:SDH:HP:TRACE:LEN V U 0",
              }));
    // The customer edition's AU-3 with the 64-byte trace; the STS channel in SONET naming.
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] {
        ppParamRxWexa[0]->Write(true, 0);
        ppParamRxSdhHpTraceLen[0]->Write(HP_LEN_64BYTES, 0);
    })) << engine.Generic().Refusal();
    // Only the trace of the chosen length is saved, so TRACE64 takes the place of TRACE16; 7
    // characters and 55 spaces make its 62. The RX:PTM lines come with the customer edition, and
    // the AU-3 channel with the AU-3.
    EXPECT_EQ(engine.Generic().BlockParameterLines(EBlock::HPathRx),
              (std::vector<std::string>{
                  "BoolParam RX:SDH:HP:TIM V U 0",
                  "BoolParam RX:SDH:HP:PLM V U 1",
                  "Uint8ArrayParam RX:SDH:HP:TRACE64 V U 62" + Numbers("QUOR HP" + std::string(55, ' ')),
                  "Uint8Param RX:SDH:HP:LABEL V C 4",
                  "EnumParam RX:SDH:HP:TRACE:LEN V C 1",
                  "Uint8Param RX:PTM:LABEL V U 0",
                  "EnumParam RX:PTM:MODE V U 0",
                  "BoolParam RX:PTM:OOS:TIMER V U 0",
                  "EnumParam RX:PTM:EV:MODE V U 0",
                  "Uint8Param RX:SDH:TUG3:CHAN:HP V U 1",
              }));
    ASSERT_TRUE(engine.Receive({STM4, AU3, VC3, false, true})) << engine.Generic().Refusal();
    const std::vector<std::string> sonet = engine.Generic().BlockParameterLines(EBlock::HPathRx);
    EXPECT_EQ(sonet.back(), "Uint8Param RX:SDH:STS:CHAN V U 1");
    // The round trip below runs without the customer edition.
    ASSERT_TRUE(engine.Write([] { ppParamRxWexa[0]->Write(false, 0); }));
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();

    // The length has outlived the changes of structure and edition, so the 64-byte trace is the
    // one that applies when it is edited and saved below.
    EXPECT_EQ(ppParamRxSdhHpTraceLen[0]->getValueString(0), std::string("64BYTES"));

    // An AU-3 path with its settings changed, saved, reset and loaded back.
    ASSERT_TRUE(engine.Write([] {
        // These values differ from the current ones, so the reset has something to undo and the
        // load something to restore.
        ppParamRxSdhHpTim[0]->Write(true, 0);
        ppParamRxSdhHpTrace64[0]->Write(0, 'Z', 0);
        ppParamRxTug3ChanHp[0]->Write(3, 0);
        ppParamRxSdhHpLabel[0]->Write(0x55, 0);
    })) << engine.Generic().Refusal();
    const std::string text = engine.Generic().Saved();
    EXPECT_NE(text.find("Uint8Param RX:SDH:TUG3:CHAN:HP V C 3"), std::string::npos) << text;
    ppParameterManager[0]->Reset(0);
    // If the reset left the text as it was, the comparison after the load would prove nothing.
    ASSERT_NE(engine.Generic().Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Generic().Refusal();
    // Comparing the whole text also covers the settings that are not read back one by one below.
    EXPECT_EQ(engine.Generic().Saved(), text);
    EXPECT_EQ(ppParamRxTug3ChanHp[0]->Read(0), 3);
    EXPECT_EQ(ppParamRxSdhHpTrace64[0]->Read(0, 0), 'Z');
}

// A refused write must give a message and leave the saved text as it was, which is why the cases
// can share one engine. A number's message reads minimum, value, maximum; an enum's reads value,
// then the count of values, so a trace length of 2 gives 2<2 because only 0 and 1 exist.
TEST(HPathRxParams, ValuesOutsideTheLimitsAreRefusedWithTheRangeMessage)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    // With the customer edition on, the saved text compared below holds the RX:PTM lines too.
    ASSERT_TRUE(engine.Write([] { ppParamRxWexa[0]->Write(true, 0); }));
    const struct {
        const char* name;
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {"trace length 2", [] { ppParamRxSdhHpTraceLen[0]->Write(2, 0); }, "Enum RX:SDH:HP:TRACE:LEN out of range 2<2"},
        {"trace length -1", [] { ppParamRxSdhHpTraceLen[0]->Write(-1, 0); }, nullptr},
        {"customer mode 1", [] { ppParamRxWexaMode[0]->Write(1, 0); }, "Enum RX:PTM:MODE out of range 1<1"},
        {"customer event mode 1", [] { ppParamRxWexaEventMode[0]->Write(1, 0); },
         "Enum RX:PTM:EV:MODE out of range 1<1"},
        {"AU-3 channel 0", [] { ppParamRxTug3ChanHp[0]->Write(0, 0); },
         "Number RX:SDH:TUG3:CHAN:HP out of range 1<0<3"},
        {"AU-3 channel 4", [] { ppParamRxTug3ChanHp[0]->Write(4, 0); },
         "Number RX:SDH:TUG3:CHAN:HP out of range 1<4<3"},
    };
    const std::string before = engine.Generic().Saved();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine.Write(c.write));
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        // A null message asks only that some message comes, whatever its text.
        if (c.message != nullptr) {
            EXPECT_EQ(messages.front(), c.message);
        }
        EXPECT_EQ(engine.Generic().Saved(), before) << "nothing changed";
    }
    // The upper limit itself is accepted, and the refusals before it have not blocked later
    // writes.
    EXPECT_TRUE(engine.Write([] { ppParamRxTug3ChanHp[0]->Write(3, 0); }));
}

// The STS channel's maximum is the channel count of the same transaction.
TEST(HPathRxParams, StsChannelAboveTheCountIsRefused)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM4, AU3, VC3, false, true})) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamRxStsChanValid[0]->Read(0));
    ASSERT_EQ(ppParamRxStsNoChans[0]->Read(0), 12);
    // An STM-4 line holds 4 x 3 = 12 STS-1 channels, so 12 is the last one accepted.
    EXPECT_TRUE(engine.Write([] { ppParamRxStsChan[0]->Write(12, 0); })) << engine.Generic().Refusal();
    // 0 and 13 lie just outside the range, and 255 is the largest value of the type.
    for (uint8_t bad : {uint8_t{0}, uint8_t{13}, uint8_t{255}}) {
        SCOPED_TRACE(+bad);
        EXPECT_FALSE(engine.Write([bad] { ppParamRxStsChan[0]->Write(bad, 0); }));
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), "Number RX:SDH:STS:CHAN out of range 1<" + std::to_string(bad) + "<12");
        // The 12 written before the loop stands after each refusal.
        EXPECT_EQ(ppParamRxStsChan[0]->Read(0), 12);
    }
    // A larger line and a channel beyond the old count in one transaction.
    EXPECT_TRUE(engine.Write([] {
        // 48 is above the old maximum of 12 but is exactly the count of an STM-16 line. The limit
        // has to be checked against the count derived in this transaction; against the old one the
        // write would be refused.
        ppParamRxSdhRate[0]->Write(STM16, 0);
        ppParamRxStsChan[0]->Write(48, 0);
    })) << engine.Generic().Refusal();
}

// Each case makes a change, which must be refused with its message, and then writes the value
// already held, which must pass. The rule therefore compares values and does not refuse a write as
// such. As the refused change leaves the old value in place, the order of the two matters.
TEST(HPathRxRules, PathSettingsAreRefusedWhileATestRunsAndTheSameValueIsNot)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxWexa[0]->Write(true, 0); }));
    engine.StartMeasurement();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    // The values under "same" must be the current ones: in "QUOR HP" index 3 is 'R' and index 0 is
    // 'Q', and 0x04 is the label derived for a VC-3 in an AU-3. A new default or derived label has
    // to be followed here.
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> same;
        const char* message;
    } cases[] = {
        {"trace 64", [] { ppParamRxSdhHpTrace64[0]->Write(3, 'X', 0); },
         [] { ppParamRxSdhHpTrace64[0]->Write(3, 'R', 0); }, "Can't change HP Trace whilst running"},
        {"trace 16", [] { ppParamRxSdhHpTrace16[0]->Write(0, 'X', 0); },
         [] { ppParamRxSdhHpTrace16[0]->Write(0, 'Q', 0); }, "Can't change HP Trace whilst running"},
        {"trace length", [] { ppParamRxSdhHpTraceLen[0]->Write(1, 0); }, [] { ppParamRxSdhHpTraceLen[0]->Write(0, 0); },
         "Can't change HP Trace whilst running"},
        {"HP-TIM", [] { ppParamRxSdhHpTim[0]->Write(true, 0); }, [] { ppParamRxSdhHpTim[0]->Write(false, 0); },
         "Can't change HP TIM whilst running"},
        {"HP-PLM", [] { ppParamRxSdhHpPlm[0]->Write(false, 0); }, [] { ppParamRxSdhHpPlm[0]->Write(true, 0); },
         "Can't change HP PLM whilst running"},
        {"label", [] { ppParamRxSdhHpLabel[0]->Write(0x13, 0); }, [] { ppParamRxSdhHpLabel[0]->Write(0x04, 0); },
         "Can't change HP Label whilst running"},
        {"AU-3 channel", [] { ppParamRxTug3ChanHp[0]->Write(2, 0); }, [] { ppParamRxTug3ChanHp[0]->Write(1, 0); },
         "Can't change TUG3 Chan whilst running"},
        {"customer label", [] { ppParamRxWexaLabel[0]->Write(7, 0); }, [] { ppParamRxWexaLabel[0]->Write(0, 0); },
         "Can't change Label whilst running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine.Write(c.change));
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), c.message);
        EXPECT_TRUE(engine.Write(c.same)) << engine.Generic().Refusal();
    }
    engine.StopMeasurement();
}

// Covers two settings refused for the combination they make rather than for their range: the
// customer timer with this AU-4 structure, and an AU-4 on an STM-0 line.
TEST(HPathRxRules, CustomerTimerAndAnAu4OnStm0AreRefused)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxWexa[0]->Write(true, 0); }));
    EXPECT_FALSE(engine.Write([] { ppParamRxWexaOosTimer[0]->Write(true, 0); }));
    // The whole list is compared, so this must be the only message.
    EXPECT_EQ(engine.Generic().Messages(), (std::vector<std::string>{"OOS Timer not available"}));
    EXPECT_FALSE(ppParamRxWexaOosTimer[0]->Read(0));

    // STM0 with the AU type kept at AU4.
    EXPECT_FALSE(engine.Write([] {
        ppParamRxSdhRate[0]->Write(STM0, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
    }));
    const std::vector<std::string> messages = engine.Generic().Messages();
    // Searched for in the list, so other messages may come before or after it.
    EXPECT_NE(std::find(messages.begin(), messages.end(), "AU4 invalid in STM0"), messages.end());
    // The refusal drops the whole transaction, the rate included.
    EXPECT_EQ(ppParamRxSdhRate[0]->Read(0), STM1);
    // Left to itself the AU type follows to AU3.
    EXPECT_TRUE(engine.Receive({STM0, AU3, VC12})) << engine.Generic().Refusal();
}

// Each structure gets an engine of its own, so the label cannot be left over from an earlier one.
// Both the parameter and the comparator's register are checked. The naming matters as well as the
// structure: a bulk VC-3 in an AU-3 expects 0xFE in SDH and 0x01 in SONET. A VC-3 in an AU-4 gives
// 0x02 like a VC-12, because the VC-4 then carries TUGs.
TEST(HPathRxAutos, ExpectedLabelOfEachStructureIsWrittenToTheHardware)
{
    const struct {
        const char* name;
        SPath path;
        uint8_t label;
    } cases[] = {
        {"SDH VC-4", {STM1, AU4, VC4}, 0x12},
        {"SDH VC-4 bulk", {STM1, AU4, VC4, true}, 0xFE},
        {"SDH VC-4-4c", {STM4, AU4, VC4_4C, true}, 0xFE},
        {"SDH VC-4-16c", {STM16, AU4, VC4_16C, true}, 0xFE},
        {"SONET STS-3c bulk", {STM1, AU4, VC4, true, true}, 0x01},
        {"SONET STS-12c", {STM4, AU4, VC4_4C, true, true}, 0x01},
        {"SDH AU-4 with VC-12", {STM1, AU4, VC12}, 0x02},
        {"SDH AU-4 with VC-3", {STM1, AU4, VC3}, 0x02},
        {"SDH AU-3 with VC-3", {STM1, AU3, VC3}, 0x04},
        {"SDH AU-3 with VC-3 bulk", {STM1, AU3, VC3, true}, 0xFE},
        {"SONET STS-1 bulk", {STM1, AU3, VC3, true, true}, 0x01},
        {"SDH AU-3 with VC-12", {STM1, AU3, VC12}, 0x02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHPathRxEngine engine;
        ASSERT_TRUE(engine.Receive(c.path)) << engine.Generic().Refusal();
        EXPECT_EQ(ppParamRxSdhHpLabel[0]->Read(0), c.label);
        EXPECT_EQ(engine.Written(hpathrxtest::kPlmExpected), c.label);
    }
}

// A derived label replaces a written one only when the structure changes. 0x13 outlives a change
// of HP-TIM and the move to a PDH line, and gives way to 0xFE once the VC-4 comes back with a bulk
// signal.
TEST(HPathRxAutos, ALabelWrittenAfterTheStructureStandsUntilTheStructureChanges)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhHpLabel[0]->Write(0x13, 0); }));
    // A path setting that is no part of the structure, so it must not derive the label again.
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhHpTim[0]->Write(true, 0); }));
    EXPECT_EQ(ppParamRxSdhHpLabel[0]->Read(0), 0x13);
    // No SDH in the signal: the label stays.
    ASSERT_TRUE(engine.Write([] { ppParamRxLine[0]->Write(PDH, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxSdhHpLabel[0]->Read(0), 0x13);
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4, true})) << engine.Generic().Refusal();
    EXPECT_EQ(ppParamRxSdhHpLabel[0]->Read(0), 0xFE);
}

// The enable flags combine the switch with the path type and the edition. One engine goes from a
// VC-4 to a concatenated VC-4, then to an AU-3, and last to the customer edition.
TEST(HPathRxAutos, PathFlagsFollowTheStructureAndTheEdition)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    // Switched on once and left on, with HP-PLM on by default, so an enable flag that is false
    // below comes from the structure or the edition.
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhHpTim[0]->Write(true, 0); }));
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhAu4, true),
        SLOT_EXPECT(ppParamRxSdhAu3, false),
        SLOT_EXPECT(ppParamRxSdhVc4Hp, true),
        SLOT_EXPECT(ppParamRxSdhHpTimEnVc4, true),
        SLOT_EXPECT(ppParamRxSdhHpTimEnVc3, false),
        SLOT_EXPECT(ppParamRxSdhHpPlmEnVc4, true),
        SLOT_EXPECT(ppParamRxSdhHpTraceLen16, true),
        SLOT_EXPECT(ppParamRxSdhHpTraceLen64, false),
        SLOT_EXPECT(ppParamRxTug3ChanValid, false),
    });
    ASSERT_TRUE(engine.Receive({STM4, AU4, VC4_4C, true})) << engine.Generic().Refusal();
    EXPECT_FALSE(ppParamRxSdhVc4Hp[0]->Read(0)) << "a concatenated VC-4 is not a VC-4";
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhAu4, false),
        SLOT_EXPECT(ppParamRxSdhAu3, true),
        SLOT_EXPECT(ppParamRxSdhAu3NonWexa, true),
        SLOT_EXPECT(ppParamRxSdhHpTimEnVc3, true),
        SLOT_EXPECT(ppParamRxSdhHpPlmEnVc3, true),
        SLOT_EXPECT(ppParamRxTug3ChanValid, true),
        SLOT_EXPECT(ppParamRxSdhVc4Hp, false),
    });
    // The customer edition receives an AU-3 without HP-TIM and HP-PLM.
    ASSERT_TRUE(engine.Write([] { ppParamRxWexa[0]->Write(true, 0); }));
    blocktest::ExpectValues({
        SLOT_EXPECT(ppParamRxSdhAu3NonWexa, false),
        SLOT_EXPECT(ppParamRxSdhHpTimEnVc3, false),
        SLOT_EXPECT(ppParamRxSdhHpPlmEnVc3, false),
    });
}

// LastWrite looks only at what was written after the mark and gives -1 when there was nothing.
// Each part takes a new mark, so that a write from an earlier part cannot satisfy its checks.
TEST(HPathRxExecutables, AuThreeModeBitAndChannelRegister)
{
    CHPathRxEngine engine;
    uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxTug3ChanHp[0]->Write(3, 0); }));
    // Bit 7 selects AU-3; the mask keeps the other bits of this register out of the check.
    EXPECT_EQ(engine.LastWrite(mark, hpathrxtest::kRxMode) & 0x80, 0x80);
    // Channel 3 is written as 3 - 1 = 2.
    EXPECT_EQ(engine.LastWrite(mark, hpathrxtest::kAu3Chan), 2);
    // STM-0 carries one AU-3: register 0 whatever the channel.
    mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Receive({STM0, AU3, VC3})) << engine.Generic().Refusal();
    EXPECT_EQ(engine.LastWrite(mark, hpathrxtest::kAu3Chan), 0);
    // Leaving AU-3 clears the mode bit and leaves the channel register alone.
    mark = engine.Generic().Mark();
    // The mark was taken just before this change, so the 0 written for STM-0 does not count below.
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    EXPECT_EQ(engine.LastWrite(mark, hpathrxtest::kRxMode) & 0x80, 0);
    EXPECT_EQ(engine.LastWrite(mark, hpathrxtest::kAu3Chan), -1);
}

// Any one of these settings must invalidate the results already measured. The current AU-AIS
// result is the one watched, though none of the settings belongs to that alarm. Each case writes a
// value that differs from the current one.
TEST(HPathRxExecutables, ChangingAPathSettingInvalidatesTheResults)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"HP-TIM", [] { ppParamRxSdhHpTim[0]->Write(true, 0); }},
        {"HP-PLM", [] { ppParamRxSdhHpPlm[0]->Write(false, 0); }},
        {"trace 64", [] { ppParamRxSdhHpTrace64[0]->Write(1, 'A', 0); }},
        {"trace 16", [] { ppParamRxSdhHpTrace16[0]->Write(1, 'A', 0); }},
        {"label", [] { ppParamRxSdhHpLabel[0]->Write(9, 0); }},
        {"trace length", [] { ppParamRxSdhHpTraceLen[0]->Write(1, 0); }},
        {"AU-3 channel", [] { ppParamRxTug3ChanHp[0]->Write(2, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the result invalid. Without a new pass that makes it valid, the
        // last check would hold even if the write did nothing.
        engine.Pass();
        ASSERT_TRUE(ppResultSdhAuAisCur[0]->IsValid(0));
        ASSERT_TRUE(engine.Write(c.write)) << engine.Generic().Refusal();
        EXPECT_FALSE(ppResultSdhAuAisCur[0]->IsValid(0));
    }
}

// Looks at the second slot of a parameter, an alarm, a result and a driver, one of each kind the
// block creates per instance. The teardown runs when the engine goes out of scope.
TEST(HPathRxBuild, TwoInstancesBuildAndTearDown)
{
    CHPathRxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    EXPECT_NE(ppParamRxStsChan[1], nullptr);
    EXPECT_NE(ppAlarmResultSdhHpTim[1], nullptr);
    EXPECT_NE(ppResultSdhHpTrace[1], nullptr);
    EXPECT_NE(ppDriverRxAu3Chan[1], nullptr);
}

}  // namespace
