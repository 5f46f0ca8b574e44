// The pattern test's settings: the derived enables and paths, the autos that
// keep a setting the structure allows and the rules that refuse one it does
// not, on both sides, as tables of transactions with the message or the
// values after them; and the payload bit rate of every structure, from the
// frame structures of G.704, G.751, G.707, G.709 and the T-carrier rates.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/bert/tests/support/TransactionCases.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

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
using blocktest::values::LO_56K;
using blocktest::values::LO_64K;
using blocktest::values::LO_8M;
using namespace berttest;
namespace v = blocktest::values;

// Left at their defaults, the shard arguments select shard 0 of 1, so a plain call runs the whole
// table. The sharded test passes its own shard number and `kShards` instead.
void RunCases(const std::vector<STransactionCase>& cases, size_t shard = 0, size_t shards = 1)
{
    RunTransactionCases<CBertEngine>(cases, shard, shards);
}

using BertRxSettingsRows = CTableShard;
// `Range` leaves out its upper end, so the shards are 0 to `kShards` - 1. A table split this way
// needs all of them to run before every row has been covered.
INSTANTIATE_TEST_SUITE_P(Shard, BertRxSettingsRows, ::testing::Range<size_t>(0, kShards));
using BertBitRateRows = CTableShard;
// The rate table has its own suite name, so its shards can be selected apart from those of the
// settings.
INSTANTIATE_TEST_SUITE_P(Shard, BertBitRateRows, ::testing::Range<size_t>(0, kShards));

// The low rate equals the high one, so the 2M signal is itself the payload. It is the plain PDH
// starting point of many rows, and its result tells the caller whether the structure was accepted.
bool E1(CBertEngine& e)
{
    return e.ReceivePdh(HI_2M, LO_2M);
}
// A 140M carried in a VC-4: the only way this receiver takes one.
bool Rx140With(CBertEngine& e, int32_t low)
{
    // Two transactions: the VC-4 has to be accepted before the PDH rates are written into it. If
    // the first is refused, `&&` skips the second and the whole step reports false.
    return e.ReceiveSdh(VC_VC4, false) && e.Write([low] {
        ppParamRxPdhHiRate[0]->Write(HI_140M, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
    });
}
// With the low rate at 140M as well, the signal is tested as a whole rather than through a lower
// tributary.
bool Rx140(CBertEngine& e)
{
    return Rx140With(e, LO_140M);
}
// Nothing is written here. The lambda runs later, inside the transaction of the row, which is why
// `p` is captured by value: the argument is gone by then.
Writes Patt(int32_t p)
{
    return [p] { ppParamRxPrbsPatt[0]->Write(p, 0); };
}
// Both writes belong to one transaction, so the channel is judged with the test already in
// service. Passing OVER_OFF gives the special case of being in service with nothing to measure.
Writes InService(int32_t channel)
{
    return [channel] {
        ppParamRxPrbsOos[0]->Write(false, 0);
        ppParamRxPrbsOver[0]->Write(channel, 0);
    };
}
// Used both as the write under test and, through `Then`, as a second set-up step after a
// structure.
Writes Wexa(int32_t mode)
{
    return [mode] { ppParamWexaOperatingMode[0]->Write(mode, 0); };
}
// Wraps a set-up so that the row's writes meet a running measurement. It returns what the measure
// parameter reads after the start, so a measurement that did not begin fails the set-up instead of
// letting a lock row run against a stopped engine.
Steps Running(Steps first)
{
    return [first](CBertEngine& e) {
        if (!first(e))
            return false;
        e.StartMeasurement();
        return ppParamMeasure[0]->Read(0);
    };
}

// TX:THRU:MODE values.
constexpr int32_t THRU_PAYL = 1;

TEST_P(BertRxSettingsRows, TransactionsAndWhatTheyLeave)
{
    // Each row holds a name, the set-up, the writes of one transaction, the expected message or
    // `kOk`, and a check of the values afterwards, or null. Range messages give low limit, value
    // and high limit, as in 3<2<32. The pattern's gives value and count: 29<29 means 28 is the
    // last pattern. Locks act on a change of value: writing PRBS15, the default, again while
    // running is accepted, but PRBS9 is refused.
    RunCases(
        {
            {"in service with no channel: no test, no path", E1, InService(OVER_OFF), kOk,
             [] {
                 // Without a channel there is nothing to test in service, so the main enable and
                 // each path checked here must all be off together.
                 EXPECT_FALSE(ppParamRxPrbsEn[0]->Read(0));
                 EXPECT_FALSE(ppParamRxPrbsNonBulkEn[0]->Read(0));
                 EXPECT_FALSE(ppParamRxPrbsBulkEn[0]->Read(0));
                 EXPECT_FALSE(ppParamRxPrbs140mEn[0]->Read(0));
                 EXPECT_FALSE(ppParamRxPrbsOtnBulkEnOtu1[0]->Read(0));
                 // The settings stop being valid along with the test, while the channel choice
                 // below stays valid, since choosing one is how an in-service test is started.
                 EXPECT_FALSE(ppParamRxPrbsPatt[0]->IsValid(0));
                 EXPECT_FALSE(ppParamRxPrbsInvert[0]->IsValid(0));
                 EXPECT_TRUE(ppParamRxPrbsOverValid[0]->Read(0));
             }},
            {"out of service on E1: the main analyser's path", E1, [] {}, kOk,
             [] {
                 // The mirror of the row above: out of service the test is enabled without a
                 // channel, and the channel choice is the setting that is not valid.
                 EXPECT_TRUE(ppParamRxPrbsEn[0]->Read(0));
                 EXPECT_TRUE(ppParamRxPrbsNonBulkEn[0]->Read(0));
                 EXPECT_FALSE(ppParamRxPrbsBulkEn[0]->Read(0));
                 EXPECT_FALSE(ppParamRxPrbsOverValid[0]->Read(0));
             }},
            {"SDH bulk: the byte analyser's path", [](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, true); }, [] {},
             kOk,
             [] {
                 // The two paths exclude each other, so both are checked: bulk must take the
                 // signal over from the main analyser and not run beside it.
                 EXPECT_FALSE(ppParamRxPrbsNonBulkEn[0]->Read(0));
                 EXPECT_TRUE(ppParamRxPrbsBulkEn[0]->Read(0));
             }},
            {"140M: its own path", Rx140, [] {}, kOk,
             [] {
                 // A 140M signal arrives in a VC-4 that is not in bulk mode, yet it must not fall
                 // back to the main analyser's path.
                 EXPECT_FALSE(ppParamRxPrbsNonBulkEn[0]->Read(0));
                 EXPECT_TRUE(ppParamRxPrbs140mEn[0]->Read(0));
             }},
            {"in service on E2 over SDH: enabled, the payload's path",
             [](CBertEngine& e) { return e.ReceiveSdh(VC_VC12, false); }, InService(OVER_E2), kOk,
             [] {
                 // The general enable is on in service only because a channel was chosen; compare
                 // the first row, where the same write with OVER_OFF leaves it off.
                 EXPECT_TRUE(ppParamRxPrbsEn[0]->Read(0));
                 EXPECT_TRUE(ppParamRxPrbsOverEn[0]->Read(0));
             }},
            {"FIX1111 alone clears a set inversion", Then(E1, [] { ppParamRxPrbsInvert[0]->Write(true, 0); }),
             Patt(PATT_FIX1111), kOk, [] { EXPECT_FALSE(ppParamRxPrbsInvert[0]->Read(0)); }},
            {"inverting FIX0000 is refused", Then(E1, Patt(PATT_FIX0000)),
             [] { ppParamRxPrbsInvert[0]->Write(true, 0); }, "Invalid pattern whilst Inverted", nullptr},
            {"FIX0000 with the inversion in one transaction", E1,
             [] {
                 // The outcome depends on what the transaction itself writes. In the FIX1111 row
                 // only the pattern is written, so the older inversion gives way and is cleared.
                 // Here both are asked for at once, neither can be dropped in favour of the other,
                 // and the whole transaction is refused.
                 ppParamRxPrbsPatt[0]->Write(PATT_FIX0000, 0);
                 ppParamRxPrbsInvert[0]->Write(true, 0);
             },
             "Invalid pattern whilst Inverted", nullptr},
            {"QRSS in bulk mode", [](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, true); }, Patt(PATT_QRSS),
             "Invalid pattern whilst in Bulk mode", nullptr},
            {"DWORD in bulk mode", [](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, true); }, Patt(PATT_DWORD),
             "Invalid pattern whilst in Bulk mode", nullptr},
            {"bulk mode turns a committed DALY into PRBS15", Then(E1, Patt(PATT_DALY)),
             [] {
                 // The pattern is left out of this transaction on purpose. DALY was committed on
                 // E1, and the move to bulk replaces it with PRBS15, whereas asking for a pattern
                 // such as QRSS in bulk is refused. The four writes go together because the line,
                 // port, container and bulk mode are judged as one structure.
                 ppParamRxLine[0]->Write(LINE_SDH, 0);
                 ppParamRxPortType[0]->Write(PORT_OPT, 0);
                 ppParamRxSdhVcType[0]->Write(VC_VC4, 0);
                 ppParamRxSdhBulk[0]->Write(true, 0);
             },
             kOk, [] { EXPECT_EQ(ppParamRxPrbsPatt[0]->Read(0), PATT_PRBS15); }},
            {"140M turns a committed DALY into PRBS15", Then(E1, Patt(PATT_DALY)),
             [] {
                 // The same replacement by way of the 140M rates: the bulk flag is not written, so
                 // the change of pattern comes from the rates and not from bulk mode.
                 ppParamRxLine[0]->Write(LINE_SDH, 0);
                 ppParamRxPortType[0]->Write(PORT_OPT, 0);
                 ppParamRxSdhVcType[0]->Write(VC_VC4, 0);
                 ppParamRxPdhHiRate[0]->Write(HI_140M, 0);
                 ppParamRxPdhLoRate[0]->Write(LO_140M, 0);
             },
             kOk, [] { EXPECT_EQ(ppParamRxPrbsPatt[0]->Read(0), PATT_PRBS15); }},
            {"NET55 under 140M", Rx140, Patt(PATT_NET55), "Invalid pattern whilst in 140m mode", nullptr},
            {"PRBS20 under 140M", Rx140, Patt(PATT_PRBS20), kOk, nullptr},
            {"N2 in a VC-3", [](CBertEngine& e) { return e.ReceiveSdh(VC_VC3, false); }, InService(OVER_N2),
             "Invalid Overhead BERT type", nullptr},
            {"a VC-3 for a committed N2 turns the channel off",
             Then([](CBertEngine& e) { return e.ReceiveSdh(VC_VC12, false); }, InService(OVER_N2)),
             [] { ppParamRxSdhVcType[0]->Write(VC_VC3, 0); }, kOk,
             [] { EXPECT_EQ(ppParamRxPrbsOver[0]->Read(0), OVER_OFF); }},
            {"a channel on a PDH line", E1, InService(OVER_E1), "Invalid Overhead BERT type", nullptr},
            {"detection outside the customer edition", E1, [] { ppParamRxPrbsAuto[0]->Write(true, 0); },
             "PRBS Auto only valid in Wexa", nullptr},
            {"the customer edition's features off clear detection",
             Then(Then(E1, Wexa(WEXA_DS1)), [] { ppParamRxPrbsAuto[0]->Write(true, 0); }), Wexa(WEXA_NORMAL), kOk,
             [] { EXPECT_FALSE(ppParamRxPrbsAuto[0]->Read(0)); }},
            {"1IN8 in DS3 mode with the 45M low rate",
             Then([](CBertEngine& e) { return e.ReceivePdh(HI_45M, LO_45M); }, Wexa(WEXA_DS3)), Patt(PATT_1IN8),
             "Pattern only valid in DS1", nullptr},
            {"DWORD in DS3 mode with the 45M low rate",
             Then([](CBertEngine& e) { return e.ReceivePdh(HI_45M, LO_45M); }, Wexa(WEXA_DS3)), Patt(PATT_DWORD), kOk,
             nullptr},
            {"QRSS in SONET mode on a DS1 in a DS3",
             Then([](CBertEngine& e) { return e.ReceivePdh(HI_45M, LO_1M5); }, Wexa(WEXA_SONET)), Patt(PATT_QRSS), kOk,
             nullptr},
            {"DWORD in quick mode", E1,
             [] {
                 // Mode and pattern are both requested here, which is refused. When quick mode is
                 // written alone over a committed stored word, as in a row further down, the word
                 // becomes PRBS15 instead.
                 ppParamWexaQuick[0]->Write(true, 0);
                 ppParamRxPrbsPatt[0]->Write(PATT_DWORD, 0);
             },
             "Invalid pattern whilst in Quick mode", nullptr},
            {"DWORD32_7 in quick mode", E1,
             [] {
                 ppParamWexaQuick[0]->Write(true, 0);
                 // The stored word patterns are consecutive values, so adding 6 to the first gives
                 // DWORD32_7. The array of words counts from 0 in the same way: element 4 is
                 // stored word 5.
                 ppParamRxPrbsPatt[0]->Write(PATT_DWORD32_1 + 6, 0);
             },
             "Invalid pattern whilst in Quick mode", nullptr},
            {"quick mode turns a committed stored word into PRBS15", Then(E1, Patt(PATT_DWORD32_1 + 2)),
             [] { ppParamWexaQuick[0]->Write(true, 0); }, kOk,
             [] { EXPECT_EQ(ppParamRxPrbsPatt[0]->Read(0), PATT_PRBS15); }},
            {"the word's length below 3", E1, [] { ppParamRxPrbsDwordBits[0]->Write(2, 0); },
             "Number RX:PRBS:DWORD:BITS out of range 3<2<32", nullptr},
            {"the word's length above 32", E1, [] { ppParamRxPrbsDwordBits[0]->Write(33, 0); },
             "Number RX:PRBS:DWORD:BITS out of range 3<33<32", nullptr},
            {"the word's length 32", E1, [] { ppParamRxPrbsDwordBits[0]->Write(32, 0); }, kOk, nullptr},
            {"the pattern while running", Running(E1), Patt(PATT_PRBS9), "Can't change Prbs Patt whilst running",
             nullptr},
            {"the committed pattern again while running", Running(E1), Patt(PATT_PRBS15), kOk, nullptr},
            {"the user word while running", Running(E1), [] { ppParamRxPrbsDword[0]->Write(5, 0); },
             "Can't change Prbs Dword whilst running", nullptr},
            {"stored word 5 while running", Running(E1), [] { ppParamRxPrbsDword32[4]->Write(5, 0); },
             "Can't change Prbs Dword whilst running", nullptr},
            {"out of service while running", Running(E1), [] { ppParamRxPrbsOos[0]->Write(false, 0); },
             "Can't change Prbs OOS whilst running", nullptr},
            {"detection while running", Running(Then(E1, Wexa(WEXA_DS1))), [] { ppParamRxPrbsAuto[0]->Write(true, 0); },
             "Can't change Prbs Auto whilst running", nullptr},
            {"length, inversion and channel while running", Running(E1),
             [] {
                 // Length and inversion are not locked by a running measurement, unlike the
                 // pattern, the words, the out-of-service switch and detection in the rows above.
                 // PRBS15 is still selected, which allows the inversion.
                 ppParamRxPrbsDwordBits[0]->Write(12, 0);
                 ppParamRxPrbsInvert[0]->Write(true, 0);
             },
             kOk, [] { EXPECT_TRUE(ppParamRxPrbsInvert[0]->Read(0)); }},
            {"the channel while running",
             Running(Then([](CBertEngine& e) { return e.ReceiveSdh(VC_VC12, false); }, InService(OVER_E2))),
             [] { ppParamRxPrbsOver[0]->Write(OVER_N2, 0); }, kOk,
             [] { EXPECT_EQ(ppParamRxPrbsOver[0]->Read(0), OVER_N2); }},
            {"a pattern past the enumeration", E1, Patt(kBertPatterns), "Enum RX:PRBS:PATT out of range 29<29",
             nullptr},
        },
        Shard(), kShards);
}

// The transmit twin of `E1`. Receive and transmit are set up separately, so transmit rows need
// their own structure.
bool TxE1(CBertEngine& e)
{
    return e.TransmitPdh(HI_2M, LO_2M);
}
// Same deferred write as `Patt`, aimed at the transmit pattern.
Writes TxPatt(int32_t p)
{
    return [p] { ppParamTxPrbsPatt[0]->Write(p, 0); };
}

TEST(BertTxSettings, PatternsWithoutPdhFramingAreRefusedInBulkAndUnder140M)
{
    // The two structures are kept as named steps because every refused pattern is paired with
    // both.
    const Steps bulk = [](CBertEngine& e) { return e.TransmitSdh(VC_VC4, true); };
    // The 140M rates again go in as a second transaction, after the VC-4 that carries them. Bulk
    // is false here, so the expected message must be the 140M one.
    const Steps e4 = [](CBertEngine& e) {
        return e.TransmitSdh(VC_VC4, false) && e.Write([] {
            ppParamTxPdhHiRate[0]->Write(HI_140M, 0);
            ppParamTxPdhLoRate[0]->Write(LO_140M, 0);
        });
    };
    // Each pattern carries one case name per structure, so a failure says which of the two let it
    // through.
    const struct {
        int32_t pattern;
        const char* inBulk;
        const char* under140m;
    } refused[] = {
        {PATT_QRSS, "QRSS in bulk", "QRSS under 140M"},    {PATT_DALY, "DALY in bulk", "DALY under 140M"},
        {PATT_NET55, "NET55 in bulk", "NET55 under 140M"}, {PATT_OCT55, "OCT55 in bulk", "OCT55 under 140M"},
        {PATT_DWORD, "DWORD in bulk", "DWORD under 140M"},
    };
    std::vector<STransactionCase> cases;
    // Five patterns against two structures give ten refusals, and the two accepted patterns after
    // the loop bring the table to twelve rows.
    for (const auto& r : refused) {
        cases.push_back({r.inBulk, bulk, TxPatt(r.pattern), "Invalid pattern whilst in Bulk mode", nullptr});
        cases.push_back({r.under140m, e4, TxPatt(r.pattern), "Invalid pattern whilst in 140m mode", nullptr});
    }
    // These two rows keep the refusals honest: if the structure turned every pattern away, the ten
    // rows above would still pass and only these would fail.
    cases.push_back({"PRBS20 in bulk", bulk, TxPatt(PATT_PRBS20), kOk, nullptr});
    cases.push_back({"3IN24 under 140M", e4, TxPatt(PATT_3IN24), kOk, nullptr});
    // Run without a shard, since the table is short enough to go through in one test.
    RunCases(cases);
}

TEST(BertTxSettings, TransactionsAndWhatTheyLeave)
{
    // The rows have the same shape as the receive table's. The row with a running measurement
    // expects the opposite of its receive counterpart: the transmit pattern may change at any
    // moment, so PRBS7 is accepted.
    RunCases({
        {"DALY in an SDH bulk container", [](CBertEngine& e) { return e.TransmitSdh(VC_VC4, true); }, TxPatt(PATT_DALY),
         "Invalid pattern whilst in Bulk mode", nullptr},
        {"OCT55 under 140M",
         [](CBertEngine& e) {
             // If the VC-4 is refused, the rates are never written and the set-up counts as
             // failed, not the rule under test.
             return e.TransmitSdh(VC_VC4, false) && e.Write([] {
                 ppParamTxPdhHiRate[0]->Write(HI_140M, 0);
                 ppParamTxPdhLoRate[0]->Write(LO_140M, 0);
             });
         },
         TxPatt(PATT_OCT55), "Invalid pattern whilst in 140m mode", nullptr},
        {"FIX0000 inverted in one transaction", TxE1,
         [] {
             // As on the receive side, asking for both at once is refused, while the row after
             // this one writes the pattern alone and sees the older inversion cleared.
             ppParamTxPrbsPatt[0]->Write(PATT_FIX0000, 0);
             ppParamTxPrbsInvert[0]->Write(true, 0);
         },
         "Invalid pattern whilst Inverted", nullptr},
        {"FIX0000 alone clears the inversion", Then(TxE1, [] { ppParamTxPrbsInvert[0]->Write(true, 0); }),
         TxPatt(PATT_FIX0000), kOk, [] { EXPECT_FALSE(ppParamTxPrbsInvert[0]->Read(0)); }},
        {"DWORD32_10 in quick mode", TxE1,
         [] {
             // The last stored word checks the top end of the range of patterns that quick mode
             // refuses; the receive table tries one from the middle.
             ppParamWexaQuick[0]->Write(true, 0);
             ppParamTxPrbsPatt[0]->Write(PATT_DWORD32_10, 0);
         },
         "Invalid pattern whilst in Quick mode", nullptr},
        {"a channel on a PDH line", TxE1, [] { ppParamTxPrbsOver[0]->Write(OVER_RS_DCC, 0); },
         "Invalid Overhead BERT type", nullptr},
        {"a channel chosen makes the overhead settings valid",
         [](CBertEngine& e) { return e.TransmitSdh(VC_VC12, false); },
         [] {
             // The transmit side needs no in-service write before a channel, unlike `InService` on
             // the receive side. DWORD is picked as the overhead pattern so that the validity of
             // the overhead's user word can be checked too.
             ppParamTxPrbsOver[0]->Write(OVER_N2, 0);
             ppParamTxPrbsOverPatt[0]->Write(PATT_DWORD, 0);
         },
         kOk,
         [] {
             EXPECT_TRUE(ppParamTxPrbsOverEn[0]->Read(0));
             EXPECT_TRUE(ppParamTxPrbsOverDwordValid[0]->Read(0));
             EXPECT_TRUE(ppParamTxPrbsOverPatt[0]->IsValid(0));
         }},
        {"payload thru stops the pattern",
         [](CBertEngine& e) { return e.ReceiveSdh(VC_VC4, false) && e.TransmitSdh(VC_VC4, false); },
         [] { ppParamTxThroughMode[0]->Write(THRU_PAYL, 0); }, kOk,
         [] {
             // Both directions were given the same VC-4 before the mode was switched. Once the
             // payload is passed through, the generator is off and its pattern is no longer a
             // valid setting.
             EXPECT_FALSE(ppParamTxPrbs[0]->Read(0));
             EXPECT_FALSE(ppParamTxPrbsPatt[0]->IsValid(0));
         }},
        {"nothing is locked while running", Running(TxE1), TxPatt(PATT_PRBS7), kOk, nullptr},
        {"the word's length 33", TxE1, [] { ppParamTxPrbsDwordBits[0]->Write(33, 0); },
         "Number TX:PRBS:DWORD:BITS out of range 3<33<32", nullptr},
    });
}

// ---- The payload bit rate

// Frame structures: G.704's 32 timeslots of 8 bits in 8000 frames, the
// G.751 frames with their overhead bits, the G.707 containers (columns of
// 9 bytes, 8000 frames; the tributary containers per 500 us multiframe),
// the OPU1 payload, the DS1 frame of 193 bits with one framing bit.
constexpr double kTimeslot = 8 * 8000;
// A G.751 frame at this rate has 1536 bits, 12 of them overhead: 34368000 / 1536 is 22375 frames a
// second, and 1524 payload bits in each give 34099500 bit/s.
constexpr double kE3 = 34368000, kE3Framed = kE3 * (1536 - 12) / 1536;
// The 140M payload is quoted to the kbit/s.
constexpr double kE4 = 139264000, kE4Framed = 1000 * static_cast<long long>(kE4 * (2928 - 16) / 2928 / 1000 + 0.5);
// One bit in 193 is framing, so 1544000 / 193 is 8000 frames a second, and 192 bits in each give
// 1536000 bit/s.
constexpr double kDs1 = 1544000, kDs1Framed = kDs1 * 192 / 193;
// One column is 576000 bit/s, which makes the 260 columns of a VC-4 payload 149760000 bit/s and
// the 84 of a VC-3 48384000 bit/s.
constexpr double kColumn = 9 * 8 * 8000;
// Four frames make up the 500 us multiframe: 4 * 34 bytes are 1088 bits, or 2176000 bit/s for the
// VC-12, and 4 * 25 bytes are 800 bits, or 1600000 bit/s for the VC-11.
constexpr double kC12 = 4 * 34 * 8 / 500e-6, kC11 = 4 * 25 * 8 / 500e-6;
// Payload bits per frame times frames per second. The 121856 bits of 3808 columns by 4 rows stand
// in both factors and cancel, leaving 2488320000 bit/s.
constexpr double kOpu1 = 3808.0 * 4 * 8 * (2488320000.0 / (3808.0 * 4 * 8));
// The DS3 and 8 Mbit/s framed rates as the instrument defines them.
constexpr double kDs3 = 44736000, kDs3Framed = 44184000;
// The framed rate is a quoted figure and not worked out from a frame as the 34M one is, so a
// change to the first constant does not carry over to the second.
constexpr double kE2 = 8448000, kE2Framed = 8320000;

// The expected rate is in bits a second and kept as a double, so the formulas above lose nothing
// until the comparison narrows them to float.
struct SRate {
    const char* name;
    Steps structure;
    double rate;
};

// The rates are committed first and `more` follows as a transaction of its own, so framing and
// timeslots are written onto a structure already in place. With nothing more to write, the empty
// default still goes through as a transaction.
Steps Pdh(
    int32_t high, int32_t low, Writes more = [] {})
{
    return [=](CBertEngine& e) { return e.ReceivePdh(high, low) && e.Write(more); };
}

// The container is always received in bulk, which the in-service rows share: their rate has to
// come from the overhead channel although a full bulk payload is present.
Steps Sdh(
    int32_t vc, Writes more = [] {})
{
    return [=](CBertEngine& e) { return e.ReceiveSdh(vc, true) && e.Write(more); };
}

TEST_P(BertBitRateRows, EveryStructureGivesItsPayloadRate)
{
    // In-service rates follow the bytes the channel has in each frame: 3 for RS:DCC give 192000
    // bit/s, 9 for MS:DCC give 576000, and a single byte gives 64000. N2 has one byte per 500 us,
    // so 8 bits make 16000 bit/s. In service with no channel the rate is 0, not that of the
    // container.
    const SRate rates[] = {
        {"OTU1 bulk",
         [](CBertEngine& e) {
             return e.Write([] {
                 ppParamRxLine[0]->Write(LINE_OTN, 0);
                 ppParamRxPortType[0]->Write(PORT_OPT, 0);
             });
         },
         kOpu1},
        {"OTU1 bulk even in service",
         [](CBertEngine& e) {
             // On an OTN line the in-service switch does not change the rate. The same switch on
             // an SDH line with no channel brings it down to 0.
             return e.Write([] {
                 ppParamRxLine[0]->Write(LINE_OTN, 0);
                 ppParamRxPortType[0]->Write(PORT_OPT, 0);
                 ppParamRxPrbsOos[0]->Write(false, 0);
             });
         },
         kOpu1},
        {"in service on RS:DCC", Sdh(VC_VC4, InService(OVER_RS_DCC)), 3 * kTimeslot},
        {"in service on MS:DCC", Sdh(VC_VC4, InService(OVER_MS_DCC)), 9 * kTimeslot},
        {"in service on E1", Sdh(VC_VC4, InService(OVER_E1)), kTimeslot},
        {"in service on E2", Sdh(VC_VC4, InService(OVER_E2)), kTimeslot},
        {"in service on N1", Sdh(VC_VC4, InService(OVER_N1)), kTimeslot},
        {"in service on F2", Sdh(VC_VC4, InService(OVER_F2)), kTimeslot},
        {"in service on N2: a byte per VC-12 multiframe", Sdh(VC_VC12, InService(OVER_N2)), 8 / 500e-6},
        {"in service with no channel", Sdh(VC_VC4, InService(OVER_OFF)), 0},
        {"bulk TU-11",
         [](CBertEngine& e) {
             // The TU-11 is received through an AU-3, which `Sdh` has no argument for, so the
             // whole structure is spelled out. The concatenated containers below do the same to
             // name their STM level.
             return e.Receive({v::STM1, v::AU3, VC_TU11_VC11, true});
         },
         kC11},
        {"bulk VC-12", Sdh(VC_VC12), kC12},
        {"bulk VC-3", Sdh(VC_VC3), 84 * kColumn},
        {"bulk VC-4", Sdh(VC_VC4), 260 * kColumn},
        {"bulk VC-4 with an overhead channel set out of service",
         Sdh(VC_VC4, [] { ppParamRxPrbsOver[0]->Write(OVER_E2, 0); }), 260 * kColumn},
        {"bulk VC-4-4c",
         [](CBertEngine& e) {
             return e.Receive({v::STM4, v::AU4, VC_VC4_4C, true});
         },
         4 * 260 * kColumn},
        {"bulk VC-4-16c",
         [](CBertEngine& e) {
             return e.Receive({v::STM16, v::AU4, VC_VC4_16C, true});
         },
         16 * 260 * kColumn},
        {"2M unframed", Pdh(HI_2M, LO_2M), 32 * kTimeslot},
        {"2M PCM31", Pdh(HI_2M, LO_2M, [] { ppParamRx2MFraming[0]->Write(1, 0); }), 31 * kTimeslot},
        {"2M PCM31C", Pdh(HI_2M, LO_2M, [] { ppParamRx2MFraming[0]->Write(2, 0); }), 31 * kTimeslot},
        {"2M PCM30", Pdh(HI_2M, LO_2M, [] { ppParamRx2MFraming[0]->Write(3, 0); }), 30 * kTimeslot},
        {"2M PCM30C", Pdh(HI_2M, LO_2M, [] { ppParamRx2MFraming[0]->Write(4, 0); }), 30 * kTimeslot},
        {"timeslots 1 and 2 of a 2M",
         Pdh(HI_2M, LO_64K,
             [] {
                 ppParamRx2MFraming[0]->Write(3, 0);
                 // Bit n of the 2M mask stands for timeslot n: 0x6 sets bits 1 and 2, giving 2 *
                 // 64000 = 128000 bit/s.
                 ppParamRx64kTimeslots2m[0]->Write(0x6, 0);
             }),
         2 * kTimeslot},
        {"64K with no timeslot selected",
         Pdh(HI_2M, LO_64K,
             [] {
                 ppParamRx2MFraming[0]->Write(3, 0);
                 // An empty mask must give a rate of 0 and must not be taken as the whole 2M
                 // signal, so a division by this rate has to allow for zero.
                 ppParamRx64kTimeslots2m[0]->Write(0, 0);
             }),
         0},
        {"timeslots 1 and 2 of a 2M in an 8M",
         Pdh(HI_8M, LO_64K,
             [] {
                 ppParamRx2MFraming[0]->Write(3, 0);
                 // The same mask one level deeper in the hierarchy gives the same 128000 bit/s:
                 // the high rate around the 2M plays no part in the result.
                 ppParamRx64kTimeslots2m[0]->Write(0x6, 0);
             }),
         2 * kTimeslot},
        {"34M unframed", Pdh(HI_34M, LO_34M, [] { ppParamRx34MFraming[0]->Write(0, 0); }), kE3},
        {"34M G.751", Pdh(HI_34M, LO_34M, [] { ppParamRx34MFraming[0]->Write(1, 0); }), kE3Framed},
        {"140M unframed",
         [](CBertEngine& e) { return Rx140(e) && e.Write([] { ppParamRx140MFraming[0]->Write(0, 0); }); }, kE4},
        {"140M G.751", [](CBertEngine& e) { return Rx140(e) && e.Write([] { ppParamRx140MFraming[0]->Write(1, 0); }); },
         kE4Framed},
        {"8M unframed", Pdh(HI_8M, LO_8M, [] { ppParamRx8MFraming[0]->Write(0, 0); }), kE2},
        {"8M framed", Pdh(HI_8M, LO_8M, [] { ppParamRx8MFraming[0]->Write(1, 0); }), kE2Framed},
        {"DS1 unframed", Pdh(HI_1M5, LO_1M5, [] { ppParamRx1M5Framing[0]->Write(0, 0); }), kDs1},
        {"DS1 SF", Pdh(HI_1M5, LO_1M5, [] { ppParamRx1M5Framing[0]->Write(1, 0); }), kDs1Framed},
        {"DS1 ESF in a DS3", Pdh(HI_45M, LO_1M5, [] { ppParamRx1M5Framing[0]->Write(2, 0); }), kDs1Framed},
        {"56K channels 1 to 24",
         Pdh(HI_1M5, LO_56K,
             [] {
                 ppParamRx1M5Framing[0]->Write(1, 0);
                 // The DS1 mask starts at bit 0 for channel 1, one place lower than the 2M mask.
                 // 0xFFFFFF sets bits 0 to 23, so 24 channels of 56000 bit/s give 1344000.
                 ppParamRx56kTimeslots1m5[0]->Write(0xFFFFFF, 0);
             }),
         24 * 7 * 8000},
        {"64K channels of a DS1, the 25th bit not counted",
         Pdh(HI_1M5, LO_64K,
             [] {
                 ppParamRx1M5Framing[0]->Write(1, 0);
                 // 0x1000003 sets bits 0, 1 and 24. A DS1 has only 24 channels, bits 0 to 23, so
                 // bit 24 must be ignored: the rate is 128000 bit/s, where a plain count of the
                 // set bits would give 192000.
                 ppParamRx64kTimeslots1m5[0]->Write(0x1000003, 0);
             }),
         2 * kTimeslot},
        {"DS3 unframed", Pdh(HI_45M, LO_45M, [] { ppParamRx45MFraming[0]->Write(0, 0); }), kDs3},
        {"DS3 M13", Pdh(HI_45M, LO_45M, [] { ppParamRx45MFraming[0]->Write(1, 0); }), kDs3Framed},
        {"DS3 C-bit", Pdh(HI_45M, LO_45M, [] { ppParamRx45MFraming[0]->Write(2, 0); }), kDs3Framed},
    };
    // Each shard takes every `kShards`-th row starting at its own number, so the shards together
    // visit each row exactly once. A new row moves no other row to a different shard as long as it
    // is added at the end.
    for (size_t row = Shard(); row < std::size(rates); row += kShards) {
        const SRate& r = rates[row];
        SCOPED_TRACE(r.name);
        // A new engine for each row keeps framing, masks and in-service settings of one structure
        // from reaching the next.
        CBertEngine engine;
        ASSERT_TRUE(engine.IsReady());
        if (!r.structure(engine)) {
            // A refused structure is recorded as a failure with the engine's own message, and the
            // loop goes on, so one bad row does not hide the others in its shard.
            ADD_FAILURE() << "structure refused: " << engine.Generic().Refusal();
            continue;
        }
        // An exact comparison: both sides are floats, so the engine's result must round to the
        // very same float as the formula here.
        EXPECT_EQ(ppParamRxBitRate[0]->Read(0), static_cast<float>(r.rate));
        // The block error ratio's blocks a second: 1000-bit blocks of the payload.
        EXPECT_FLOAT_EQ(ppParamRxBitBlkRate[0]->Read(0), static_cast<float>(r.rate / 1000));
    }
}

TEST(BertBitRate, TheTransmitSideHasNoInServiceCase)
{
    // One engine serves both halves, so the second structure is reached from the first and not
    // from a reset.
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.TransmitSdh(VC_VC4, true));
    ASSERT_TRUE(engine.Write([] { ppParamTxPrbsOver[0]->Write(OVER_E2, 0); })) << engine.Generic().Refusal();
    // On the receive side E2 in service would bring the rate down to 64000 bit/s. Here the same
    // channel leaves the full 149760000 of the VC-4.
    EXPECT_EQ(ppParamTxBitRate[0]->Read(0), static_cast<float>(260 * kColumn));
    ASSERT_TRUE(engine.TransmitPdh(HI_2M, LO_2M));
    ASSERT_TRUE(engine.Write([] { ppParamTx2MFraming[0]->Write(3, 0); }));
    // The change to a 2M line is accepted although a channel was chosen before it, and the rate
    // now follows the framing: value 3 leaves 30 timeslots, or 1920000 bit/s.
    EXPECT_EQ(ppParamTxBitRate[0]->Read(0), static_cast<float>(30 * kTimeslot));
}

}  // namespace
