// The receive configuration rules: each message from a minimal refused
// transaction with every value restored, the combinations the rules let
// through, and the parameter reset on a SONET-only board.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"
#include "engine/measure/AppTriggerManager.h"

using blocktest::CBlockEngine;
using blocktest::ExpectValues;
using blocktest::SWrite;

using namespace blocktest::values;

namespace {

// One refusal: an engine built in testMode goes through the setup transactions in order, then has
// to reject the last one as a whole.
struct SRuleCase {
    const char* message;
    int testMode;
    // The outer list holds transactions and the inner one the writes committed together. Two inner
    // lists therefore mean two commits, the second judged against the state left by the first.
    std::vector<std::vector<SWrite>> setup;  // each accepted
    std::vector<SWrite> refused;
};

// Built before a test creates its engine, so these lists name the parameter arrays themselves and
// not an element read out of them.
const std::vector<SWrite> kRunning = {{ppParamMeasure, true}};
// A second measurement with its own running flag. The jitter rule refuses a change under either
// one, with the same message.
const std::vector<SWrite> kJitterRunning = {{ppJitterMeasParamMeasure, true}};
// Most container rules need an SDH line to act on, while a fresh engine starts on PDH.
const std::vector<SWrite> kSdhLine = {{ppParamRxLine, SDH}};

TEST(GenRxRules, EveryRefusalLeavesItsMessageAndRestoresEveryValue)
{
    // Several rows write a value explicitly that would otherwise follow by itself. OTN together
    // with STM1 is refused, although the line alone may go to OTN and take the rate with it;
    // VC4_16C with bulk false is refused, although VC4_16C alone brings bulk along. Dropping the
    // second write from such a row turns it into an accepted one.
    const SRuleCase cases[] = {
        {"Invalid AU/VC Rate combination", 0, {}, {{ppParamRxLine, OTN}, {ppParamRxSdhRate, STM1}}},
        {"Invalid Port Type", 0, {{{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM4}}}, {{ppParamRxPortType, EL}}},
        {"Invalid Port Type", 0, {}, {{ppParamRxPortType, OPT}}},
        {"Can't change Low Rate whilst running", 0, {kRunning}, {{ppParamRxPdhLoRate, LO_64K}}},
        {"Can't change High Rate whilst running", 0, {kRunning}, {{ppParamRxPdhHiRate, HI_34M}}},
        {"Invalid High/Low Rate combination", 0, {}, {{ppParamRxPdhLoRate, LO_34M}}},
        {"Invalid High/Low Rate combination",
         0,
         {{{ppParamWexaQuick, true}}},
         {{ppParamRxPdhHiRate, HI_1M5}, {ppParamRxPdhLoRate, LO_56K}}},
        {"Can't change Line whilst running", 0, {kRunning}, {{ppParamRxLine, SDH}}},
        {"Can't change Sdh Rate whilst running", 0, {kRunning}, {{ppParamRxSdhRate, STM4}}},
        {"Can't change Bulk whilst running", 0, {kRunning}, {{ppParamRxSdhBulk, true}}},
        {"Can't change Au Type whilst running", 0, {kRunning}, {{ppParamRxSdhAuType, AU3}}},
        {"Can't change Vc Type whilst running", 0, {kRunning}, {{ppParamRxSdhVcType, VC3}}},
        // OTU-1 is the only OTN rate: the range refuses any change first, so
        // "Can't change OTN Rate whilst running" is never the answer.
        {"Enum RX:OTN:RATE out of range 1<1", 0, {kRunning}, {{ppParamRxOtnRate, 1}}},
        {"Invalid AU/VC Rate combination", 0, {kSdhLine}, {{ppParamRxSdhAuType, AU3}, {ppParamRxSdhVcType, VC4}}},
        {"Invalid VC/AU Rate combination",
         0,
         {kSdhLine, {{ppParamRxSdhAuType, AU3}}},
         {{ppParamRxSdhVcType, TU12_VC11}}},
        {"Invalid SDH/VC Rate combination",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM4}}},
         {{ppParamRxSdhVcType, VC4_16C}}},
        {"Invalid High Rate/VC combination",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM16}}},
         {{ppParamRxSdhVcType, VC4_16C}, {ppParamRxSdhBulk, false}}},
        {"Invalid High Rate/VC combination", 0, {kSdhLine}, {{ppParamRxPdhHiRate, HI_34M}}},
        {"Must be bulk in SONET Quick BERT",
         0,
         {kSdhLine},
         {{ppParamWexaSonetQuickBert, true}, {ppParamRxSdhBulk, false}}},
        {"Full pipe test in SONET Quick BERT only",
         0,
         {kSdhLine, {{ppParamWexaSonetQuickBert, true}}},
         {{ppParamRxSdhVcType, VC12}}},
        {"Balanced not available in this PDH mode",
         0,
         {{{ppParamRxPdhHiRate, HI_34M}}},
         {{ppParamRxPdhBalanced, true}}},
        {"Balanced not available in this PDH mode",
         0,
         {{{ppParamRxPdhHiRate, HI_1M5}}},
         {{ppParamRxPdhBalanced, false}}},
        {"Balanced not available in this PDH mode", 0, {kSdhLine}, {{ppParamRxPdhBalanced, true}}},
        {"Bulk invalid in PDH", 0, {}, {{ppParamRxSdhBulk, true}}},
        {"Operating mode only supports SONET", 0, {{{ppParamWexaOperatingMode, 1}}}, {{ppParamSonetMode, false}}},
        {"Can't change Jitter whilst running", 0, {kRunning}, {{ppParamJitterNormalMode, true}}},
        {"Can't change Jitter whilst running", 0, {kJitterRunning}, {{ppParamJitterNormalMode, true}}},
        {"Vf invalid with Jitter", 0, {{{ppParamJitterNormalMode, true}}}, {{ppParamVf, true}}},
        {"Wander invalid with Jitter", 0, {{{ppParamJitterNormalMode, true}}}, {{ppParamWander, true}}},
        {"Wander invalid with Vf", 0, {{{ppParamVf, true}}}, {{ppParamWander, true}}},
        {"Invalid setup when in jitter mode", 3, {}, {{ppParamRxPdhHiRate, HI_140M}}},
        {"Invalid setup when in jitter mode", 3, {}, {{ppParamRxPdhHiRate, HI_8M}}},
        {"Invalid setup when in jitter mode", 3, {kSdhLine}, {{ppParamRxPortType, EL}}},
        // In the jitter test mode the OTN line keeps STM-1, which the SDH-rate rule refuses first.
        {"Invalid AU/VC Rate combination", 3, {}, {{ppParamRxLine, OTN}}},
    };
    for (const SRuleCase& c : cases) {
        SCOPED_TRACE(c.message);
        // A new engine for each row keeps one row's setup and messages out of the next.
        CBlockEngine engine(1, c.testMode);
        // If the setup were refused, the row would test another state than it names. The ASSERT
        // ends the whole test and not just the row.
        ASSERT_TRUE(engine.Steps(c.setup)) << engine.Refusal();
        // Taken after the setup, so the refused transaction has to restore the prepared state and
        // not the defaults.
        const blocktest::SSnapshot before = engine.Snapshot();
        const std::string text = engine.Saved();
        EXPECT_FALSE(engine.Transaction(c.refused));
        // Comparing the whole list demands exactly one message, so a second rule objecting to the
        // same writes would fail the row.
        EXPECT_EQ(engine.Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(engine.Snapshot() == before);
        // The saved text is compared as well as the values, so a refusal may not leave a trace in
        // what would be stored.
        EXPECT_EQ(engine.Saved(), text);
    }
}

// Counterpart of the refusals: many rows differ from a refused one in a single condition. HI_1M5
// with LO_56K passes here but is refused once ppParamWexaQuick is set, and 140 Mbit/s passes in
// test mode 0 but not in 3.
TEST(GenRxRules, CombinationsTheRulesLetThrough)
{
    struct SCase {
        const char* name;
        int testMode;
        std::vector<std::vector<SWrite>> setup;
        std::vector<SWrite> accepted;
    };
    // Two rows pin down how the running rule judges. Writing PDH over PDH is no change and passes.
    // Stopping and changing the line in one transaction passes too, so the rule looks at the
    // running state the transaction would leave, not at the one it started from.
    const SCase cases[] = {
        {"the line alone to OTN: the rate follows", 0, {}, {{ppParamRxLine, OTN}}},
        {"an electrical STM-1", 0, {kSdhLine}, {{ppParamRxPortType, EL}}},
        {"an electrical STM-0", 0, {kSdhLine}, {{ppParamRxSdhRate, STM0}}},
        {"a DS1 channel outside the quick test", 0, {}, {{ppParamRxPdhHiRate, HI_1M5}, {ppParamRxPdhLoRate, LO_56K}}},
        {"the committed line again while running", 0, {kRunning}, {{ppParamRxLine, PDH}}},
        {"stopping and changing the line together", 0, {kRunning}, {{ppParamMeasure, false}, {ppParamRxLine, SDH}}},
        {"SONET STS-3c", 0, {{{ppParamSonetMode, true}, {ppParamRxLine, SDH}}}, {{ppParamRxSdhVcType, VC4}}},
        {"SONET VT2",
         0,
         {{{ppParamSonetMode, true}, {ppParamRxLine, SDH}, {ppParamRxSdhVcType, VC3}}},
         {{ppParamRxSdhVcType, VC12}}},
        {"VC-4-16c alone on STM-16: bulk follows",
         0,
         {{{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM16}}},
         {{ppParamRxSdhVcType, VC4_16C}}},
        {"balanced or not at 2 Mbit/s", 0, {}, {{ppParamRxPdhBalanced, true}}},
        {"140 Mbit/s outside the jitter test mode", 0, {}, {{ppParamRxPdhHiRate, HI_140M}}},
        {"jitter test mode: optical STM-1", 3, {}, {{ppParamRxLine, SDH}}},
        {"jitter test mode: DS3", 3, {}, {{ppParamRxPdhHiRate, HI_45M}}},
        {"VF and wander apart", 0, {{{ppParamVf, true}}}, {{ppParamVf, false}, {ppParamWander, true}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBlockEngine engine(1, c.testMode);
        ASSERT_TRUE(engine.Steps(c.setup)) << engine.Refusal();
        EXPECT_TRUE(engine.Transaction(c.accepted));
        // Acceptance must also be silent: a message left beside a successful commit fails the row.
        EXPECT_EQ(engine.Messages(), std::vector<std::string>{});
    }
}

TEST(GenRxRules, SonetVt15InAnAu3IsRefusedWhenWrittenDirectly)
{
    CBlockEngine engine;
    // The SDH line matters here: while the line is PDH, the same container value is accepted.
    ASSERT_TRUE(engine.Transaction({{ppParamSonetMode, true}, {ppParamRxLine, SDH}}));
    EXPECT_FALSE(engine.Transaction({{ppParamRxSdhVcType, TU12_VC11}}));
    // The wording is "AU/VC" here. The table above expects "VC/AU" for the same container in an
    // AU3 outside SONET mode, which is a different message.
    EXPECT_EQ(engine.Messages(), std::vector<std::string>{"Invalid AU/VC Rate combination"});
}

class GenRxReset : public ::testing::Test {
protected:
    // The platform configuration is a global that outlives the engine. Restoring it here works
    // even when an ASSERT leaves the test early, so later tests do not run on a SONET-only board.
    void TearDown() override { g_PlatformConfig = SPlatformConfig(); }
};

TEST_F(GenRxReset, SonetOnlyBoardComesOutOfEveryResetInSonetModeAtDs1)
{
    // Set before the engine is constructed, so that construction and reset both see this board.
    g_PlatformConfig.m_hasSonetOnly = true;
    CBlockEngine engine;
    // Moves the line and the rate off their defaults, so that the reset has something to undo.
    ASSERT_TRUE(engine.Transaction({{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM4}}));
    ppParameterManager[0]->Reset(0);
    // Besides the written settings the list holds values that follow from them: with the high rate
    // at 1M5 the 1m5 flags are true and the 2m flags false. Balanced has to be true, since the
    // rules refuse false at that rate.
    ExpectValues({
        SLOT_EXPECT(ppParamRxLine, PDH),
        SLOT_EXPECT(ppParamRxSdhRate, STM1),
        SLOT_EXPECT(ppParamSonetMode, true),
        SLOT_EXPECT(ppParamSdhMode, false),
        SLOT_EXPECT(ppParamRxPdhHiRate, HI_1M5),
        SLOT_EXPECT(ppParamRxPdhLoRate, LO_1M5),
        SLOT_EXPECT(ppParamRxPdhBalanced, true),
        SLOT_EXPECT(ppParamRxPdhBalLine, true),
        SLOT_EXPECT(ppParamRxElectricalBnc, false),
        SLOT_EXPECT(ppParamRx1m5Line, true),
        SLOT_EXPECT(ppParamRxContains1m5, true),
        SLOT_EXPECT(ppParamRx2mLine, false),
        SLOT_EXPECT(ppParamRxContains2m, false),
        SLOT_EXPECT(ppParamRx2mUnBalLine, false),
        SLOT_EXPECT(ppParamJitterAdc, true),
    });
    // Goes through the manager's full list, not just the parameters named above: the reset may not
    // leave a mark that makes a value look freshly written.
    for (CParameter* p : ppParameterManager[0]->getParameterList()) {
        EXPECT_FALSE(p->HasChanged(0));
        EXPECT_FALSE(p->IsDirectWrite(0));
    }
    const std::vector<std::string> lines = engine.BlockLines();
    // The stored text has to agree with the values read above, for example SONET ending in 1 for
    // true. Each line is searched for anywhere in the list, so their order is not checked.
    for (const char* line : {"BoolParam SONET I C 1", "EnumParam RX:RATE:LO V C 5", "EnumParam RX:RATE:HI V C 3",
                             "BoolParam RX:PDH:BAL I C 1"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
    }
    // The state is a consistent one: the next change is judged as usual (DS1 inside DS3).
    EXPECT_TRUE(engine.Transaction({{ppParamRxPdhHiRate, HI_45M}}));
    EXPECT_EQ(ppParamRxPdhLoRate[0]->Read(0), LO_1M5);
    // Only the high rate was written. The low rate stayed at DS1, while balanced dropped from true
    // to false by itself.
    EXPECT_FALSE(ppParamRxPdhBalanced[0]->Read(0));
}

TEST_F(GenRxReset, OtherBoardsComeOutOfAResetWithTheDefaults)
{
    CBlockEngine engine;
    const blocktest::SSnapshot fresh = engine.Snapshot();
    // SONET mode is switched on here so that the reset has to clear it, the opposite of what the
    // SONET-only board does.
    ASSERT_TRUE(engine.Transaction({{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM4}, {ppParamSonetMode, true}}));
    ppParameterManager[0]->Reset(0);
    // The reference comes from this same engine before its first write, so the defaults need not
    // be listed here.
    EXPECT_TRUE(engine.Snapshot() == fresh);
}

}  // namespace
