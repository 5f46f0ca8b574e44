// The generic transmitter's configuration model: the defaults of its
// parameters and what a fresh instance saves, the auto network after the
// changes a user makes, the clock groups, the clock-source autos and rules
// of the transmit blocks, the measurement clock's auto against its rule over
// every input, and the rules' refusals with their messages.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxAutos.h"
#include "engine/blocks/generic/GenTxClockGroups.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxRules.h"
#include "engine/blocks/generic/TxClockAutos.h"
#include "engine/blocks/generic/TxClockRules.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"

using blocktest::CBlockEngine;
using blocktest::ExpectValues;
using blocktest::SExpect;
using blocktest::SWrite;

using namespace blocktest::values;

namespace {

// Qualified: the receiver's own header also names the HI_ and LO_ rates.
namespace v = blocktest::values;

// Transmit value numbers.
enum { INT = 0, EXT = 1, RX = 2, OFF = 3, SYS_1PPS = 4 };             // clock source
// The numbers are the stored values, and other checks lean on them: ecClkSrcExt has to name 2 as
// 1M5:DATA, and a write of 4 or more, or of -1, is outside the parameter's range.
enum { CLK_1M5 = 0, CLK_2M = 1, CLK_1M5_DATA = 2, CLK_2M_DATA = 3 };  // external reference
enum { UNBAL = 0, BAL = 1 };                                          // its port
enum { NORM = 0, PAYL = 1, TRANS = 2, DROP = 3 };                     // through mode
enum { MEAS_INT = 0, MEAS_TX_CLK = 1, MEAS_EXT = 2 };                 // MEAS:CLOCK

// An engine built with the generic transmitter block, so that a test states just the instance
// count and the test mode. The block's parameters are reached through global slots such as
// ppParamTxLine[0], so they belong to the engine that is alive at that moment.
class CTransmitter : public CBlockEngine {
public:
    explicit CTransmitter(int instances = 1, int testMode = 0)
        : CBlockEngine(instances, testMode, false, {BLOCK_OF(GenTx)})
    {
    }
};

// A keyless parameter a test makes on instance 0, as another block would.
CBoolParameter* Flag(bool value = false)
{
    // The caller owns the result and wraps it in a unique_ptr. It needs an engine first, since it
    // attaches to ppParameterManager[0]; declared after the engine, the pointer is destroyed
    // before it.
    return new CBoolParameter(ppParameterManager[0], nullptr, nullptr, value);
}
CEnumParameter* Choice(int count, int value = 0)
{
    // The count is an exclusive upper bound: Choice(4) holds the four external reference types 0
    // to 3, Choice(5) the clock sources 0 to 4. Ownership is as for Flag.
    return new CEnumParameter(ppParameterManager[0], count, nullptr, nullptr, nullptr, value);
}

// Checks the block's whole parameter list in both directions: an enumeration must stand in the
// table with its default, a bool must be true exactly when it is in trueBools, and the totals must
// add up. A parameter added to the block therefore fails here until the count and the tables know
// it.
TEST(GenTxParams, DefaultsDescribeA2MElectricalUnbalancedTransmitterInNormalMode)
{
    CTransmitter engine;
    const std::vector<CParameter*> parameters = engine.BlockParameters(EBlock::GenTx);
    // With the 34 enumerations of the table this leaves 96 bools, 13 of which start true.
    EXPECT_EQ(parameters.size(), 130u);
    // The bools that start true; every other bool of the block starts false.
    const std::set<const CParameter*> trueBools = {
        ppParamTxNormalMode[0],     ppParamTxElectrical[0],  ppParamTxElectricalBnc[0], ppParamTxPdhLine[0],
        ppParamTxPdhUnBalLine[0],   ppParamTxContainsPdh[0], ppParamTxEnabled[0],       ppParamTxLoSpeedEl[0],
        ppParamTxUnbalLoSpeedEl[0], ppParamTxContains2m[0],  ppParamTx2mLine[0],        ppParamTx2mUnBalLine[0],
        ppParamTxClkSrcInt[0],
    };
    // The enumerations and their defaults, named for the trace.
    const struct {
        // The per-instance array behind the parameter; the test reads element 0, the one instance
        // this engine has.
        CEnumParameter** slots;
        const char* name;
        int32_t value;
    } enums[] = {
        {ppParamTxPortType, "TX:PORT:TYPE", EL},
        {ppParamTxLine, "TX:LINE", PDH},
        {ppParamTxOtnRate, "TX:OTN:RATE", 0},
        {ppParamTxOtnMapping, "TX:OTN:MAP", PRBS},
        {ppParamTxSdhRate, "TX:SDH:RATE", STM1},
        {ppParamTxSdhVcType, "TX:SDH:VC:TYPE", VC12},
        {ppParamTxPdhLoRate, "TX:RATE:LO", v::LO_2M},
        {ppParamTxPdhHiRate, "TX:RATE:HI", v::HI_2M},
        {ppParamTxThroughMode, "TX:THRU:MODE", NORM},
        {ppParamTxSdhStm0eLineLevel, "TX:SDH:STM0:LINE:LEVEL", 1},
        {ppParamTxSdhAuType, "TX:SDH:AU:TYPE", AU4},
        {ppParamTxSdhAuTypeInt, "AU type in effect", AU4},
        {ppParamTx45MLineLevel, "TX:PDH:45M:LINE:LEVEL", 1},
        {ppParamTxClkExtPort, "external port in use", UNBAL},
        {ppParamTxClkExt, "external type in use", 0},
        {ppParamTxMeasClkExtPort, "RX:MEAS:CLK:PORT", UNBAL},
        {ppParamTxMeasClkExt, "RX:MEAS:CLK:EXT", CLK_1M5},
        {ppParamTxMeasClkAuxLineCode, "TX:PDH:MEAS:AUX:LINE", 0},
        {ppParamTxMeasExtClk2MLineCode, "RX:MEAS:CLK:EXT:2M:LINE:CODE", 0},
        {ppParamTxMeasExtClk2MTerm, "RX:MEAS:CLK:EXT:2M:TERM", 0},
        {ppParamTxMeasExtClk1M5LineCode, "RX:MEAS:CLK:EXT:1M5:LINE:CODE", 0},
        {ppParamTxMeasExtClk1M5LineLevel, "RX:MEAS:CLK:EXT:1M5:LINE:LEVEL", 0},
        {ppParamTxWanderClkExtPort, "RX:WAN:CLK:PORT", UNBAL},
        {ppParamTxWanderClkExt, "RX:WAN:CLK:EXT", CLK_1M5},
        {ppParamTxWanderClkAuxLineCode, "RX:WAN:AUX:LINE", 0},
        {ppParamTxWanderExtClk2MLineCode, "RX:WAN:CLK:EXT:2M:LINE:CODE", 0},
        {ppParamTxWanderExtClk2MTerm, "RX:WAN:CLK:EXT:2M:TERM", 0},
        {ppParamTxWanderExtClk1M5LineCode, "RX:WAN:CLK:EXT:1M5:LINE:CODE", 0},
        {ppParamTxWanderExtClk1M5LineLevel, "RX:WAN:CLK:EXT:1M5:LINE:LEVEL", 0},
        {ppParamExtClk2MLineCode, "2M line code in use", 0},
        {ppParamExtClk2MTerm, "2M termination in use", 0},
        {ppParamExtClk1M5LineCode, "1M5 line code in use", 0},
        {ppParamExtClk1M5LineLevel, "1M5 termination in use", 0},
        {ppParamExtClk64kLineLevel, "64K termination in use", 0},
    };
    // Filled while the values are checked, then used below to recognise the parameters that are
    // not bools.
    std::set<const CParameter*> enumParameters;
    for (const auto& e : enums) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.slots[0]->Read(0), e.value);
        enumParameters.insert(e.slots[0]);
    }
    size_t bools = 0;
    for (const CParameter* p : parameters) {
        // The cast sorts the list: what is not a bool has to be one of the enumerations gathered
        // above, otherwise its default would go unchecked.
        const auto* b = dynamic_cast<const CBoolParameter*>(p);
        if (b == nullptr) {
            EXPECT_EQ(enumParameters.count(p), 1u) << (p->getName() ? p->getName() : "keyless enumeration");
            continue;
        }
        ++bools;
        SCOPED_TRACE(p->getName() ? p->getName() : "keyless bool");
        // A bool missing from trueBools is expected to be false, so a derived flag that starts
        // true by mistake is caught without being listed.
        EXPECT_EQ(b->Read(0), trueBools.count(p) == 1);
    }
    // Catches a table entry that is not in the block's list: it would be counted in enumParameters
    // without being met in the loop, making the left side larger than 130.
    EXPECT_EQ(bools + enumParameters.size(), parameters.size());
}

// Settings that do not apply are left out of the saved text, so the set of lines changes with the
// configuration. The test first pins the lines of an untouched instance, then takes a changed one
// through save, reset and load.
TEST(GenTxParams, FreshInstanceSavesTheSettingsThatApplyAndTheTextLoadsBack)
{
    CTransmitter engine;
    // The OTN, SDH, through-mode and reference settings do not apply: no such line, no wander.
    EXPECT_EQ(engine.BlockParameterLines(EBlock::GenTx),
              (std::vector<std::string>{"BoolParam TX:MON V U 0", "EnumParam TX:PORT:TYPE V U 0",
                                        "EnumParam TX:LINE V U 0", "EnumParam TX:RATE:LO V U 2",
                                        "EnumParam TX:RATE:HI V U 0", "BoolParam TX:ENABLED V U 1",
                                        "BoolParam TX:JIT V U 0", "BoolParam TX:PDH:BAL V U 0"}));

    // The changes are made in three transactions, each judged by the rules on its own. The line
    // becomes SDH first, so the container type in the second is written on a transmitter that
    // already carries SDH.
    ASSERT_TRUE(engine.Transaction({{ppParamTxLine, SDH}, {ppParamTxSdhRate, STM4}})) << engine.Refusal();
    ASSERT_TRUE(engine.Transaction({{ppParamTxSdhVcType, VC3}, {ppParamTxEnabled, false}})) << engine.Refusal();
    ASSERT_TRUE(engine.Transaction({{ppParamTxJitter, true}, {ppParamTxForcedMonitor, true}})) << engine.Refusal();
    const std::string text = engine.Saved();
    // The snapshot has to be taken together with the text, before the reset, as it is the state
    // the load must bring back.
    const blocktest::SSnapshot changed = engine.Snapshot();
    // An untouched setting is saved with U, as in the list above; a changed one is looked for with
    // C. The high rate below carries C as well although no step wrote it: it was derived from the
    // container.
    EXPECT_NE(text.find("EnumParam TX:SDH:VC:TYPE V C 3"), std::string::npos) << text;
    // A VC-3 carries 34M.
    EXPECT_NE(text.find("EnumParam TX:RATE:HI V C 1"), std::string::npos) << text;

    // Without the reset the load would find its values already in place and prove nothing; the
    // check that follows confirms that the saved text really differs by then.
    ppParameterManager[0]->Reset(0);
    ASSERT_NE(engine.Saved(), text);
    std::istringstream in(text);
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true)) << engine.Refusal();
    // Equal text alone would not reveal a difference in a setting that the text leaves out, hence
    // the second comparison against the snapshot.
    EXPECT_EQ(engine.Saved(), text);
    EXPECT_TRUE(engine.Snapshot() == changed);
}

// The range is checked on the write itself, whether or not the setting applies: the OTN mapping
// and rate are refused for their range while the line is still PDH.
TEST(GenTxParams, SettingsRefuseValuesOutsideTheirRange)
{
    // The messages read value<count. The OTN rate has one value, so 1 already fails as 1<1; -1 is
    // shown as an unsigned 32-bit number, 4294967295, and so fails the same upper bound.
    const struct {
        SWrite write;
        const char* message;  // null: accepted
    } cases[] = {
        {{ppParamTxLine, OTN}, nullptr},
        // The converter names 3 and 4, the parameter takes three values.
        {{ppParamTxOtnMapping, 3}, "Enum TX:OTN:MAP out of range 3<3"},
        {{ppParamTxOtnMapping, 4}, "Enum TX:OTN:MAP out of range 4<3"},
        {{ppParamTxOtnRate, 1}, "Enum TX:OTN:RATE out of range 1<1"},
        {{ppParamTxThroughMode, 4}, "Enum TX:THRU:MODE out of range 4<4"},
        {{ppParamTxMeasClkExt, -1}, "Enum RX:MEAS:CLK:EXT out of range 4294967295<4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "accepted");
        // A fresh engine for each case keeps a message or an accepted OTN line from reaching the
        // next one.
        CTransmitter engine;
        EXPECT_EQ(engine.Transaction({c.write}), c.message == nullptr);
        EXPECT_EQ(engine.Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// Checks one name per converter and the ends of the tables: a number outside the table gives a
// null pointer, so code that prints a name has to allow for null.
TEST(GenTxParams, ConvertersNameTheTransmitValues)
{
    EXPECT_STREQ(ecClkSrc.getValueString(4), "SYS:1PPS");
    EXPECT_STREQ(ecClkSrcExt.getValueString(2), "1M5:DATA");
    EXPECT_STREQ(ecClkPortExt.getValueString(1), "BAL");
    EXPECT_STREQ(ecLineCodeAux.getValueString(2), "AMI");
    EXPECT_STREQ(ecThru.getValueString(3), "DROP");
    for (const CEnumConverter* c : {&ecClkSrc, &ecClkSrcExt, &ecClkPortExt, &ecLineCodeAux, &ecThru})
        EXPECT_EQ(c->getValueString(-1), nullptr);
    // One past the last name: the clock sources run from 0 to 4 and the through modes from 0 to 3.
    EXPECT_EQ(ecClkSrc.getValueString(5), nullptr);
    EXPECT_EQ(ecThru.getValueString(4), nullptr);
}

// A write to instance 0 has to run the autos of instance 0 alone. Both instances use the same
// keys, so the manager that is asked decides which parameter a key finds.
TEST(GenTxParams, EachInstanceOwnsItsParameters)
{
    CTransmitter two(2, 2);
    ASSERT_NE(ppParamTxLine[1], nullptr);
    EXPECT_EQ(ppParamTxLine[1]->getManager(), ppParameterManager[1]);
    EXPECT_EQ(ppParameterManager[1]->Find("TX:LINE"), ppParamTxLine[1]);
    // A slot given without an index is written on instance 0, so instance 1 must still show its
    // default PDH line afterwards.
    ASSERT_TRUE(two.Transaction({{ppParamTxLine, OTN}}));
    EXPECT_TRUE(ppParamTxOtnLine[0]->Read(0));
    EXPECT_FALSE(ppParamTxOtnLine[1]->Read(0));
    EXPECT_TRUE(ppParamTxPdhLine[1]->Read(0));
}

// A configuration case. The outer list of steps holds transactions, the inner one the writes
// committed together. The split matters, because several autos treat a value written along with
// its trigger differently from one that was committed earlier.
struct STxCase {
    const char* name;
    std::vector<std::vector<SWrite>> steps;  // each accepted
    std::vector<SExpect> expected;
};

// Runs each case on its own engine, so the cases start from the defaults and their order does not
// matter. The function returns void because ASSERT_TRUE returns from it; a refused step thus ends
// the remaining cases too.
void RunCases(const std::vector<STxCase>& cases)
{
    for (const STxCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTransmitter engine;
        ASSERT_TRUE(engine.Steps(c.steps)) << engine.Refusal();
        ExpectValues(c.expected);
    }
}

// The writes touch a few settings and the expectations read what the autos derive from them. With
// 34M carrying 2M, the path runs 34M, 8M, 2M: the Contains flags hold for all three, the Muxed
// flags for 8M and 2M, and the Line flag for 34M alone, since that is the signal on the line.
TEST(GenTxAutos, StructureFollowsTheSettings)
{
    // Pairs of cases show the effect of grouping. TX:JIT set in one transaction is cleared when
    // the jitter mode changes in the next, but stays when both are written at once. Likewise a new
    // measurement reference port alone brings 2M:DATA (3), while a type written with the port, 1M5
    // (0), is kept. An auto must therefore not overwrite what the same transaction sets.
    RunCases({
        {"monitor outside the customer edition changes nothing",
         {{{ppParamTxForcedMonitor, true}}},
         {SLOT_EXPECT(ppParamTxMonitor, false), SLOT_EXPECT(ppParamTxNormalMode, true),
          SLOT_EXPECT(ppParamTxPdhLine, true), SLOT_EXPECT(ppParamTxContainsPdh, true)}},
        {"monitor in the DS1 edition takes the transmitter out of service",
         {{{ppParamWexaOperatingMode, 1}}, {{ppParamTxForcedMonitor, true}}},
         {SLOT_EXPECT(ppParamTxMonitor, true), SLOT_EXPECT(ppParamTxNormalMode, false),
          SLOT_EXPECT(ppParamTxPdhLine, false), SLOT_EXPECT(ppParamTxContainsPdh, false),
          SLOT_EXPECT(ppParamTxElectrical, false),
          // The speed classes read the keyed settings, which stay.
          SLOT_EXPECT(ppParamTxLoSpeedEl, true)}},
        {"payload through an STM-4 receiver",
         {{{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM4}}, {{ppParamTxThroughMode, PAYL}}},
         {SLOT_EXPECT(ppParamTxThru, true), SLOT_EXPECT(ppParamTxPayloadThru, true),
          SLOT_EXPECT(ppParamTxNotNormalMode, true), SLOT_EXPECT(ppParamTxNormalMode, false),
          SLOT_EXPECT(ppParamTxLine, SDH), SLOT_EXPECT(ppParamTxSdhRate, STM4), SLOT_EXPECT(ppParamTxSdhStm4, true),
          SLOT_EXPECT(ppParamTxThruStm4, true), SLOT_EXPECT(ppParamTxPortType, OPT), SLOT_EXPECT(ppParamTxGxb, true),
          SLOT_EXPECT(ppParamGxb, true), SLOT_EXPECT(ppParamTxSerDesHiSpeed, false)}},
        {"34M with 2M inside",
         {{{ppParamTxPdhHiRate, v::HI_34M}, {ppParamTxPdhLoRate, v::LO_2M}}},
         {SLOT_EXPECT(ppParamTx34mLine, true), SLOT_EXPECT(ppParamTxContains34m, true),
          SLOT_EXPECT(ppParamTxContains8m, true), SLOT_EXPECT(ppParamTx8mMuxed, true),
          SLOT_EXPECT(ppParamTxContains2m, true), SLOT_EXPECT(ppParamTx2mMuxed, true),
          SLOT_EXPECT(ppParamTx34mMuxed, false), SLOT_EXPECT(ppParamTxContains140m, false),
          SLOT_EXPECT(ppParamTx2mLine, false)}},
        {"45M with 56K inside",
         {{{ppParamTxPdhHiRate, v::HI_45M}, {ppParamTxPdhLoRate, v::LO_56K}}},
         {SLOT_EXPECT(ppParamTxContains45m, true), SLOT_EXPECT(ppParamTxContains6m, true),
          SLOT_EXPECT(ppParamTx6mMuxed, true), SLOT_EXPECT(ppParamTx1m5Muxed, true),
          SLOT_EXPECT(ppParamTxContains1m5, true), SLOT_EXPECT(ppParamTxContainsTs1m5, true),
          SLOT_EXPECT(ppParamTxContains56k1m5, true), SLOT_EXPECT(ppParamTxContains64k1m5, false),
          SLOT_EXPECT(ppParamTx45mLine, true)}},
        {"OTU-1 takes STM-16, the optical port and the fast transceiver",
         {{{ppParamTxLine, OTN}}},
         {SLOT_EXPECT(ppParamTxOtnLine, true), SLOT_EXPECT(ppParamTxOtnOtu1, true), SLOT_EXPECT(ppParamTxOtnOdu1, true),
          SLOT_EXPECT(ppParamTxOtnBulk, true), SLOT_EXPECT(ppParamTxOtnBulkOtu1, true),
          SLOT_EXPECT(ppParamTxSdhRate, STM16), SLOT_EXPECT(ppParamTxPortType, OPT),
          SLOT_EXPECT(ppParamTxSerDesHiSpeed, true), SLOT_EXPECT(ppParamTxContainsPdh, false),
          SLOT_EXPECT(ppParamTxSdhContains, false), SLOT_EXPECT(ppParamTxHiSpeedEl, false),
          SLOT_EXPECT(ppParamTxLoSpeedEl, false)}},
        {"electrical STM-0 and STM-1",
         {{{ppParamTxLine, SDH}, {ppParamTxSdhRate, STM0}}},
         {SLOT_EXPECT(ppParamTxSdhStm0, true), SLOT_EXPECT(ppParamTxSdhStm0e, true),
          SLOT_EXPECT(ppParamTxSdhAuType, AU3), SLOT_EXPECT(ppParamTxLoSpeedEl, true),
          SLOT_EXPECT(ppParamTxHiSpeedEl, false), SLOT_EXPECT(ppParamTxSdhSdh, true)}},
        {"changing the jitter mode clears TX:JIT",
         {{{ppParamTxJitter, true}}, {{ppParamJitter, true}}},
         {SLOT_EXPECT(ppParamTxJitter, false)}},
        {"TX:JIT written with the jitter mode stays",
         {{{ppParamTxJitter, true}, {ppParamJitter, true}}},
         {SLOT_EXPECT(ppParamTxJitter, true)}},
        {"a new measurement reference port takes a 2M:DATA reference",
         {{{ppParamTxMeasClkExtPort, BAL}}},
         {SLOT_EXPECT(ppParamTxMeasClkExt, CLK_2M_DATA)}},
        {"port and type written together keep the type",
         {{{ppParamTxMeasClkExtPort, BAL}, {ppParamTxMeasClkExt, CLK_1M5}}},
         {SLOT_EXPECT(ppParamTxMeasClkExt, CLK_1M5)}},
        {"wander reference: a balanced 1M5 data signal",
         {{{ppParamWander, true}, {ppParamTxWanderClkExtPort, BAL}, {ppParamTxWanderClkExt, CLK_1M5_DATA}}},
         {SLOT_EXPECT(ppParamTxWanderExtClkBal, true), SLOT_EXPECT(ppParamTxWanderExtClk1M5, true),
          SLOT_EXPECT(ppParamTxWanderClkSrcExtAux, true), SLOT_EXPECT(ppParamWanderClkSrcExt1m5, true),
          SLOT_EXPECT(ppParamTxWanderExtClk, false), SLOT_EXPECT(ppParamTxWanderExtClk2M, false),
          // No group takes the wander reference.
          SLOT_EXPECT(ppParamTxClkSrcExt, false)}},
    });
}

// The auto and the rule have different conditions here. The auto gives up DROP later than the rule
// stops accepting it, so a change of the receiver can be refused instead of silently moving the
// through mode to NORM.
TEST(GenTxAutos, DropAndInsertStaysWhileOneOfItsConditionsHolds)
{
    CTransmitter engine;
    // Received STM-16, AU-3 in effect, VC-3, bulk: drop and insert applies.
    ASSERT_TRUE(engine.Transaction({{ppParamRxLine, SDH}, {ppParamRxSdhRate, STM16}})) << engine.Refusal();
    // The receiver is brought to its full structure before the transmitter asks for DROP, because
    // drop and insert is judged against what is received.
    ASSERT_TRUE(engine.Transaction({{ppParamRxSdhAuType, AU3}, {ppParamRxSdhVcType, VC3}, {ppParamRxSdhBulk, true}}))
        << engine.Refusal();
    // The transmitter's structure and DROP go into one transaction and are judged together, as one
    // final state.
    ASSERT_TRUE(engine.Transaction({{ppParamTxLine, SDH},
                                    {ppParamTxSdhRate, STM16},
                                    {ppParamTxSdhAuType, AU3},
                                    {ppParamTxSdhVcType, VC3},
                                    {ppParamTxSdhBulk, true},
                                    {ppParamTxThroughMode, DROP}}))
        << engine.Refusal();
    EXPECT_TRUE(ppParamTxDropInsertThru[0]->Read(0));
    // The receiver at STM-1 while AU-3 is still in effect: DROP stays, and the
    // rule refuses what is left.
    EXPECT_FALSE(engine.Transaction({{ppParamRxSdhRate, STM1}}));
    // The refusal rolls the receiver's rate back to STM-16, so the next step starts again from a
    // valid drop and insert set-up.
    EXPECT_EQ(engine.Messages(), std::vector<std::string>{"Through mode not valid in this mode"});
    // The receiver on PDH: NORM.
    ASSERT_TRUE(engine.Transaction({{ppParamRxLine, PDH}})) << engine.Refusal();
    // This time the auto has already replaced DROP when the rules vote, which is why the
    // transaction above is accepted although nobody wrote the through mode.
    EXPECT_EQ(ppParamTxThroughMode[0]->Read(0), NORM);
    EXPECT_FALSE(ppParamTxDropInsertThru[0]->Read(0));
}

// The external-clock group picks the value of the first added member whose flag is set and falls
// back to 2M:DATA when there is none; the internal-clock group is true while one member's flag is.
// Members are added and removed at run time, so the test also covers the state after they have
// gone.
TEST(GenTxClockGroups, FirstMemberWithItsFlagSetGivesTheValue)
{
    CTransmitter engine;
    // No member selects the external reference.
    EXPECT_EQ(ppParamTxClkExt[0]->Read(0), 0) << "before any transaction";
    // Writing the measurement reference must not reach the group's outputs, as no member selects
    // it: the type comes out as the fallback 3 rather than the written 0, and the port stays
    // UNBAL. The transaction also moves the type from its initial 0 to that fallback.
    ASSERT_TRUE(engine.Transaction({{ppParamTxMeasClkExtPort, BAL}, {ppParamTxMeasClkExt, CLK_1M5}}));
    EXPECT_EQ(ppParamTxClkExt[0]->Read(0), CLK_2M_DATA);
    EXPECT_EQ(ppParamTxClkExtPort[0]->Read(0), UNBAL);

    // Two later blocks add their (flag, value) pairs, as the SDH and E1 transmitters do.
    std::unique_ptr<CBoolParameter> sdhExt(Flag()), e1Ext(Flag()), sdhInt(Flag()), e1Int(Flag());
    // The two types start at different values, 0 and 1, so the result tells which member supplied
    // it.
    std::unique_ptr<CEnumParameter> sdhType(Choice(4, CLK_1M5)), e1Type(Choice(4, CLK_2M));
    // The order of the Add calls is the priority: the SDH pair goes in first and wins when both
    // flags are set.
    ppAutoGroupClkExt[0]->Add(sdhExt.get(), sdhType.get());
    ppAutoGroupClkExt[0]->Add(e1Ext.get(), e1Type.get());
    ppAutoGroupIntClk[0]->Add(sdhInt.get());
    ppAutoGroupIntClk[0]->Add(e1Int.get());
    // The steps build on each other. The type goes 3, 1 (E1 alone), 0 (SDH wins), 3 (the SDH value
    // changes), 0 (SDH leaves and E1 now holds 0), 0, and 3 again once no flag is set. The
    // internal flag stays true until the second of the two internal clocks is off.
    const struct {
        const char* name;
        std::vector<SWrite> writes;
        int32_t type;
        bool internal;
    } steps[] = {
        {"a member on its internal clock", {{e1Int.get(), true}}, CLK_2M_DATA, true},
        {"the later block's reference alone", {{e1Ext.get(), true}}, CLK_2M, true},
        {"both: the first added wins", {{sdhExt.get(), true}, {sdhInt.get(), true}}, CLK_1M5, true},
        {"its value follows", {{sdhType.get(), CLK_2M_DATA}}, CLK_2M_DATA, true},
        {"the first leaves", {{sdhExt.get(), false}, {e1Type.get(), CLK_1M5}}, CLK_1M5, true},
        {"one internal clock leaves", {{e1Int.get(), false}}, CLK_1M5, true},
        {"the last internal clock leaves", {{sdhInt.get(), false}, {e1Ext.get(), false}}, CLK_2M_DATA, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(engine.Transaction(s.writes)) << engine.Refusal();
        EXPECT_EQ(ppParamTxClkExt[0]->Read(0), s.type);
        EXPECT_EQ(ppParamTxClkSrcInt[0]->Read(0), s.internal);
    }
    // The members leave with the arguments they came with; the groups keep working.
    ppAutoGroupClkExt[0]->Remove(sdhExt.get(), sdhType.get());
    // Members have to be removed while their parameters are still alive, since the groups read
    // through the pointers they were given.
    ppAutoGroupClkExt[0]->Remove(e1Ext.get(), e1Type.get());
    ppAutoGroupIntClk[0]->Remove(sdhInt.get());
    ppAutoGroupIntClk[0]->Remove(e1Int.get());
    // Both flags are false at this point, so setting them would change both results if the groups
    // still listened to them.
    ASSERT_TRUE(engine.Transaction({{e1Int.get(), true}, {e1Ext.get(), true}}));
    EXPECT_FALSE(ppParamTxClkSrcInt[0]->Read(0));
    EXPECT_EQ(ppParamTxClkExt[0]->Read(0), CLK_2M_DATA);
}

// Follows a chain through three stages in one transaction: a member's flag makes the group's
// internal-clock output true, that makes TX:CLK invalid, and the auto moves the measurement clock
// to INT before the rule can refuse.
TEST(GenTxClockGroups, MeasurementClockOnTheInternalClockOfAnyTransmitter)
{
    CTransmitter engine;
    std::unique_ptr<CBoolParameter> e1Int(Flag());
    ppAutoGroupIntClk[0]->Add(e1Int.get());
    // TX:CLK needs no transmitter on its internal clock: none is now.
    ASSERT_TRUE(engine.Transaction({{ppParamTxClkSrcInt[0], false}}));
    // With the group's output left at its initial true this write would be refused, so the
    // transaction above clears it first.
    ASSERT_TRUE(engine.Transaction({{ppParamTickSrc, MEAS_TX_CLK}})) << engine.Refusal();
    EXPECT_TRUE(ppParamRxTickExt[0]->Read(0));
    // A transmitter selects its internal clock: back to INT in the same transaction.
    ASSERT_TRUE(engine.Transaction({{e1Int.get(), true}})) << engine.Refusal();
    // The caller wrote nothing but the member's flag; the commit succeeds because the source has
    // been corrected along with it, and the external tick flag follows.
    EXPECT_EQ(ppParamTickSrc[0]->Read(0), MEAS_INT);
    EXPECT_FALSE(ppParamRxTickExt[0]->Read(0));
    // The group must let go of e1Int before the unique_ptr frees it at the end of the test.
    ppAutoGroupIntClk[0]->Remove(e1Int.get());
}

// The auto corrects a source that a change elsewhere has made invalid; the rule refuses an invalid
// source that the user writes directly. Both are built on parameters of the test's own, in the way
// a transmit block would use them.
TEST(GenTxClockSources, AutosMoveAndRulesJudgeATransmitBlocksClock)
{
    CTransmitter engine;
    std::unique_ptr<CBoolParameter> txLine(Flag(true)), rxLine(Flag(true)), quick(Flag());
    std::unique_ptr<CEnumParameter> source(Choice(5, INT));
    // The rule and the auto work on the parameters passed here, so they are declared after them
    // and released before them.
    std::unique_ptr<CWexaClockRule> rule(new CWexaClockRule(txLine.get(), rxLine.get(), quick.get(), source.get()));
    std::unique_ptr<CWexaClockAuto> autoSource(
        new CWexaClockAuto(txLine.get(), rxLine.get(), quick.get(), source.get()));
    // The steps are cumulative. OFF committed earlier becomes INT when the quick test starts, but
    // OFF written during the quick test is refused and INT stays. RX depends on the receiver's
    // line in either mode: it survives the end of the quick test, falls back to INT when the line
    // goes, and is then refused.
    const struct {
        const char* name;
        std::vector<SWrite> writes;
        bool accepted;
        int32_t source;  // committed afterwards
    } steps[] = {
        {"OFF outside the quick test", {{source.get(), OFF}}, true, OFF},
        {"the quick test takes OFF to INT", {{quick.get(), true}}, true, INT},
        {"OFF in the quick test", {{source.get(), OFF}}, false, INT},
        {"EXT in the quick test", {{source.get(), EXT}}, false, INT},
        {"RX while the receiver carries the line", {{source.get(), RX}}, true, RX},
        {"the quick test off keeps RX", {{quick.get(), false}}, true, RX},
        {"the receiver leaves the line: INT", {{rxLine.get(), false}}, true, INT},
        {"RX without the receiver's line", {{source.get(), RX}}, false, INT},
        {"OFF stays when the quick test goes off", {{source.get(), OFF}}, true, OFF},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(engine.Transaction(s.writes), s.accepted);
        // The list must be empty after an accepted step, even when the step before it was refused,
        // so a message may not linger from one transaction to the next.
        const std::vector<std::string> messages = engine.Messages();
        EXPECT_EQ(messages,
                  s.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Invalid clock when Rx is PDH"});
        // After a refusal this is the value of the last accepted step, which shows that the write
        // was rolled back.
        EXPECT_EQ(source->Read(0), s.source);
    }
    autoSource.reset();
    rule.reset();
}

// Compares two autos that react to the same selection: CExtClkTypeAuto also looks at the port and
// chooses a data signal, CExtClkAuto has no port and chooses a plain clock.
TEST(GenTxClockSources, ExternalTypeAutosFollowTheSelectedReference)
{
    CTransmitter engine;
    std::unique_ptr<CBoolParameter> selected(Flag());
    // The port gets three values so that 2 can stand for an input that is neither UNBAL nor BAL.
    std::unique_ptr<CEnumParameter> port(Choice(3, UNBAL)), typeAuto(Choice(4, CLK_1M5)), typeClock(Choice(4));
    std::unique_ptr<CExtClkTypeAuto> typed(new CExtClkTypeAuto(selected.get(), port.get(), typeAuto.get()));
    std::unique_ptr<CExtClkAuto> clock(new CExtClkAuto(selected.get(), typeClock.get()));
    std::unique_ptr<CExtClkTypeRule> rule(new CExtClkTypeRule(selected.get(), port.get(), typeAuto.get()));
    // The external reference selected: 2M:DATA on UNBAL or BAL; a clock for CExtClkAuto.
    ASSERT_TRUE(engine.Transaction({{typeClock.get(), CLK_1M5_DATA}}));
    // typeClock was moved to 1M5:DATA beforehand because it starts at 0, which is also the result
    // expected here; without that step an auto that did nothing would pass.
    ASSERT_TRUE(engine.Transaction({{selected.get(), true}})) << engine.Refusal();
    EXPECT_EQ(typeAuto->Read(0), CLK_2M_DATA);
    EXPECT_EQ(typeClock->Read(0), CLK_1M5);
    // Port 2 (an input with neither name) keeps the type.
    ASSERT_TRUE(engine.Transaction({{typeAuto.get(), CLK_1M5}, {port.get(), 2}})) << engine.Refusal();
    EXPECT_EQ(typeAuto->Read(0), CLK_1M5);
    // A 1M5 data signal only on the balanced input.
    EXPECT_FALSE(engine.Transaction({{port.get(), UNBAL}, {typeAuto.get(), CLK_1M5_DATA}}));
    // The auto leaves the type alone because it was written together with the port, so the invalid
    // pair reaches the rule. The transaction is rolled back, and the balanced case below starts
    // from port 2 again.
    EXPECT_EQ(engine.Messages(), std::vector<std::string>{"Invalid Port Ext clock combination"});
    EXPECT_TRUE(engine.Transaction({{port.get(), BAL}, {typeAuto.get(), CLK_1M5_DATA}})) << engine.Refusal();
    // The rule and the autos go first, while the parameters they were built on still exist.
    rule.reset();
    clock.reset();
    typed.reset();
}

// The measurement clock's auto replaces exactly the values its rule refuses,
// and what it writes the rule accepts: over every line and rate of receiver
// and transmitter, both group flags and every committed clock.
TEST(GenTxTickSource, AutoAndRuleAgreeOnEveryInput)
{
    CBlockEngine engine;
    std::unique_ptr<CEnumParameter> rxLine(Choice(3)), txLine(Choice(3)), rxSdh(Choice(4)), txSdh(Choice(4)),
        rxHi(Choice(6)), txHi(Choice(6)), clock(Choice(3));
    std::unique_ptr<CBoolParameter> internal(Flag()), offset(Flag());
    int refusals = 0, replaced = 0;
    for (int line = 0; line < 9; ++line) {
        for (int sdh = 0; sdh < 16; ++sdh) {
            for (int hi = 0; hi < 36; ++hi) {
                // Bit 0 is the internal-clock flag and bit 1 the offset flag, so 2 means offset
                // without internal clock.
                for (int flags = 0; flags < 4; ++flags) {
                    for (int32_t c = 0; c < 3; ++c) {
                        // The inputs committed with nothing judging them.
                        {
                            // The braces end this transaction before the one for the auto is
                            // opened. The rule and the auto are built further down and leave at
                            // the end of each pass, so they do not take part in this commit.
                            CWriteTransaction setup(ppParameterManager[0], 0);
                            rxLine->Write(line / 3, 0);
                            txLine->Write(line % 3, 0);
                            rxSdh->Write(sdh / 4, 0);
                            txSdh->Write(sdh % 4, 0);
                            rxHi->Write(hi / 6, 0);
                            txHi->Write(hi % 6, 0);
                            internal->Write((flags & 1) != 0, 0);
                            offset->Write((flags & 2) != 0, 0);
                            clock->Write(c, 0);
                            ASSERT_TRUE(setup.Commit());
                        }
                        CTickSrcRule rule(rxLine.get(), txLine.get(), rxSdh.get(), txSdh.get(), rxHi.get(), txHi.get(),
                                          internal.get(), offset.get(), clock.get());
                        CTickSrcAuto tick(rxLine.get(), txLine.get(), rxSdh.get(), txSdh.get(), rxHi.get(), txHi.get(),
                                          internal.get(), offset.get(), clock.get());
                        // The first vote is taken before the second transaction opens and so
                        // judges the committed clock c. It has to precede Calculate, which may
                        // replace that value.
                        const bool accepted = rule.Vote(0);
                        // Calculate writes its result as a pending value, which needs an open
                        // transaction.
                        CWriteTransaction t(ppParameterManager[0], 0);
                        tick.Calculate(0);
                        // ReadNew gives the pending value, or c if the auto left it alone; the
                        // committed clock has not changed yet.
                        const int32_t derived = clock->ReadNew(0);
                        // Two conditions in one: the auto keeps c exactly when the rule accepted
                        // it, and the second vote, now on the pending value, must accept whatever
                        // the auto left there.
                        if (accepted != (derived == c) || !rule.Vote(0)) {
                            ADD_FAILURE() << "lines " << line / 3 << "/" << line % 3 << " SDH " << sdh / 4 << "/"
                                          << sdh % 4 << " hi " << hi / 6 << "/" << hi % 6 << " flags " << flags
                                          << " clock " << c << ": rule " << accepted << ", auto " << derived;
                            // Stops at the first mismatch, as one wrong condition could otherwise
                            // report thousands of combinations.
                            return;
                        }
                        refusals += accepted ? 0 : 1;
                        replaced += derived != c ? 1 : 0;
                        // Drops the pending write instead of committing it, so the auto's answer
                        // does not become the state of the parameters.
                        t.Recover();
                    }
                }
            }
        }
    }
    // Both answers occur on the grid.
    EXPECT_GT(refusals, 0);
    // Together with the line above this proves that the grid holds both accepted and refused
    // inputs; a rule that gave one answer throughout could agree with its auto trivially.
    EXPECT_LT(refusals, 9 * 16 * 36 * 4 * 3);
    EXPECT_EQ(refusals, replaced);
}

// Every case sets up a valid state, makes one invalid change and expects a single message and an
// untouched configuration. The set-up is split into transactions where an auto has to settle
// before the next write.
TEST(GenTxRules, RefuseImpossibleTransmitSetUpsWithTheirMessage)
{
    const struct {
        const char* name;
        std::vector<std::vector<SWrite>> before;  // each accepted
        std::vector<SWrite> refused;
        // May list alternatives separated by a vertical bar, for a change that more than one rule
        // refuses.
        const char* message;
    } cases[] = {
        {"bulk on a PDH line", {}, {{ppParamTxSdhBulk, true}}, "Bulk invalid in PDH"},
        // Two rules refuse it; the one the manager asks first names it.
        {"through mode with a PDH receiver",
         {},
         {{ppParamTxThroughMode, PAYL}},
         "Through mode invalid in PDH|Through mode not valid in this mode"},
        {"drop and insert with the receiver at STM-1",
         {{{ppParamRxLine, SDH}}},
         {{ppParamTxThroughMode, DROP}},
         "Through mode not valid in this mode"},
        {"TX:CLK while a transmitter is on its internal clock",
         {},
         {{ppParamTickSrc, MEAS_TX_CLK}},
         "Invalid Tick clock when RX/TX don't match"},
        {"an external measurement clock is not supported",
         {},
         {{ppParamTickSrc, MEAS_EXT}},
         "External clock is not support"},
        {"a 1M5 data signal as wander reference on the unbalanced input",
         {{{ppParamWander, true}}},
         {{ppParamTxWanderClkExtPort, UNBAL}, {ppParamTxWanderClkExt, CLK_1M5_DATA}},
         "Invalid Port Ext clock combination"},
        // The quick test moves the container to a full pipe itself.
        {"a VC-12 in SONET quick BERT",
         {{{ppParamTxLine, SDH}, {ppParamTxSdhBulk, true}}, {{ppParamWexaSonetQuickBert, true}}},
         {{ppParamTxSdhVcType, VC12}},
         "Full pipe test in SONET Quick BERT only"},
        {"SONET quick BERT without bulk",
         {{{ppParamTxLine, SDH}, {ppParamTxSdhRate, STM4}}, {{ppParamTxSdhVcType, VC4_4C}}},
         {{ppParamWexaSonetQuickBert, true}, {ppParamTxSdhBulk, false}},
         "Must be bulk in SONET Quick BERT"},
        {"the transmit rate in through mode",
         {{{ppParamRxLine, SDH}}, {{ppParamTxThroughMode, PAYL}}},
         {{ppParamTxSdhRate, STM4}},
         "TX SDH Rate must track RX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTransmitter engine;
        ASSERT_TRUE(engine.Steps(c.before)) << engine.Refusal();
        // Taken after the set-up, so that the comparison at the end covers the refused transaction
        // alone.
        const blocktest::SSnapshot before = engine.Snapshot();
        EXPECT_FALSE(engine.Transaction(c.refused));
        const std::vector<std::string> messages = engine.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // Both sides are wrapped in bars so that a whole alternative has to match. A message of
        // just "Through mode" would be part of the text but would not be found as "|Through
        // mode|".
        EXPECT_NE(("|" + std::string(c.message) + "|").find("|" + messages[0] + "|"), std::string::npos) << messages[0];
        EXPECT_TRUE(engine.Snapshot() == before) << "nothing changed";
    }
}

// The same write of the reference type is accepted before the measurement starts and refused once
// it runs, so the lock comes from the running measurement and not from the wander mode, which is
// on in both cases.
TEST(GenTxRules, WanderReferenceStaysWhileAWanderMeasurementRuns)
{
    // (Drop and insert with all four conditions is accepted in the autos' test above.)
    CTransmitter engine;
    // The wander reference may change while no wander measurement runs, not while one does.
    ASSERT_TRUE(engine.Transaction({{ppParamWander, true}})) << engine.Refusal();
    EXPECT_TRUE(engine.Transaction({{ppParamTxWanderClkExt, CLK_2M}})) << engine.Refusal();
    ASSERT_TRUE(engine.Transaction({{ppWanderMeasParamMeasure, true}})) << engine.Refusal();
    EXPECT_FALSE(engine.Transaction({{ppParamTxWanderClkExt, CLK_1M5}}));
    EXPECT_EQ(engine.Messages(), std::vector<std::string>{"Can't change Wander Reference Clock whilst running"});
    // The port belongs to the reference as much as the type does, so changing it alone is refused
    // with the same message.
    EXPECT_FALSE(engine.Transaction({{ppParamTxWanderClkExtPort, BAL}}));
    EXPECT_EQ(engine.Messages(), std::vector<std::string>{"Can't change Wander Reference Clock whilst running"});
}

// The same write of OTN is accepted with test mode 0, in the range test above. Here the engine is
// built with test mode 3, and that difference alone makes the rule refuse it.
TEST(GenTxRules, JitterModeRuleExistsOnlyInTheJitterTestMode)
{
    // OTN is no set-up of the jitter test mode.
    CTransmitter jitter(1, 3);
    EXPECT_FALSE(jitter.Transaction({{ppParamTxLine, OTN}}));
    EXPECT_EQ(jitter.Messages(), std::vector<std::string>{"Invalid setup when in jitter mode"});
}

}  // namespace
