// Injection settings: the value names, the refusals of every type rule in
// their voting order, the layers and types the autos keep, the rate limits
// of the internal types, the switches the resets turn off and the start
// and stop events, as tables of transactions.

#include <gtest/gtest.h>

#include <cstddef>

#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/bert/tests/support/InjTestSupport.h"
#include "engine/blocks/bert/tests/support/TransactionCases.h"
#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/EnumConverter.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

using blocktest::values::HI_140M;
using blocktest::values::HI_1M5;
using blocktest::values::HI_2M;
using blocktest::values::HI_34M;
using blocktest::values::HI_45M;
using blocktest::values::HI_8M;
using blocktest::values::LO_140M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_2M;
using blocktest::values::LO_34M;
using blocktest::values::LO_45M;
using blocktest::values::LO_8M;
using namespace berttest;

// Looks a value up through the parameter's own converter, so the tests compare names as the engine
// gives them. The converter returns a null pointer for a value without a name, and building a
// std::string from null is undefined behaviour; "(none)" stands in for it and shows up readably in
// a failure message.
std::string Name(CEnumParameter* p, int32_t value)
{
    const char* name = p->getConverter()->getValueString(value);
    return name ? name : "(none)";
}

// --- value names -----------------------------------------------------------

TEST(InjValues, EveryTableNamesItsValues)
{
    // The engine has to stand before the table below is built: each row copies entry 0 or 5 of a
    // parameter array at that moment, and the loop later works on the copied pointers.
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    struct SName {
        CEnumParameter* parameter;
        int32_t value;
        const char* name;
    };
    // The rows sample first, middle and last values rather than listing whole tables, so a name
    // inserted or dropped in the middle shifts a later row and is noticed. For example 10 and 11
    // of the rate must be neighbours, "5E-7" and "2E-7". The error layers start with PATT at 0
    // while the alarm layers start with PDH, so the same layer is one higher for errors.
    const SName cases[] = {
        {ppParamTxInjRate[0], 0, "1E-3"},
        {ppParamTxInjRate[0], 10, "5E-7"},
        {ppParamTxInjRate[0], 11, "2E-7"},
        {ppParamTxInjRate[0], 18, "1E-9"},
        {ppParamTxInjAlarmPdhType[0], 8, "8M:LOS"},
        {ppParamTxInjAlarmPdhType[0], 24, "1M5:YELL"},
        {ppParamTxInjErrorPdhType[0], 4, "8M:CODE"},
        {ppParamTxInjErrorPdhType[0], 17, "1M5:CRC"},
        {ppParamTxInjAlarmSdhType[0], 12, "SDH:TU:LOP"},
        {ppParamTxInjAlarmSdhType[0], 18, "SDH:LP:TIM"},
        {ppParamTxInjAlarmOtnType[0], 5, "OTU:BIAE"},
        {ppParamTxInjAlarmOtnType[0], 13, "OPU:PLM"},
        {ppParamTxInjAlarmOtnTcmType[5], 6, "OTU:TCM:LTC"},
        {ppParamTxInjErrorOtnType[0], 5, "OTU:UNCOR:FEC"},
        {ppParamTxInjErrorOtnTcmType[0], 1, "OTU:TCM:BEI"},
        {ppParamTxInjErrorSdhType[0], 6, "SDH:LP:BIP"},
        {ppParamTxInjErrorPatternType[0], 1, "OV:BIT"},
        {ppParamTxInjErrorFlow[0], 2, "RATE"},
        {ppParamTxInjAlarmFlow[0], 1, "CNT"},
        {ppParamTxInjAlarmLength[0], 3, "100S"},
        {ppParamTxInjErrorMode[0], 0, "PATT"},
        {ppParamTxInjErrorMode[0], 9, "OTN:TCM:6"},
        {ppParamTxInjAlarmMode[0], 0, "PDH"},
        {ppParamTxInjAlarmMode[0], 3, "OTN:TCM:1"},
    };
    for (const SName& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Name(c.parameter, c.value), c.name);
    }
    // One name per value, nothing beyond, either way out of range.
    EXPECT_EQ(ppParamTxInjAlarmPdhType[0]->getConverter()->getValueString(25), nullptr);
    // 18 is one past 1M5:CRC, the last PDH error type at 17, so a name added to the converter
    // without a change here makes this fail.
    EXPECT_EQ(ppParamTxInjErrorPdhType[0]->getConverter()->getValueString(18), nullptr);
    // A negative value has to be caught as well, since a lookup that tested just the upper end
    // would index in front of its table.
    EXPECT_EQ(ppParamTxInjRate[0]->getConverter()->getValueString(-1), nullptr);
}

// Reads the SONET converters directly, without an engine. Their numbers must match the SDH ones
// because a single parameter holds the type and the two name sets are two views of it: 12 is
// SDH:TU:LOP in the table above and SONET:VT:LOP here. If the numbers drifted apart, a type set
// under one name would read back as a different type under the other.
TEST(InjValues, TheSonetTwinsNameTheSameNumbers)
{
    struct SName {
        const CEnumConverter& converter;
        int32_t value;
        const char* name;
    };
    const SName cases[] = {
        {ecAlarmModeSonet, 0, "DSN"},
        {ecAlarmModeSonet, 1, "SONET"},
        {ecAlarmModeSonet, 8, "OTN:TCM:6"},
        {ecErrorModeSonet, 0, "PATT"},
        {ecErrorModeSonet, 1, "DSN"},
        {ecErrorModeSonet, 2, "SONET"},
        {ecAlarmSdhTypeSonet, 12, "SONET:VT:LOP"},
        {ecAlarmSdhTypeSonet, 2, "SONET:LINE:AIS"},
        {ecAlarmSdhTypeSonet, 4, "SONET:SECT:TIM"},
        {ecErrSdhTypeSonet, 4, "SONET:PATH:BIP"},
        {ecErrSdhTypeSonet, 1, "SONET:SECT:BIP"},
        {ecErrSdhTypeSonet, 7, "SONET:VT:REI"},
    };
    for (const SName& c : cases) {
        SCOPED_TRACE(c.name);
        const char* name = c.converter.getValueString(c.value);
        EXPECT_STREQ(name ? name : "(none)", c.name);
    }
    // The last SDH alarm type is 18 and the last error layer is 9, so 19 and 10 are the first
    // numbers without a name.
    EXPECT_EQ(ecAlarmSdhTypeSonet.getValueString(19), nullptr);
    EXPECT_EQ(ecErrorModeSonet.getValueString(10), nullptr);
}

// The defaults must fit each other, not just hold single values. Error layer 1 is PDH and type 6
// is 2M:CODE, which together give internal number 57; alarm layer 0 is PDH and type 12 is 2M:LOS,
// which give 120. A change to a default layer or type therefore needs the matching internal number
// changed too.
TEST(InjValues, TheDefaultsAgree)
{
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    EXPECT_EQ(ppParamTxInjErrorMode[0]->Read(0), 1);
    EXPECT_EQ(ppParamTxInjErrorPdhType[0]->Read(0), 6);
    EXPECT_EQ(ppParamTxInjAlarmMode[0]->Read(0), 0);
    EXPECT_EQ(ppParamTxInjAlarmPdhType[0]->Read(0), 12);
    EXPECT_EQ(ppParamTxInjErrorTypeInt[0]->Read(0), 57);
    EXPECT_EQ(ppParamTxInjAlarmTypeInt[0]->Read(0), 120);
    EXPECT_EQ(ppParamTxInjCount[0]->Read(0), 10u);
    EXPECT_EQ(ppParamTxInjRate[0]->Read(0), 0);
    EXPECT_FALSE(ppParamTxInjError[0]->Read(0));
    EXPECT_FALSE(ppParamTxInjAlarm[0]->Read(0));
    EXPECT_TRUE(ppParamTxInjErrorModePdh[0]->Read(0));
    EXPECT_TRUE(ppParamTxInjAlarmModePdh[0]->Read(0));
    // The default error flow is single, so of the flow's validity flags it is the single one that
    // holds after a reset.
    EXPECT_TRUE(ppParamTxInjSingleValid[0]->Read(0));
}

// --- rules -----------------------------------------------------------------

void RunInjCases(const std::vector<STransactionCase>& cases, size_t shard = 0, size_t shards = 1)
{
    // Fixes the engine type for the tables of this file. Plain tests pass the table alone and take
    // the default of shard 0 out of 1; the parameterized tests pass Shard() and kShards so that
    // their rows are spread over the instances.
    RunTransactionCases<CInjEngine>(cases, shard, shards);
}

using InjRulesRows = CTableShard;
// The range has to run over the same kShards that the tests pass on as the number of shards. With
// a shorter range, some rows would belong to a shard no instance runs, and they would drop out
// without a failure.
INSTANTIATE_TEST_SUITE_P(Shard, InjRulesRows, ::testing::Range<size_t>(0, kShards));
using InjLayersRows = CTableShard;
INSTANTIATE_TEST_SUITE_P(Shard, InjLayersRows, ::testing::Range<size_t>(0, kShards));
using InjInternalRows = CTableShard;
// These rows are stepped through by the test itself, from Shard() in strides of kShards. If
// kShards were 4, instance 1 would take rows 1, 5, 9 and so on, and the four instances together
// would cover each row once.
INSTANTIATE_TEST_SUITE_P(Shard, InjInternalRows, ::testing::Range<size_t>(0, kShards));

// The setup that writes nothing, for cases that start from the reset state. It returns true
// because a setup's result says whether it was accepted, and false is reported as a refused setup.
bool Default(CBertEngine&)
{
    return true;
}
// Builds a setup to be run later against the engine of its case. The rates are captured by value
// because the closure outlives this call, and the engine's answer is passed on so that a refused
// structure fails the case at its setup.
Steps TxPdh(int32_t high, int32_t low)
{
    return [=](CBertEngine& e) { return e.TransmitPdh(high, low); };
}
// The SDH counterpart of TxPdh. It sets the transmitter alone; the setups that go on to a through
// mode configure the receiver as well and so don't use it.
Steps TxSdh(int32_t vc)
{
    return [=](CBertEngine& e) { return e.TransmitSdh(vc, false); };
}
// A write of instance 0's parameter, the value given where the case names it.
template <typename P, typename V>
struct SWriteOf {
    // Keeps the parameter array, not its entry 0. The constants below are built at namespace
    // scope, before a test has constructed its engine, so reading an entry here would be too
    // early.
    P** parameters;
    Writes operator()(V v) const
    {
        // A lambda can't capture a data member by name, only through this. The local copy lets the
        // returned write carry the array pointer itself, so it stays valid after the SWriteOf
        // object is gone, and p[0] is looked up when the write runs.
        P** const p = parameters;
        return [p, v] { p[0]->Write(v, 0); };
    }
};
// Each constant is called with a value to give a write, so ErrPdh(7) reads in a table as "write
// error type 7". Calling it changes nothing yet; the write happens when the case runs its
// transaction.
const SWriteOf<CEnumParameter, int32_t> Framing2m{ppParamTx2MFraming};
const SWriteOf<CEnumParameter, int32_t> ErrMode{ppParamTxInjErrorMode};
const SWriteOf<CEnumParameter, int32_t> AlmMode{ppParamTxInjAlarmMode};
const SWriteOf<CEnumParameter, int32_t> ErrPdh{ppParamTxInjErrorPdhType};
const SWriteOf<CEnumParameter, int32_t> ErrSdh{ppParamTxInjErrorSdhType};
const SWriteOf<CEnumParameter, int32_t> ErrPatt{ppParamTxInjErrorPatternType};
const SWriteOf<CEnumParameter, int32_t> AlmPdh{ppParamTxInjAlarmPdhType};
const SWriteOf<CEnumParameter, int32_t> AlmSdh{ppParamTxInjAlarmSdhType};
// Counts are unsigned parameters, so the value type is uint32_t here where the enumerations above
// take int32_t.
const SWriteOf<CUint32Parameter, uint32_t> Count{ppParamTxInjCount};
const SWriteOf<CUint32Parameter, uint32_t> FrameErrors{ppParamTxInjFrameErrors};

// Each row gives a name, a setup, the write under test, the expected refusal or kOk, and a check
// of the result, nullptr where the refusal says enough. The setups are chosen so that one
// condition at a time is missing, which ties the message to a particular rule.
TEST_P(InjRulesRows, TypesAgainstTheStructure)
{
    const Steps e1 = TxPdh(HI_2M, LO_2M);
    const Steps e1Unframed = Then(e1, Framing2m(E1_UNFRAM));
    // PCM31 is framed but has no CRC-4. The framing rule is therefore satisfied, and a refusal of
    // 2M:CRC or 2M:REI can come from the CRC rule alone.
    const Steps e1NoCrc = Then(e1, Framing2m(E1_PCM31));
    // Layer 2 is SDH for errors, while AlmMode(1) is SDH for alarms: the error layers have PATT in
    // front. Using one number for both would select the wrong layer in one of them.
    const Steps sdhVc4 = Then(TxSdh(VC_VC4), ErrMode(2));
    const Steps sdhVc4Alarm = Then(TxSdh(VC_VC4), AlmMode(1));
    const Steps sdhVc12Alarm = Then(TxSdh(VC_VC12), AlmMode(1));
    // The pattern layer on an SDH line with the overhead pattern test on.
    const Steps sdhOverhead =
        Then(Then([](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, false) && e.TransmitSdh(VC_VC4, false); },
                  [] { ppParamTxPrbsOver[0]->Write(OVER_E1, 0); }),
             ErrMode(0));
    // The message shows which rule voted first when several object. 140M:CODE on a 2M line gets
    // the line rule's text while the PDH layer is selected, but "Not Developed" once the layer is
    // PATT, because the line rule looks at types of the selected layer. The accepted rows are the
    // counterparts: 2M:CODE needs a 2M line but no framing, so it passes on the unframed signal
    // that refuses 2M:FAS.
    RunInjCases(
        {
            {"2M:FAS on an unframed 2M", e1Unframed, ErrPdh(7), "Error only valid with 2M framing", nullptr},
            {"2M:CODE on an unframed 2M", e1Unframed, ErrPdh(6), kOk, nullptr},
            {"2M:CRC without CRC-4", e1NoCrc, ErrPdh(8), "Error only valid with 2M CRC framing", nullptr},
            {"2M:REI without CRC-4", e1NoCrc, ErrPdh(9), "Error only valid with 2M CRC framing", nullptr},
            {"2M:CRC with CRC-4", Then(e1, Framing2m(E1_PCM31C)), ErrPdh(8), kOk, nullptr},
            {"34M:CODE on a 2M line", e1, ErrPdh(2), "Error only valid with 34M line", nullptr},
            {"45M:CODE on a 2M line", e1, ErrPdh(10), "Error only valid with 45M line", nullptr},
            {"1M5:CODE on a 2M line", e1, ErrPdh(15), "Error only valid with 1M5 line", nullptr},
            {"1M5:CRC on a 2M line", e1, ErrPdh(17), "Error only valid with 1M5 CRC framing", nullptr},
            {"140M:CODE on a 2M line: the line rule first", e1, ErrPdh(0), "Error only valid with 140M line", nullptr},
            {"140M:CODE with another layer", Then(e1, ErrMode(0)), ErrPdh(0), "Not Developed", nullptr},
            {"140M:FAS without 140M: the framing rule first", e1, ErrPdh(1), "Error only valid with 140M framing",
             nullptr},
            {"2M:AIS with the SDH alarm layer passes", sdhVc4Alarm, AlmPdh(13), kOk, nullptr},
            {"every PDH alarm with the SDH layer passes", sdhVc4Alarm,
             [] {
                 // 24 is the last PDH alarm type, so the loop writes each one of them. The writes
                 // share a transaction, and kOk is the answer to the transaction as a whole; on
                 // the SDH layer the line rules for PDH alarms, which refuse 34M:LOS on a 2M line
                 // below, don't object.
                 for (int32_t t = 0; t < 25; ++t)
                     ppParamTxInjAlarmPdhType[0]->Write(t, 0);
             },
             kOk, nullptr},
            {"a PDH error type with the SDH layer passes", sdhVc4, ErrPdh(2), kOk, nullptr},
            {"an SDH error type with the PDH layer passes", e1, ErrSdh(6), kOk, nullptr},
            {"an SDH alarm type with the PDH layer passes", e1, AlmSdh(12), kOk, nullptr},
            {"34M:LOS on a 2M line", e1, AlmPdh(4), "Alarm only valid with 34M line", nullptr},
            {"2M:LOF unframed", e1Unframed, AlmPdh(14), "Alarm only valid with 2M framing", nullptr},
            {"TU:LOM on a VC-4", sdhVc4Alarm, AlmSdh(11), "Alarm only valid with SDH Tu-12/11", nullptr},
            {"LP:RFI on a VC-4", sdhVc4Alarm, AlmSdh(17), "Alarm only valid with SDH Tu-12/11", nullptr},
            {"TU:LOP on a VC-4", sdhVc4Alarm, AlmSdh(12), "Alarm only valid with SDH Low Path", nullptr},
            {"TU:LOM on a VC-12", sdhVc12Alarm, AlmSdh(11), kOk, nullptr},
            {"LP:RFI on a VC-12", sdhVc12Alarm, AlmSdh(17), kOk, nullptr},
            {"LP:BIP on a VC-4", sdhVc4, ErrSdh(6), "Error only valid with SDH Low Path", nullptr},
            {"B3 on a VC-4", sdhVc4, ErrSdh(4), kOk, nullptr},
            {"OV:BIT without the overhead BERT", Then(e1, ErrMode(0)), ErrPatt(1),
             "Error only valid when not Through Mode..", nullptr},
            {"BIT in normal mode", Then(e1, ErrMode(0)), ErrPatt(0), kOk, nullptr},
            {"BIT in the payload through mode: one full stop", sdhOverhead,
             [] {
                 // The through mode and the type are written together, so the type rule must judge
                 // the through mode being written and not the committed one. The rule for BIT and
                 // the rule for OV:BIT differ in their text by a single full stop, which makes the
                 // exact string the proof of which rule refused.
                 ppParamTxThroughMode[0]->Write(THRU_PAYL, 0);
                 ppParamTxInjErrorPatternType[0]->Write(0, 0);
             },
             "Error only valid when not Through Mode.", nullptr},
            {"OV:BIT in the payload through mode: two full stops", sdhOverhead,
             [] {
                 // The overhead pattern test is on in this setup, so the through mode is what
                 // refuses OV:BIT here. The row after it keeps the setup and leaves out the
                 // through mode, and the same type is accepted.
                 ppParamTxThroughMode[0]->Write(THRU_PAYL, 0);
                 ppParamTxInjErrorPatternType[0]->Write(1, 0);
             },
             "Error only valid when not Through Mode..", nullptr},
            {"OV:BIT with the overhead pattern test in normal mode", sdhOverhead, ErrPatt(1), kOk, nullptr},
        },
        Shard(), kShards);
}

// One case for each type rule a user's write can reach: the rule's layer
// selected, a structure its condition does not hold in, the first value
// of its list.
TEST_P(InjRulesRows, EveryReachableTypeRuleRefusesWithItsMessage)
{
    const Steps e1 = TxPdh(HI_2M, LO_2M);
    // A 2M rule can't be made to refuse on a 2M line, so the 2M types are tried on a 34M line. The
    // other rates use the 2M line.
    const Steps e3 = TxPdh(HI_34M, LO_34M);
    // An SDH line in the payload through mode, both layers on SDH.
    const Steps payload =
        Then(Then(Then([](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, false) && e.TransmitSdh(VC_VC4, false); },
                       [] { ppParamTxThroughMode[0]->Write(THRU_PAYL, 0); }),
                  ErrMode(2)),
             AlmMode(1));
    // For most rates LOS asks for the line, AIS for the structure, and LOF and RDI for framing,
    // each with its own message. 45M differs: its AIS and IDLE ask for framing, and its CPAR and
    // REI errors ask for C-bit framing. In the payload through mode SDH:LOS and SDH:B1 stay
    // available while SDH:LOF, SDH:HP:TIM, SDH:B3 and SDH:HP:REI are refused, so the accepted rows
    // mark where the rule's list ends.
    RunInjCases(
        {
            {"SDH:LOF in the payload through mode", payload, AlmSdh(1), "Alarm only valid with SDH", nullptr},
            {"SDH:HP:TIM in the payload through mode", payload, AlmSdh(10), "Alarm only valid with SDH", nullptr},
            {"SDH:LOS in the payload through mode", payload, AlmSdh(0), kOk, nullptr},
            {"SDH:B1 in the payload through mode", payload, ErrSdh(1), kOk, nullptr},
            {"SDH:B3 in the payload through mode", payload, ErrSdh(4), "Error only valid with SDH", nullptr},
            {"SDH:HP:REI in the payload through mode", payload, ErrSdh(5), "Error only valid with SDH", nullptr},
            {"140M:LOS on a 2M line", e1, AlmPdh(0), "Alarm only valid with 140M line", nullptr},
            {"140M:AIS on a 2M line", e1, AlmPdh(1), "Alarm only valid with 140M structure", nullptr},
            {"140M:LOF on a 2M line", e1, AlmPdh(2), "Alarm only valid with 140M framing", nullptr},
            {"34M:AIS on a 2M line", e1, AlmPdh(5), "Alarm only valid with 34M structure", nullptr},
            {"34M:RDI on a 2M line", e1, AlmPdh(7), "Alarm only valid with 34M framing", nullptr},
            {"8M:LOS on a 2M line", e1, AlmPdh(8), "Alarm only valid with 8M line", nullptr},
            {"8M:AIS on a 2M line", e1, AlmPdh(9), "Alarm only valid with 8M structure", nullptr},
            {"8M:LOF on a 2M line", e1, AlmPdh(10), "Alarm only valid with 8M framing", nullptr},
            {"2M:LOS on a 34M line", e3, AlmPdh(12), "Alarm only valid with 2M line", nullptr},
            {"2M:AIS on a 34M line", e3, AlmPdh(13), "Alarm only valid with 2M structure", nullptr},
            {"2M:RDI on a 34M line", e3, AlmPdh(15), "Alarm only valid with 2M framing", nullptr},
            {"45M:LOS on a 2M line", e1, AlmPdh(16), "Alarm only valid with 45M line", nullptr},
            {"45M:AIS on a 2M line", e1, AlmPdh(17), "Alarm only valid with 45M framing", nullptr},
            {"45M:IDLE on a 2M line", e1, AlmPdh(20), "Alarm only valid with 45M framing", nullptr},
            {"1M5:LOS on a 2M line", e1, AlmPdh(21), "Alarm only valid with 1M5 line", nullptr},
            {"1M5:AIS on a 2M line", e1, AlmPdh(22), "Alarm only valid with 1M5 structure", nullptr},
            {"1M5:YELL on a 2M line", e1, AlmPdh(24), "Alarm only valid with 1M5 framing", nullptr},
            {"34M:FAS on a 2M line", e1, ErrPdh(3), "Error only valid with 34M framing", nullptr},
            {"8M:CODE on a 2M line", e1, ErrPdh(4), "Error only valid with 8M line", nullptr},
            {"8M:FAS on a 2M line", e1, ErrPdh(5), "Error only valid with 8M framing", nullptr},
            {"2M:CODE on a 34M line", e3, ErrPdh(6), "Error only valid with 2M line", nullptr},
            {"45M:FAS on a 2M line", e1, ErrPdh(11), "Error only valid with 45M framing", nullptr},
            {"45M:PAR on a 2M line", e1, ErrPdh(12), "Error only valid with 45M framing", nullptr},
            {"45M:CPAR on a 2M line", e1, ErrPdh(13), "Error only valid with 45M CBit", nullptr},
            {"45M:REI on a 2M line", e1, ErrPdh(14), "Error only valid with 45M CBit", nullptr},
            {"1M5:FAS on a 2M line", e1, ErrPdh(16), "Error only valid with 1M5 framing", nullptr},
            {"140M:CODE on a 34M line", e3, ErrPdh(0), "Error only valid with 140M line", nullptr},
            {"34M:CODE on a 34M line", e3, ErrPdh(2), kOk, nullptr},
        },
        Shard(), kShards);
}

TEST(InjRules, CountsAndFrameErrorsOutOfRange)
{
    // The limits are inclusive although the message prints them with "<": 1 and 1000 are accepted,
    // 0 and 1001 refused. The value in the middle of the text is the refused one, as in
    // 1<1001<1000, so the expected strings change with the value written.
    RunInjCases({
        {"count 0", Default, Count(0), "Number TX:ERROR:COUNT out of range 1<0<1000", nullptr},
        {"count 1001", Default, Count(1001), "Number TX:ERROR:COUNT out of range 1<1001<1000", nullptr},
        {"count 1", Default, Count(1), kOk, nullptr},
        {"count 1000", Default, Count(1000), kOk, nullptr},
        {"frame errors 0", Default, FrameErrors(0), "Number TX:ERROR:FRAME:ERRORS out of range 1<0<100000", nullptr},
        {"frame errors 100001", Default, FrameErrors(100001),
         "Number TX:ERROR:FRAME:ERRORS out of range 1<100001<100000", nullptr},
        {"frame errors 100000", Default, FrameErrors(100000), kOk, nullptr},
    });
}

// --- layers, resets and events ----------------------------------------------

TEST_P(InjLayersRows, TheAutosMoveALayerTheStructureCannotCarry)
{
    // Both directions get a VC-4, since the rows built on this go on to a through mode. The &&
    // leaves the transmitter alone if the receiver's structure is refused, and the false then
    // fails the setup.
    const Steps sdhBoth = [](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, false) && e.TransmitSdh(VC_VC4, false); };
    const auto through = [](int32_t mode) { return [mode] { ppParamTxThroughMode[0]->Write(mode, 0); }; };
    // Writes the AU type and the VC type in one transaction, so a row changes the container in one
    // step and its check sees what the autos made of the final pair. A VC-3 is a low path in an
    // AU-4 but not in an AU-3, so the AU type decides whether low path types survive.
    const auto container = [](int32_t au, int32_t vc) {
        return [au, vc] {
            ppParamTxSdhAuType[0]->Write(au, 0);
            ppParamTxSdhVcType[0]->Write(vc, 0);
        };
    };
    // The two numbers count differently: layers(2, 1) means SDH for both, since SDH is 2 among the
    // error layers and 1 among the alarm layers.
    const auto layers = [](int32_t error, int32_t alarm) {
        return [error, alarm] {
            EXPECT_EQ(ppParamTxInjErrorMode[0]->Read(0), error);
            EXPECT_EQ(ppParamTxInjAlarmMode[0]->Read(0), alarm);
        };
    };
    // A layer the structure can't carry is handled in two ways. When the structure changes under
    // it, the auto moves it and the transaction succeeds, as with PDH becoming SDH in the payload
    // through mode; when a user writes it, the write is refused with "Invalid Error Mode". Types
    // follow the same pattern on the selected layer and fall back to number 0: SDH:LP:BIP, 6,
    // stays 6 on a VC-3 in AU-4 and becomes SDH:FAS, 0, on a VC-3 in AU-3.
    RunInjCases(
        {
            {"the payload through mode moves both PDH layers to SDH", Then(Then(sdhBoth, ErrMode(1)), AlmMode(0)),
             through(THRU_PAYL), kOk, layers(2, 1)},
            // Errors are not available in the transparent through mode: the
            // layer keeps its value and no error flag is set; alarms still are.
            {"the transparent through mode keeps PATT and clears the error flags", Then(sdhBoth, ErrMode(0)),
             through(THRU_TRANS), kOk,
             [] {
                 EXPECT_EQ(ppParamTxInjErrorMode[0]->Read(0), 0);
                 EXPECT_FALSE(ppParamTxInjErrorTypeValid[0]->Read(0));
                 EXPECT_FALSE(ppParamTxInjErrorModePattern[0]->Read(0));
                 EXPECT_TRUE(ppParamTxInjAlarmTypeValid[0]->Read(0));
             }},
            {"writing PDH in the payload through mode", Then(sdhBoth, through(THRU_PAYL)), ErrMode(1),
             "Invalid Error Mode", nullptr},
            {"SDH error layer on a PDH line becomes PDH", Then(TxSdh(VC_VC4), ErrMode(2)),
             [] { ppParamTxLine[0]->Write(LINE_PDH, 0); }, kOk,
             [] { EXPECT_EQ(ppParamTxInjErrorMode[0]->Read(0), 1); }},
            {"PDH alarm layer on an SDH line with a VC-4 stays PDH", TxSdh(VC_VC4), [] {}, kOk,
             [] { EXPECT_EQ(ppParamTxInjAlarmMode[0]->Read(0), 0); }},
            {"writing an OTN error layer on a PDH line", Default, ErrMode(3), "Invalid Error Mode", nullptr},
            {"writing an SDH alarm layer on a PDH line", Default, AlmMode(1), "Invalid Alarm Mode", nullptr},
            {"writing the SDH error layer on an SDH line", TxSdh(VC_VC4), ErrMode(2), kOk,
             [] { EXPECT_TRUE(ppParamTxInjErrorModeSdh[0]->Read(0)); }},
            {"SDH:LP:BIP follows the structure to SDH:FAS", Then(Then(TxSdh(VC_VC12), ErrMode(2)), ErrSdh(6)),
             [] { ppParamTxSdhVcType[0]->Write(VC_VC4, 0); }, kOk,
             [] { EXPECT_EQ(ppParamTxInjErrorSdhType[0]->Read(0), 0); }},
            {"SDH:TU:LOM on a VC-4 becomes SDH:LOS", Then(Then(TxSdh(VC_VC12), AlmMode(1)), AlmSdh(11)),
             container(AU_TYPE_AU4, VC_VC4), kOk, [] { EXPECT_EQ(ppParamTxInjAlarmSdhType[0]->Read(0), 0); }},
            {"SDH:TU:AIS stays on a VC-3 in AU-4", Then(Then(TxSdh(VC_VC12), AlmMode(1)), AlmSdh(13)),
             container(AU_TYPE_AU4, VC_VC3), kOk, [] { EXPECT_EQ(ppParamTxInjAlarmSdhType[0]->Read(0), 13); }},
            {"SDH:TU:LOM on a VC-3 in AU-4 becomes SDH:LOS", Then(Then(TxSdh(VC_VC12), AlmMode(1)), AlmSdh(11)),
             container(AU_TYPE_AU4, VC_VC3), kOk, [] { EXPECT_EQ(ppParamTxInjAlarmSdhType[0]->Read(0), 0); }},
            {"SDH:TU:AIS on a VC-3 in AU-3 becomes SDH:LOS", Then(Then(TxSdh(VC_VC12), AlmMode(1)), AlmSdh(13)),
             container(AU_TYPE_AU3, VC_VC3), kOk, [] { EXPECT_EQ(ppParamTxInjAlarmSdhType[0]->Read(0), 0); }},
            {"SDH:LP:BIP stays on a VC-3 in AU-4", Then(Then(TxSdh(VC_VC12), ErrMode(2)), ErrSdh(6)),
             container(AU_TYPE_AU4, VC_VC3), kOk, [] { EXPECT_EQ(ppParamTxInjErrorSdhType[0]->Read(0), 6); }},
            {"SDH:LP:BIP on a VC-3 in AU-3 becomes SDH:FAS", Then(Then(TxSdh(VC_VC12), ErrMode(2)), ErrSdh(6)),
             container(AU_TYPE_AU3, VC_VC3), kOk, [] { EXPECT_EQ(ppParamTxInjErrorSdhType[0]->Read(0), 0); }},
            {"an unselected PDH alarm type keeps its value on an SDH line", Then(TxPdh(HI_2M, LO_2M), AlmPdh(13)),
             [] {
                 ppParamTxLine[0]->Write(LINE_SDH, 0);
                 ppParamTxPortType[0]->Write(PORT_OPT, 0);
                 // The layer is written explicitly because a PDH alarm layer stays PDH on an SDH
                 // line with a VC-4, as an earlier row shows. Without this write 2M:AIS would
                 // still belong to the selected layer, and the row wouldn't test an unselected
                 // type.
                 ppParamTxInjAlarmMode[0]->Write(INJ_ALM_SDH, 0);
             },
             kOk, [] { EXPECT_EQ(ppParamTxInjAlarmPdhType[0]->Read(0), 13); }},
            {"an unselected SDH type keeps its value",
             Then(Then(Then(TxSdh(VC_VC12), ErrMode(2)), ErrSdh(6)), ErrMode(0)),
             [] { ppParamTxSdhVcType[0]->Write(VC_VC4, 0); }, kOk,
             [] { EXPECT_EQ(ppParamTxInjErrorSdhType[0]->Read(0), 6); }},
            {"flow RATE makes the rate valid", Default, [] { ppParamTxInjErrorFlow[0]->Write(2, 0); }, kOk,
             [] {
                 // The flow chooses which of the three settings applies. Moving from the default
                 // single flow to RATE, value 2, must set the rate's flag and also clear the
                 // single one, so all three are checked.
                 EXPECT_TRUE(ppParamTxInjRateValid[0]->Read(0));
                 EXPECT_FALSE(ppParamTxInjCountValid[0]->Read(0));
                 EXPECT_FALSE(ppParamTxInjSingleValid[0]->Read(0));
             }},
            {"45M:FAS makes the frame errors valid whatever the layer", Then(TxPdh(HI_45M, LO_45M), ErrMode(0)),
             [] { ppParamTxInjErrorPdhType[0]->Write(11, 0); }, kOk,
             [] { EXPECT_TRUE(ppParamTxInjFrameErrorsValid[0]->Read(0)); }},
            {"monitor mode keeps the layers and clears every flag", Default,
             [] { ppParamTxMonitor[0]->Write(true, 0); }, kOk,
             [] {
                 // The layer keeps its number, 1 for PDH, while its flag goes false. Code that
                 // needs to know whether a layer can be used at the moment must read the flag; the
                 // number just remembers the user's choice.
                 EXPECT_EQ(ppParamTxInjErrorMode[0]->Read(0), 1);
                 EXPECT_FALSE(ppParamTxInjErrorModePdh[0]->Read(0));
                 EXPECT_FALSE(ppParamTxInjAlarmModePdh[0]->Read(0));
                 EXPECT_FALSE(ppParamTxInjSingleValid[0]->Read(0));
                 EXPECT_FALSE(ppParamTxInjErrorTypeValid[0]->Read(0));
             }},
        },
        Shard(), kShards);
}

// Each row starts with both switches on, changes one thing and checks which switch went off. Error
// settings act on the error switch and alarm settings on the alarm switch, while DS1 loop
// emulation acts on both.
TEST(InjLayers, ALayerOrTypeChangeSwitchesInjectionOff)
{
    const Writes on = [] {
        ppParamTxInjError[0]->Write(true, 0);
        ppParamTxInjAlarm[0]->Write(true, 0);
    };
    // The switches go on last. A layer or type change after them would turn them off again, and
    // the rows that expect false would then pass without having tested anything. PCM31 framing is
    // there because the first row writes 2M:FAS, which an unframed 2M signal refuses.
    const Steps started = Then(Then(TxPdh(HI_2M, LO_2M), Framing2m(E1_PCM31)), on);
    RunInjCases({
        {"an error type", started, ErrPdh(7), kOk, [] { EXPECT_FALSE(ppParamTxInjError[0]->Read(0)); }},
        {"the error layer", started, ErrMode(0), kOk, [] { EXPECT_FALSE(ppParamTxInjError[0]->Read(0)); }},
        {"an SDH error type whatever the layer", started, ErrSdh(1), kOk,
         [] { EXPECT_FALSE(ppParamTxInjError[0]->Read(0)); }},
        {"an alarm type", started, AlmPdh(13), kOk,
         [] {
             EXPECT_FALSE(ppParamTxInjAlarm[0]->Read(0));
             // The error switch must survive an alarm type change; a reset that cleared both
             // switches would pass the check above and fail here.
             EXPECT_TRUE(ppParamTxInjError[0]->Read(0));
         }},
        {"a TCM type never", started,
         [] {
             // Both types move away from their default 0, so these are real changes. The tandem
             // connection types are exempt from the switch-off, unlike the SDH type two rows up,
             // which clears the switch even though its layer isn't selected.
             ppParamTxInjErrorOtnTcmType[0]->Write(1, 0);
             ppParamTxInjAlarmOtnTcmType[0]->Write(1, 0);
         },
         kOk,
         [] {
             EXPECT_TRUE(ppParamTxInjError[0]->Read(0));
             EXPECT_TRUE(ppParamTxInjAlarm[0]->Read(0));
         }},
        {"DS1 loop emulation on switches both off", started, [] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); },
         kOk,
         [] {
             EXPECT_FALSE(ppParamTxInjError[0]->Read(0));
             EXPECT_FALSE(ppParamTxInjAlarm[0]->Read(0));
             EXPECT_FALSE(ppParamTxInjErrorTypeValid[0]->Read(0));
             EXPECT_FALSE(ppParamTxInjAlarmTypeValid[0]->Read(0));
         }},
        {"DS1 loop emulation off switches both off",
         Then(Then(TxPdh(HI_2M, LO_2M), [] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); }), on),
         [] { ppParamRx1M5LoopEmulationOn[0]->Write(false, 0); }, kOk,
         [] {
             // The setup turns emulation on before the switches, because turning it on would have
             // cleared them. What this row shows is that the change back clears them too, so it is
             // the change of the setting and not its value that resets injection.
             EXPECT_FALSE(ppParamTxInjError[0]->Read(0));
             EXPECT_FALSE(ppParamTxInjAlarm[0]->Read(0));
             EXPECT_TRUE(ppParamTxInjAlarmModePdh[0]->Read(0));
         }},
        {"a direct write in the same transaction stands", Default,
         [] {
             // The layer really changes, from the default 1 to 0, so the reset of the error switch
             // is triggered. The explicit write of true in the same transaction must win over it;
             // otherwise a single line could not select a layer and start injecting.
             ppParamTxInjErrorMode[0]->Write(0, 0);
             ppParamTxInjError[0]->Write(true, 0);
         },
         kOk, [] { EXPECT_TRUE(ppParamTxInjError[0]->Read(0)); }},
    });
}

TEST(InjEvents, StartAndStopSetAndClearTheSwitchAndItsBit)
{
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    struct SEvent {
        const char* name;
        CBoolStatusEvent* event;
        CBoolParameter* parameter;
        uint32_t bit;
        bool value;
    };
    // The order matters because one engine serves all rows: each stop follows its own start, so it
    // finds the switch on and the bit set. Run first, a stop would find both already clear and
    // prove nothing.
    const SEvent events[] = {
        {"error start", ppStatusErrorStart[0], ppParamTxInjError[0], 1u << 1, true},
        {"error stop", ppStatusErrorStop[0], ppParamTxInjError[0], 1u << 1, false},
        {"alarm start", ppStatusAlarmStart[0], ppParamTxInjAlarm[0], 1u << 2, true},
        {"alarm stop", ppStatusAlarmStop[0], ppParamTxInjAlarm[0], 1u << 2, false},
    };
    for (const SEvent& ev : events) {
        SCOPED_TRACE(ev.name);
        ev.event->FireEvent();
        // The checks come after the events have been run, since the switch and the status bit are
        // set by the handling of the event.
        e.Generic().RunEvents();
        EXPECT_EQ(ev.parameter->Read(0), ev.value);
        // Masks out the row's own bit, 1 << 1 for errors and 1 << 2 for alarms, and reduces it to
        // a bool. Without the comparison with 0 a set bit would be 2 or 4 and not equal to true.
        EXPECT_EQ((ppStatusEventQueue[0]->getStatus() & ev.bit) != 0, ev.value);
    }
}

// --- internal numbers and rates ----------------------------------------------

TEST_P(InjInternalRows, TheLayerTypeAndStructureGiveTheInjector)
{
    struct SInt {
        const char* name;
        Steps setup;
        int32_t error;  // -1: not checked
        int32_t alarm;
    };
    // CRC-4 framing is used because the rows for 2M:CRC and 2M:REI, types 8 and 9, are refused
    // without it. 2M:FAS is accepted with it as well, so one setup serves the 2M rows.
    const Steps e1 = Then(TxPdh(HI_2M, LO_2M), Framing2m(E1_PCM31C));
    const Steps otn = [](CBertEngine& e) {
        return e.Write([] {
            ppParamTxLine[0]->Write(LINE_OTN, 0);
            ppParamTxPortType[0]->Write(PORT_OPT, 0);
        });
    };
    // Makes a setup for a given overhead channel, since the number of OV:BIT depends on the
    // channel: 96 on E1 and 100 on F2. The error layer is set to PATT, 0, because the pattern type
    // counts just when that layer is selected.
    const auto sdhOverhead = [](int32_t channel) {
        return Then(Then([](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, false) && e.TransmitSdh(VC_VC4, false); },
                         [channel] { ppParamTxPrbsOver[0]->Write(channel, 0); }),
                    ErrMode(0));
    };
    const std::vector<SInt> cases = {
        {"the defaults", Default, 57, 120},
        {"2M:FAS on a 2M line", Then(e1, ErrPdh(7)), 58, -1},
        {"2M:CRC on a 2M line", Then(e1, ErrPdh(8)), 59, -1},
        {"2M:REI on a 2M line", Then(e1, ErrPdh(9)), 60, -1},
        {"2M:AIS", Then(e1, AlmPdh(13)), -1, 122},
        {"2M:LOF", Then(e1, AlmPdh(14)), -1, 123},
        {"B3 on a VC-4 of STM-1", Then(Then(TxSdh(VC_VC4), ErrMode(2)), ErrSdh(4)), 38, -1},
        {"B1 on STM-1", Then(Then(TxSdh(VC_VC4), ErrMode(2)), ErrSdh(1)), 25, -1},
        {"FAS on STM-1", Then(TxSdh(VC_VC4), ErrMode(2)), 21, -1},
        {"LP:BIP on a VC-12", Then(Then(TxSdh(VC_VC12), ErrMode(2)), ErrSdh(6)), 45, -1},
        {"LP:REI on a VC-12", Then(Then(TxSdh(VC_VC12), ErrMode(2)), ErrSdh(7)), 48, -1},
        {"SDH:LOS", Then(TxSdh(VC_VC4), AlmMode(1)), -1, 56},
        {"MS:AIS on STM-1", Then(Then(TxSdh(VC_VC4), AlmMode(1)), AlmSdh(2)), -1, 62},
        {"AU:AIS on AU-4", Then(Then(TxSdh(VC_VC4), AlmMode(1)), AlmSdh(6)), -1, 75},
        {"TU:LOM on a VC-12 in AU-4", Then(Then(TxSdh(VC_VC12), AlmMode(1)), AlmSdh(11)), -1, 85},
        {"LP:RFI on a VC-12", Then(Then(TxSdh(VC_VC12), AlmMode(1)), AlmSdh(17)), -1, 103},
        {"pattern BIT on a 2M line", Then(e1, ErrMode(0)), 79, -1},
        {"OTU:UNCOR:FEC",
         Then(otn,
              [] {
                  ppParamTxInjErrorMode[0]->Write(INJ_ERR_OTN, 0);
                  ppParamTxInjErrorOtnType[0]->Write(5, 0);
              }),
         5, -1},
        {"OPU:PLM",
         Then(otn,
              [] {
                  ppParamTxInjAlarmMode[0]->Write(INJ_ALM_OTN, 0);
                  ppParamTxInjAlarmOtnType[0]->Write(13, 0);
              }),
         -1, 13},
        {"TCM 3 BEI",
         Then(otn,
              [] {
                  // The layer number and the array index both count connections from zero, so
                  // INJ_ERR_TCM1 + 2 and entry 2 mean the third connection. If they disagreed, the
                  // number would follow the type of another connection, still at its default, and
                  // not the one written here.
                  ppParamTxInjErrorMode[0]->Write(INJ_ERR_TCM1 + 2, 0);
                  ppParamTxInjErrorOtnTcmType[2]->Write(1, 0);
              }),
         16, -1},
        {"TCM 1 BIP", Then(otn, [] { ppParamTxInjErrorMode[0]->Write(INJ_ERR_TCM1, 0); }), 8, -1},
        // The alarm blocks are not in the order of the user's types.
        {"TCM 2 OCI",
         Then(otn,
              [] {
                  ppParamTxInjAlarmMode[0]->Write(INJ_ALM_TCM1 + 1, 0);
                  ppParamTxInjAlarmOtnTcmType[1]->Write(4, 0);
              }),
         -1, 21},
        {"TCM 4 IAE",
         Then(otn,
              [] {
                  // IAE, type 1, gives 41 on the fourth connection, while BDI, type 3, gives 36 on
                  // the fifth in the next row. The number can therefore not be computed by
                  // counting up from the type and the connection alone.
                  ppParamTxInjAlarmMode[0]->Write(INJ_ALM_TCM1 + 3, 0);
                  ppParamTxInjAlarmOtnTcmType[3]->Write(1, 0);
              }),
         -1, 41},
        {"TCM 5 BDI",
         Then(otn,
              [] {
                  ppParamTxInjAlarmMode[0]->Write(INJ_ALM_TCM1 + 4, 0);
                  ppParamTxInjAlarmOtnTcmType[4]->Write(3, 0);
              }),
         -1, 36},
        {"TCM 6 LTC",
         Then(otn,
              [] {
                  ppParamTxInjAlarmMode[0]->Write(INJ_ALM_TCM1 + 5, 0);
                  ppParamTxInjAlarmOtnTcmType[5]->Write(6, 0);
              }),
         -1, 55},
        {"OV:BIT on E1 of the overhead", Then(sdhOverhead(OVER_E1), ErrPatt(1)), 96, -1},
        {"OV:BIT on F2 of the overhead", Then(sdhOverhead(OVER_F2), ErrPatt(1)), 100, -1},
        // The number follows a type another auto replaced in the same transaction.
        {"SDH:LP:BIP moved to SDH:FAS on STM-1",
         Then(Then(Then(TxSdh(VC_VC12), ErrMode(2)), ErrSdh(6)), [] { ppParamTxSdhVcType[0]->Write(VC_VC4, 0); }), 21,
         -1},
    };
    for (size_t row = Shard(); row < cases.size(); row += kShards) {
        const SInt& c = cases[row];
        SCOPED_TRACE(c.name);
        // A fresh engine for each row, so that a layer, type or line left by the row before can't
        // supply the expected number.
        CInjEngine e;
        ASSERT_TRUE(e.IsReady());
        // A refused setup is recorded as a failure and the loop goes on, where an ASSERT would end
        // the test and hide the remaining rows of this shard.
        if (!c.setup(e)) {
            ADD_FAILURE() << "setup refused: " << e.Generic().Refusal();
            continue;
        }
        if (c.error >= 0) {
            EXPECT_EQ(ppParamTxInjErrorTypeInt[0]->Read(0), c.error);
        }
        if (c.alarm >= 0) {
            EXPECT_EQ(ppParamTxInjAlarmTypeInt[0]->Read(0), c.alarm);
        }
    }
}

TEST(InjRates, TheTypeBoundsTheRate)
{
    const Steps e1 = Then(TxPdh(HI_2M, LO_2M), Framing2m(E1_PCM31C));
    // Selects the rate flow and then 2M:REI with the rate still at its default 0, "1E-3". Taking
    // the type already lowers the rate to 2, "2E-4", which is why the refused row below expects 2
    // afterwards.
    const Steps rei = Then(Then(e1, [] { ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_RATE, 0); }), ErrPdh(9));
    // Prepares the rate "1E-9" with the type still at its default 2M:CODE, which takes it. The row
    // then writes 2M:FAS, so the move of the rate happens in the step under test; another row uses
    // the same setup to show that the rate stays if the type doesn't change.
    const Steps fas = Then(Then(e1, [] { ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_RATE, 0); }),
                           [] { ppParamTxInjRate[0]->Write(18, 0); });
    const auto rate = [](int32_t r) { return [r] { ppParamTxInjRate[0]->Write(r, 0); }; };
    const auto rateIs = [](int32_t r) { return [r] { EXPECT_EQ(ppParamTxInjRate[0]->Read(0), r); }; };
    // A larger index means a smaller rate: 0 is "1E-3", 2 is "2E-4", 10 is "5E-7", 17 is "2E-9"
    // and 18 is "1E-9". An upper limit on the rate is thus a smallest index. A type change moves a
    // rate outside the limit to the limit, whereas writing such a rate directly is refused and
    // leaves the committed one.
    RunInjCases({
        {"2M:REI at its highest rate 2E-4", rei, rate(2), kOk, rateIs(2)},
        {"2M:REI one step above", rei, rate(1), "Error rate to great for this type", rateIs(2)},
        {"2M:REI lowers 1E-3 to 2E-4", Then(e1, [] { ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_RATE, 0); }), ErrPdh(9),
         kOk, rateIs(2)},
        {"2M:REI leaves a lower rate",
         Then(Then(e1, [] { ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_RATE, 0); }), rate(10)), ErrPdh(9), kOk,
         rateIs(10)},
        {"1E-9 refused on 2M:FAS", Then(Then(e1, ErrPdh(7)), [] { ppParamTxInjErrorFlow[0]->Write(2, 0); }), rate(18),
         "Error rate to great for this type", nullptr},
        {"1E-9 moves to 2E-9 on 2M:FAS", fas, ErrPdh(7), kOk, rateIs(17)},
        {"1E-9 stays on 2M:CODE", fas, [] {}, kOk, rateIs(18)},
    });
}

// Every row of the rate table over the engine: the internal type written
// as its auto would, a committed rate beyond the row's limit moved to it,
// writing beyond refused, a rate within taken and kept.
TEST(InjRates, EveryRowOfTheRateTableHolds)
{
    struct SLimit {
        int32_t type;
        int32_t index;
        // True where the index is the highest rate the type takes, so smaller indices are refused;
        // false where it is the lowest, so larger ones are.
        bool highest;
    };
    // The rate table is included with both macros defined to give one initializer per row. A row
    // added to the table is tested without a change here, and the macros are undefined straight
    // afterwards so that their names don't leak into later includes.
    std::vector<SLimit> rows = {
#define HIGHEST(Type, Index) {Type, Index, true},
#define LOWEST(Type, Index) {Type, Index, false},
#include "engine/blocks/bert/InjRates.def"
#undef HIGHEST
#undef LOWEST
    };
    // Three limits as the rate derivation gives them, whatever the table
    // says: ErrorTxOtu1Fas at most "1E-5", ErrorTxStm16B1 "2E-5",
    // ErrorTxStm16MsRei "5E-4".
    rows.insert(rows.end(), {{0, 6, true}, {27, 5, true}, {35, 1, true}});
    constexpr int32_t kUnbounded = 57;  // 2M:CODE takes every rate
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    // Writes the internal number directly, without layer, structure or user type. This way a limit
    // can be tested for a type whose signal would otherwise have to be set up first.
    const auto type = [](int32_t t) { return [t] { ppParamTxInjErrorTypeInt[0]->Write(t, 0); }; };
    const auto rate = [](int32_t r) { return [r] { ppParamTxInjRate[0]->Write(r, 0); }; };
    for (const SLimit& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        // One step outside the limit and, below, one step inside it. For a highest rate at index 5
        // these are 4 and 6; for a lowest rate at index 17 they are 18 and 16. A limit at the very
        // end of the scale would put one of them off the table.
        const int32_t beyond = row.highest ? row.index - 1 : row.index + 1;
        const int32_t within = row.highest ? row.index + 1 : row.index - 1;
        // The unbounded type and the rate go into one transaction, because the type of the
        // previous row would refuse a rate beyond its own limit.
        ASSERT_TRUE(e.Write([&] {
            type(kUnbounded)();
            rate(beyond)();
        }));
        // The type change finds a committed rate outside its limit, which is the situation the
        // auto has to correct.
        ASSERT_TRUE(e.Write(type(row.type)));
        EXPECT_EQ(ppParamTxInjRate[0]->Read(0), row.index) << "moved to the limit";
        EXPECT_EQ(e.Refused(rate(beyond)), "Error rate to great for this type");
        EXPECT_EQ(ppParamTxInjRate[0]->Read(0), row.index);
        EXPECT_EQ(e.Refused(rate(within)), kOk);
        // Leaves the type and comes back to it, so that the auto runs once more, this time with a
        // committed rate it must not touch. Writing the same type again would be no change and
        // would not exercise it.
        ASSERT_TRUE(e.Write(type(kUnbounded)));
        ASSERT_TRUE(e.Write(type(row.type)));
        EXPECT_EQ(ppParamTxInjRate[0]->Read(0), within) << "a rate within is left alone";
    }
    // A type without a row takes both ends.
    ASSERT_TRUE(e.Write(type(kUnbounded)));
    EXPECT_EQ(e.Refused(rate(0)), kOk);
    EXPECT_EQ(e.Refused(rate(kInjRates - 1)), kOk);
    // Such a type is sent at whatever rate is set. A line code error's unit
    // is the bit, so the generator's step and start words are those of one
    // error in 1000, 10^6 and 10^9 units.
    const struct {
        int32_t type;
        int32_t rate;
        const char* words;
    } sent[] = {
        {52, 0, "n=0x00200000 d=0x83200000"},   // 34M:CODE at "1E-3"
        {67, 9, "n=0x00000800 d=0x85EE0800"},   // 45M:CODE at "1E-6"
        {57, 18, "n=0x00000002 d=0x88CA6C00"},  // 2M:CODE at "1E-9"
    };
    for (const auto& c : sent) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " at rate " + std::to_string(c.rate));
        // Type, rate, flow and switch are set together so that the generator is looked at in the
        // state of this row. The flow must be RATE, since with the default single flow the rate
        // isn't the setting in use.
        ASSERT_TRUE(e.Write([&] {
            type(c.type)();
            rate(c.rate)();
            ppParamTxInjErrorFlow[0]->Write(INJ_FLOW_RATE, 0);
            ppParamTxInjError[0]->Write(true, 0);
        })) << e.Generic().Refusal();
        // Compares the first 25 characters, which are exactly the two words: 12 for n, a space and
        // 12 for d. Whatever the text holds after them isn't part of this test.
        EXPECT_EQ(injtest::Generator(e, 2).substr(0, 25), c.words);
    }
}

// The SDH rows of the internal numbers over the engine: for every column a
// signal of that kind, then the layer and the row's type; -1 (and a type
// the signal cannot carry, which its rule refuses) leaves the committed
// number as it was. VC-11 in a TU-12 is not a signal the structure rules
// let through outside SONET mode, so the VC-11 columns are a TU-11's.
struct SSdhSignal {
    // Used in the trace message alone; the three numbers below are what is written to the engine.
    const char* name;
    int32_t rate, au, vc;
};
const SSdhSignal kStm0{"STM-0", SDH_STM0, AU_TYPE_AU3, VC_VC3};
// Serves two kinds of column: STM-1 in the section rows, and a VC-4 in an AU-4 in the high path
// and AU alarm rows.
const SSdhSignal kStm1{"STM-1", SDH_STM1, AU_TYPE_AU4, VC_VC4};
const SSdhSignal kStm4{"STM-4", SDH_STM4, AU_TYPE_AU4, VC_VC4};
const SSdhSignal kStm16{"STM-16", SDH_STM16, AU_TYPE_AU4, VC_VC4};
const SSdhSignal kVc416c{"VC-4-16c", SDH_STM16, AU_TYPE_AU4, VC_VC4_16C};
const SSdhSignal kVc44c{"VC-4-4c", SDH_STM4, AU_TYPE_AU4, VC_VC4_4C};
const SSdhSignal kAu3{"AU-3", SDH_STM1, AU_TYPE_AU3, VC_VC3};
// Differs from kAu3 in the AU type alone, yet belongs to other columns: here the VC-3 is a low
// path, while in an AU-3 it is the high path.
const SSdhSignal kVc3{"VC-3 in AU-4", SDH_STM1, AU_TYPE_AU4, VC_VC3};
const SSdhSignal kVc12{"VC-12 in AU-4", SDH_STM1, AU_TYPE_AU4, VC_VC12};
const SSdhSignal kVc12Au3{"VC-12 in AU-3", SDH_STM1, AU_TYPE_AU3, VC_VC12};
const SSdhSignal kVc11{"VC-11 in AU-3", SDH_STM1, AU_TYPE_AU3, VC_TU11_VC11};

struct SSdhInt {
    bool alarm;
    int32_t type;
    // Points at one of the constants above, which live as long as the program, so the rows can be
    // copied and returned freely.
    const SSdhSignal* signal;
    int32_t number;  // -1: unchanged
};

// Includes the table of internal numbers with macros that turn each of its SDH rows into one entry
// per column. The number of entries therefore follows the table, and a new row is tested without a
// change here.
std::vector<SSdhInt> SdhIntRows()
{
    std::vector<SSdhInt> rows;
    // Pairs signals and numbers by position. Nothing stops n at the end of its list, so both lists
    // must have the same length; each macro below guarantees this by naming as many signals as it
    // has number arguments.
    const auto add = [&](bool alarm, int32_t type, std::initializer_list<const SSdhSignal*> signals,
                         std::initializer_list<int32_t> numbers) {
        auto n = numbers.begin();
        for (const SSdhSignal* signal : signals)
            rows.push_back({alarm, type, signal, *n++});
    };
// The order of the signals in each macro has to match the order of the columns in the table. Two
// signals swapped here would still compile and would test the right numbers against the wrong
// signal.
#define SDH_SECTION(T, a, b, c, d) add(false, T, {&kStm0, &kStm1, &kStm4, &kStm16}, {a, b, c, d});
#define SDH_HIGH(T, a, b, c, d) add(false, T, {&kVc416c, &kVc44c, &kStm1, &kAu3}, {a, b, c, d});
#define SDH_LOW(T, a, b, c) add(false, T, {&kVc3, &kVc12, &kVc11}, {a, b, c});
#define SDH_ALARM_SECTION(T, a, b, c, d) add(true, T, {&kStm0, &kStm1, &kStm4, &kStm16}, {a, b, c, d});
#define SDH_ALARM_AU(T, a, b) add(true, T, {&kStm1, &kAu3}, {a, b});
#define SDH_ALARM_TU(T, a, b, c, d) add(true, T, {&kVc3, &kVc12, &kVc12Au3, &kVc11}, {a, b, c, d});
#define SDH_ALARM_LP(T, a, b, c) add(true, T, {&kVc3, &kVc12, &kVc11}, {a, b, c});
// The table holds PDH rows as well. They expand to nothing here, and the variadic form takes them
// whatever number of arguments they have.
#define PDH_ERROR(...)
#define PDH_ALARM(...)
#include "engine/blocks/bert/InjTypeInt.def"
    return rows;
}

TEST(InjInternal, EverySdhRowGivesItsNumber)
{
    std::vector<SSdhInt> rows = SdhIntRows();
    ASSERT_FALSE(rows.empty());
    // Three numbers as the derivation names them, whatever the table says:
    // ErrorTxStm16B2, ErrorTxVc4_4cHpRei and AlarmTuLopTu11.
    rows.insert(rows.end(), {{false, 2, &kStm16, 31}, {false, 5, &kVc44c, 41}, {true, 12, &kVc11, 90}});
    int unchanged = 0;
    // One engine for all rows: each row sets its whole signal, layer and type.
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    for (const SSdhInt& row : rows) {
        SCOPED_TRACE(std::string(row.alarm ? "alarm " : "error ") + std::to_string(row.type) + " on " +
                     row.signal->name);
        const SSdhSignal& s = *row.signal;
        // The signal is written as one transaction, before the layer and type. The rows come in
        // any order of signals, so changing rate, AU and VC one at a time could pass through
        // combinations the structure rules refuse, such as a VC-4-16c on an STM-1.
        ASSERT_TRUE(e.Write([&] {
            ppParamTxLine[0]->Write(LINE_SDH, 0);
            ppParamTxPortType[0]->Write(PORT_OPT, 0);
            ppParamTxSdhRate[0]->Write(s.rate, 0);
            ppParamTxSdhAuType[0]->Write(s.au, 0);
            ppParamTxSdhVcType[0]->Write(s.vc, 0);
        })) << e.Generic().Refusal();
        CEnumParameter* number = row.alarm ? ppParamTxInjAlarmTypeInt[0] : ppParamTxInjErrorTypeInt[0];
        // Read after the signal is committed and before the type is written. The signal change can
        // itself move the number, and an earlier reading would blame that move on the type.
        const int32_t before = number->Read(0);
        // Layer and type go together, so the type is judged with its own layer selected. The
        // result is kept and not asserted at once, because a row marked -1 may be refused or
        // accepted; what counts for it is that the number stays.
        const bool taken = e.Write([&] {
            if (row.alarm) {
                ppParamTxInjAlarmMode[0]->Write(INJ_ALM_SDH, 0);
                ppParamTxInjAlarmSdhType[0]->Write(row.type, 0);
            } else {
                ppParamTxInjErrorMode[0]->Write(INJ_ERR_SDH, 0);
                ppParamTxInjErrorSdhType[0]->Write(row.type, 0);
            }
        });
        if (row.number < 0) {
            ++unchanged;
            EXPECT_EQ(number->Read(0), before);
        } else {
            ASSERT_TRUE(taken) << e.Generic().Refusal();
            EXPECT_EQ(number->Read(0), row.number);
        }
    }
    // The three rows added above carry real numbers, so both -1 entries come from the table. The
    // count catches a number turned into -1, which would otherwise relax its row to "unchanged"
    // and pass.
    EXPECT_EQ(unchanged, 2) << "the two -1 entries";
}

// The PDH rows of the internal numbers over the engine: each row's type on
// every high rate, with the type's own rate as the low rate where the high
// rate carries it and every rate framed. The columns the structure rules
// let through give their numbers; the number depends on the high rate only.
TEST(InjInternal, ThePdhRowsGiveTheirNumbersWhereTheLineCarriesTheType)
{
    struct SPdhRow {
        int32_t type;
        int32_t numbers[6];  // by high rate, in the order of eHiRate
    };
    // Here the table is expanded into initializers, not statements, and the roles are reversed:
    // the PDH error rows give the entries and the SDH and alarm rows vanish.
    const SPdhRow rows[] = {
#define PDH_ERROR(T, a, b, c, d, e, f) {T, {a, b, c, d, e, f}},
#define SDH_SECTION(...)
#define SDH_HIGH(...)
#define SDH_LOW(...)
#define SDH_ALARM_SECTION(...)
#define SDH_ALARM_AU(...)
#define SDH_ALARM_TU(...)
#define SDH_ALARM_LP(...)
#define PDH_ALARM(...)
#include "engine/blocks/bert/InjTypeInt.def"
    };
    // Each high rate's own low rate, and the rate of each error type.
    const int32_t ownLow[6] = {LO_2M, LO_34M, LO_140M, LO_1M5, LO_45M, LO_8M};
    // Gives the rate an error type belongs to by comparing with the last type of each group, so
    // the comparisons must stay in ascending order. Type 7, 2M:FAS, passes over 1, 3 and 5 and
    // stops at 9, which gives 2M. A type inserted in the middle of the list shifts these bounds.
    const auto rateOf = [](int32_t type) {
        return type <= 1    ? LO_140M
               : type <= 3  ? LO_34M
               : type <= 5  ? LO_8M
               : type <= 9  ? LO_2M
               : type <= 14 ? LO_45M
                            : LO_1M5;
    };
    // Says whether a low rate can be multiplexed into a high one. A rate isn't counted as carrying
    // itself; the caller then falls back to ownLow, which gives the same rate anyway.
    const auto carries = [](int32_t high, int32_t low) {
        switch (high) {
        case HI_140M: return low == LO_34M || low == LO_8M || low == LO_2M;
        case HI_34M: return low == LO_8M || low == LO_2M;
        case HI_8M: return low == LO_2M;
        case HI_45M: return low == LO_1M5;
        default: return false;
        }
    };
    // Collects what the engine accepted, in table order and by rising high rate within a row. The
    // comparison at the end is exact, so it depends on that order and fails both for a type
    // wrongly refused and for one wrongly accepted.
    std::vector<std::string> taken;
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    for (const SPdhRow& row : rows) {
        for (int32_t high = 0; high < 6; ++high) {
            if (high == HI_140M)
                continue;  // no 140 Mbit/s transmitter
            // 2M:FAS under 34M gets a 2M low rate, so its framing exists in the signal. 34M:CODE
            // under 2M gets the line's own 2M and is left for the type rule to refuse.
            const int32_t low = carries(high, rateOf(row.type)) ? rateOf(row.type) : ownLow[high];
            ASSERT_TRUE(e.TransmitPdh(high, low)) << e.Generic().Refusal();
            // Every rate framed that the structure holds; the others refuse.
            e.Write(Framing2m(E1_PCM31C));
            // Each framing is a transaction of its own and its result is ignored. A signal without
            // this rate refuses the write, and in a shared transaction that refusal would take
            // back the framings that do apply.
            e.Write([] { ppParamTx8MFraming[0]->Write(FRAMED_G751, 0); });
            e.Write([] { ppParamTx34MFraming[0]->Write(FRAMED_G751, 0); });
            e.Write([] { ppParamTx140MFraming[0]->Write(FRAMED_G751, 0); });
            e.Write([] { ppParamTx45MFraming[0]->Write(DS3_CBIT, 0); });
            e.Write([] { ppParamTx1M5Framing[0]->Write(DS1_ESF, 0); });
            // A refusal isn't a failure at this point. The row is simply missing from the list,
            // and the comparison with the expected list decides whether it should have been.
            if (!e.Write(ErrPdh(row.type)))
                continue;
            const std::string what =
                Name(ppParamTxInjErrorPdhType[0], row.type) + " under high rate " + std::to_string(high);
            taken.push_back(what);
            EXPECT_EQ(ppParamTxInjErrorTypeInt[0]->Read(0), row.numbers[high]) << what;
        }
    }
    // A line code error only on its own line, a frame error wherever its
    // rate is carried framed; nothing at 140 Mbit/s, which is not sent.
    const std::vector<std::string> expected = {
        "34M:CODE under high rate 1", "34M:FAS under high rate 1", "8M:CODE under high rate 5",
        "8M:FAS under high rate 1",   "8M:FAS under high rate 5",  "2M:CODE under high rate 0",
        "2M:FAS under high rate 0",   "2M:FAS under high rate 1",  "2M:FAS under high rate 5",
        "2M:CRC under high rate 0",   "2M:CRC under high rate 1",  "2M:CRC under high rate 5",
        "2M:REI under high rate 0",   "2M:REI under high rate 1",  "2M:REI under high rate 5",
        "45M:CODE under high rate 4", "45M:FAS under high rate 4", "45M:PAR under high rate 4",
        "45M:CPAR under high rate 4", "45M:REI under high rate 4", "1M5:CODE under high rate 3",
        "1M5:FAS under high rate 3",  "1M5:FAS under high rate 4", "1M5:CRC under high rate 3",
        "1M5:CRC under high rate 4",
    };
    EXPECT_EQ(taken, expected);
}

// The PDH alarm rows of the internal numbers over the engine, each number
// as the derivation tables give it: the balanced output selects the
// balanced LOS injector, ESF framing the data-link yellow alarm. A 140
// Mbit/s line is not sent, so its four rows are refused by the structure
// rules and leave the number alone.
TEST(InjInternal, ThePdhAlarmRowsGiveTheirNumbers)
{
    // The low rate, the balanced output and the DS1 framing are part of a row because they can
    // change the number of the same type: 2M:LOS gives 120 unbalanced and 121 balanced, while
    // 2M:AIS gives 122 either way.
    struct SPdhAlarm {
        int32_t type;
        int32_t high, low;
        bool balanced;
        int32_t ds1Framing;
        int32_t number;  // -1: refused, unchanged
    };
    const SPdhAlarm rows[] = {
        {0, HI_140M, LO_140M, false, DS1_SF, -1},
        {1, HI_140M, LO_140M, false, DS1_SF, -1},
        {2, HI_140M, LO_140M, false, DS1_SF, -1},
        {3, HI_140M, LO_140M, false, DS1_SF, -1},
        {4, HI_34M, LO_34M, false, DS1_SF, 112},
        {5, HI_34M, LO_34M, false, DS1_SF, 113},
        {6, HI_34M, LO_34M, false, DS1_SF, 114},
        {7, HI_34M, LO_34M, false, DS1_SF, 115},
        {8, HI_8M, LO_8M, false, DS1_SF, 116},
        {9, HI_8M, LO_8M, false, DS1_SF, 117},
        {10, HI_8M, LO_8M, false, DS1_SF, 118},
        {11, HI_8M, LO_8M, false, DS1_SF, 119},
        {12, HI_2M, LO_2M, false, DS1_SF, 120},
        {12, HI_2M, LO_2M, true, DS1_SF, 121},
        {13, HI_2M, LO_2M, false, DS1_SF, 122},
        {13, HI_2M, LO_2M, true, DS1_SF, 122},
        {14, HI_2M, LO_2M, false, DS1_SF, 123},
        {15, HI_2M, LO_2M, false, DS1_SF, 124},
        {16, HI_45M, LO_45M, false, DS1_SF, 125},
        {17, HI_45M, LO_45M, false, DS1_SF, 126},
        {18, HI_45M, LO_45M, false, DS1_SF, 127},
        {19, HI_45M, LO_45M, false, DS1_SF, 128},
        {20, HI_45M, LO_45M, false, DS1_SF, 129},
        // A 1.5 Mbit/s line is always sent balanced.
        {21, HI_1M5, LO_1M5, true, DS1_SF, 131},
        {21, HI_1M5, LO_1M5, false, DS1_SF, -1},
        {22, HI_1M5, LO_1M5, true, DS1_SF, 132},
        {23, HI_1M5, LO_1M5, true, DS1_SF, 133},
        {24, HI_1M5, LO_1M5, true, DS1_SF, 134},
        {24, HI_1M5, LO_1M5, true, DS1_ESF, 135},
        {24, HI_1M5, LO_1M5, true, DS1_UNFRAM, -1},
        {24, HI_45M, LO_1M5, false, DS1_ESF, 135},
        {24, HI_45M, LO_1M5, false, DS1_SF, 134},
        {22, HI_45M, LO_1M5, false, DS1_SF, 132},
        {12, HI_34M, LO_2M, false, DS1_SF, -1},
    };
    int refused = 0;
    CInjEngine e;
    ASSERT_TRUE(e.IsReady());
    for (const SPdhAlarm& row : rows) {
        const std::string what = Name(ppParamTxInjAlarmPdhType[0], row.type) + " under high rate " +
                                 std::to_string(row.high) + (row.balanced ? " balanced" : "") +
                                 (row.ds1Framing == DS1_ESF ? " ESF" : "");
        SCOPED_TRACE(what);
        // Rates and output are tried in turn, and a refusal of either is accepted just for rows
        // marked -1. For a row with a number the assertion stops the test with the engine's
        // reason, so a structure that was never set can't pass as a refused type.
        if (!e.TransmitPdh(row.high, row.low) || !e.Write([&] { ppParamTxPdhBalanced[0]->Write(row.balanced, 0); })) {
            ASSERT_LT(row.number, 0) << e.Generic().Refusal();
            ++refused;
            continue;
        }
        e.Write(Framing2m(E1_PCM31C));
        e.Write([] { ppParamTx8MFraming[0]->Write(FRAMED_G751, 0); });
        e.Write([] { ppParamTx34MFraming[0]->Write(FRAMED_G751, 0); });
        e.Write([] { ppParamTx45MFraming[0]->Write(DS3_CBIT, 0); });
        e.Write([&] { ppParamTx1M5Framing[0]->Write(row.ds1Framing, 0); });
        // The internal number follows the selected layer, so these rows mean something only while
        // the PDH layer is selected. Nothing in this test writes the layer; the assertion catches
        // an auto that moved it.
        ASSERT_EQ(ppParamTxInjAlarmMode[0]->Read(0), INJ_ALM_PDH);
        // The reference for a refused type, read after the structure and framings are set, since
        // those may already have changed the number left by the row before.
        const int32_t structured = ppParamTxInjAlarmTypeInt[0]->Read(0);
        const bool taken = e.Write(AlmPdh(row.type));
        if (row.number < 0) {
            EXPECT_FALSE(taken);
            EXPECT_EQ(ppParamTxInjAlarmTypeInt[0]->Read(0), structured);
            ++refused;
        } else {
            ASSERT_TRUE(taken) << e.Generic().Refusal();
            EXPECT_EQ(ppParamTxInjAlarmTypeInt[0]->Read(0), row.number);
        }
    }
    // Seven refusals: the four 140M rows, 1M5:LOS on an unbalanced output, 1M5:YELL without
    // framing, and 2M:LOS under a 34M line. The total covers refusals of the structure and of the
    // type alike, so adding a row marked -1 means raising it.
    EXPECT_EQ(refused, 7);
}

}  // namespace
