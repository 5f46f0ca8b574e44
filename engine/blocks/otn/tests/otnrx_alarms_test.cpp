// The OTN receiver's alarms and evaluations from the stand-in's registers:
// the masking hierarchy from the receiver's LOS down, trace and label
// mismatch, and the counts, ratios, seconds and frequency the evaluations
// make of them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/tests/support/OtnRxTestSupport.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using otnrxtest::COtnRxEngine;
using otnrxtest::Replies;

// The alarm member points at the slot array, not at an alarm, so the table can be filled before an
// engine exists; the tests read slot 0 once the engine has built it.
struct SAlarm {
    const char* name;
    CAlarmResult** alarm;
};
// The names double as keys: the hierarchy test looks them up in its sets of expected alarms, so a
// spelling that differs there would count as an alarm that is neither present nor masked.
const SAlarm kAlarms[] = {
    {"OTU AIS", ppAlarmResultOtuAis}, {"OTU LOF", ppAlarmResultOtuLof},   {"OTU OOF", ppAlarmResultOtuOof},
    {"OTU LOM", ppAlarmResultOtuLom}, {"OTU OOM", ppAlarmResultOtuOom},   {"OTU TIM", ppAlarmResultOtuTim},
    {"OTU IAE", ppAlarmResultOtuIae}, {"OTU BIAE", ppAlarmResultOtuBiae}, {"OTU BDI", ppAlarmResultOtuBdi},
    {"ODU AIS", ppAlarmResultOduAis}, {"ODU OCI", ppAlarmResultOduOci},   {"ODU LCK", ppAlarmResultOduLck},
    {"ODU BDI", ppAlarmResultOduBdi}, {"ODU TIM", ppAlarmResultOduTim},   {"OPU PLM", ppAlarmResultOpuPlm},
};

// A healthy OTU-1 signal: the expected traces and label received, TIM and
// PLM wanted, no defect.
class OtnRxAlarms : public ::testing::Test {
protected:
    // Brings the engine to a state where all listed alarms are enabled and off, so that a test
    // sees just the changes it makes itself. The line has to be OTU-1 first, since the alarms are
    // not enabled on another line.
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        ASSERT_TRUE(engine.SelectOtu1());
        ASSERT_EQ(engine.Line(":RX:OTU:TIM TRUE;:RX:ODU:TIM TRUE;:RX:OPU:PLM TRUE;"), Replies{});
        // Level 0 is the OTU trace and level 7 the ODU trace. The 15 characters of SAPI fill bytes
        // 1 to 15 and those of DAPI bytes 17 to 31; bytes 0 and 16 are the leading zeros, and the
        // operator part starts at 32.
        for (int level : {0, 7}) {
            ASSERT_EQ(Control(level, 1, "QUOR SAPI TRACE"), "ok");
            ASSERT_EQ(Control(level, 17, "QUOR DAPI TRACE"), "ok");
        }
        // The checks below find no PLM with this label, so it is the one the receiver expects
        // until a test sets another.
        ASSERT_EQ(engine.Control("otn 0 label 0xFE"), "ok");
        // Created after the engine is ready, because it takes the manager and the LOS result from
        // the engine's slots.
        los = std::make_unique<blocktest::CSwitchedAlarm>(ppAlarmManager[0], ppAlarmResultLos[0]);
        engine.Pass();
        for (const SAlarm& a : kAlarms) {
            EXPECT_FALSE(a.alarm[0]->Read()) << a.name;
            EXPECT_TRUE(a.alarm[0]->IsEnabled()) << a.name;
        }
    }
    // Drops the switched alarm while the engine it refers to still stands. This also runs after a
    // failed SetUp, where the pointer may be null and reset does nothing.
    void TearDown() override { los.reset(); }

    // Overwrites received trace bytes of a level from offset on. The text is put between double
    // quotes as it is, so it must not contain one.
    std::string Control(int level, int offset, const std::string& text)
    {
        return engine.Control("otn 0 tti " + std::to_string(level) + " " + std::to_string(offset) + " \"" + text +
                              "\"");
    }
    // A defect stays set over later passes until it is cleared, so a test that needs one defect
    // alone has to clear the earlier ones.
    std::string Defect(const std::string& name, bool on)
    {
        return engine.Control("otn 0 defect " + name + (on ? " 1" : " 0"));
    }

    // Declared before los, so that it is also destroyed after it.
    COtnRxEngine engine{1, 0, true};
    std::unique_ptr<blocktest::CSwitchedAlarm> los;
};

// Raises several defects together with trace and label mismatches, then checks for all 15 alarms
// both the masking and the reading. A masked alarm must read false even if its defect is set.
TEST_F(OtnRxAlarms, HigherAlarmsMaskTheHierarchyBelowThem)
{
    // The eleven alarms that OTU LOM masks. Adding OTU AIS, LOF, OOF and LOM gives the whole
    // table, which is what a receive LOS masks.
    const std::set<std::string> belowLom = {"OTU OOM", "OTU TIM", "OTU IAE", "OTU BIAE", "OTU BDI", "ODU AIS",
                                            "ODU OCI", "ODU LCK", "ODU BDI", "ODU TIM",  "OPU PLM"};
    // Takes the set by value, so belowLom stays as it is for the next row.
    auto with = [](std::set<std::string> s, std::initializer_list<const char*> more) {
        s.insert(more.begin(), more.end());
        return s;
    };
    // The masked set lists what must be suppressed, whether or not its defect is raised. For OTU
    // LOM, the raised OOM, IAE and ODU OCI must read false and LOM true, while OTU AIS, LOF and
    // OOF stay unmasked and off. ODU LCK and ODU OCI leave ODU BDI readable, ODU AIS does not.
    const struct {
        const char* what;
        bool los;
        std::vector<const char*> defects;
        std::set<std::string> present;  // on and unmasked
        std::set<std::string> masked;
    } cases[] = {
        {"receive LOS",
         true,
         {"otu-ais", "lof", "lom", "odu-ais", "pm-bdi"},
         {},
         with(belowLom, {"OTU AIS", "OTU LOF", "OTU OOF", "OTU LOM"})},
        {"OTU AIS",
         false,
         {"otu-ais", "lof", "oof", "lom"},
         {"OTU AIS"},
         with(belowLom, {"OTU LOF", "OTU OOF", "OTU LOM"})},
        {"OTU LOF", false, {"lof", "oof", "lom", "sm-bdi"}, {"OTU LOF"}, with(belowLom, {"OTU OOF", "OTU LOM"})},
        {"OTU LOM", false, {"lom", "oom", "sm-iae", "pm-oci"}, {"OTU LOM"}, belowLom},
        {"ODU AIS", false, {"odu-ais", "pm-bdi"}, {"ODU AIS"}, {"ODU BDI", "ODU TIM", "OPU PLM"}},
        {"ODU LCK", false, {"pm-lck", "pm-bdi"}, {"ODU LCK", "ODU BDI"}, {"ODU TIM", "OPU PLM"}},
        {"ODU OCI", false, {"pm-oci", "pm-bdi"}, {"ODU OCI", "ODU BDI"}, {"ODU TIM", "OPU PLM"}},
        {"OTU OOF alone", false, {"oof", "sm-biae"}, {"OTU OOF", "OTU BIAE"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        los->on = c.los;
        for (const char* d : c.defects)
            ASSERT_EQ(Defect(d, true), "ok") << d;
        // Mismatched traces and label under it all.
        ASSERT_EQ(engine.Control("otn 0 label 0x03"), "ok");
        // One wrong character at the start of SAPI is enough for a mismatch, at both levels.
        ASSERT_EQ(Control(0, 1, "X"), "ok");
        ASSERT_EQ(Control(7, 1, "X"), "ok");
        engine.Pass();
        for (const SAlarm& a : kAlarms) {
            SCOPED_TRACE(a.name);
            // TIM and PLM come from the mismatches above and not from the defect list, so they
            // must read true wherever they are not masked. In the ODU AIS case OTU TIM is
            // therefore on without being listed as present, while ODU TIM is masked and off.
            const bool tim = std::string(a.name).find("TIM") != std::string::npos || std::string(a.name) == "OPU PLM";
            const bool masked = c.masked.count(a.name) != 0;
            EXPECT_EQ(a.alarm[0]->IsSuppressed(), masked);
            EXPECT_EQ(a.alarm[0]->Read(), c.present.count(a.name) != 0 || (tim && !masked));
        }
        // Switches LOS off and zeroes the registers the defects were set in, so that the next case
        // starts without them. The mismatches stay, as the next case writes them again.
        los->on = false;
        ASSERT_EQ(engine.Control("poke 0x4E08 0 0 0"), "ok");
    }
}

TEST_F(OtnRxAlarms, TraceMismatchComparesSapiAndDapiExactly)
{
    // The last two rows change bytes outside the 15 characters of SAPI and DAPI, and must not
    // raise TIM.
    const struct {
        const char* what;
        int level;
        int offset;
        const char* text;
        bool tim;
    } cases[] = {
        {"SAPI differs in its last character", 0, 1, "QUOR SAPI TRACF", true},
        {"SAPI in lower case", 0, 1, "quor sapi trace", true},
        {"DAPI differs", 0, 17, "QUOR DAPI TRACX", true},
        {"operator bytes differ", 0, 32, "SOMETHING ELSE", false},
        {"the leading zero of SAPI differs", 0, 0, "Z", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Control(c.level, c.offset, c.text), "ok");
        engine.Pass();
        EXPECT_EQ(ppAlarmResultOtuTim[0]->Read(), c.tim);
        EXPECT_FALSE(ppAlarmResultOduTim[0]->Read()) << "the ODU trace is another level";
        // Puts back the leading zero and both identifiers for the next case. The operator bytes
        // keep their changed text, which does no harm because they are not compared.
        ASSERT_EQ(engine.Control("otn 0 tti 0 0 0"), "ok");
        ASSERT_EQ(Control(0, 1, "QUOR SAPI TRACE"), "ok");
        ASSERT_EQ(Control(0, 17, "QUOR DAPI TRACE"), "ok");
    }
    // A new expected SAPI takes effect with its transaction.
    ASSERT_EQ(Control(7, 1, "NEW ODU SAPI   "), "ok");
    // The received SAPI has changed and the expected one has not, so TIM must come on before the
    // new expectation clears it. The three trailing spaces make the text 15 characters long;
    // without them the old ACE would remain at the end.
    engine.Pass();
    EXPECT_TRUE(ppAlarmResultOduTim[0]->Read());
    ASSERT_EQ(engine.Line(":RX:ODU:TTI:SAPI \"NEW ODU SAPI   \";"), Replies{});
    engine.Pass();
    EXPECT_FALSE(ppAlarmResultOduTim[0]->Read());
    // TIM not wanted: the evaluation leaves the pass.
    ASSERT_EQ(Control(0, 1, "ANYTHING"), "ok");
    // The received SAPI still differs, so the alarm reads false because TIM is switched off and
    // not because the traces match.
    ASSERT_EQ(engine.Line(":RX:OTU:TIM FALSE;"), Replies{});
    engine.Pass();
    EXPECT_FALSE(ppAlarmResultOtuTim[0]->IsEnabled());
    EXPECT_FALSE(ppAlarmResultOtuTim[0]->Read());
}

TEST_F(OtnRxAlarms, PayloadLabelMismatchComparesTheWholeByte)
{
    ASSERT_EQ(engine.Line(":RX:OPU:LABEL 2;"), Replies{});
    // 0x82 differs from the expected 2 in its top bit alone, so a comparison of fewer bits would
    // miss it. 0xFE matched in SetUp and must mismatch now, which shows that the new expected
    // label replaced the old one.
    const struct {
        unsigned received;
        bool plm;
    } cases[] = {{0x03, true}, {0x02, false}, {0x82, true}, {0xFE, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        ASSERT_EQ(engine.Control("otn 0 label " + std::to_string(c.received)), "ok");
        engine.Pass();
        EXPECT_EQ(ppAlarmResultOpuPlm[0]->Read(), c.plm);
        EXPECT_EQ(ppResultOpuPlmCur[0]->Read(0), c.plm);
    }
}

TEST_F(OtnRxAlarms, ErrorsAreCountedInUnmaskedTicksWithTheirRatio)
{
    // 100 OTU BIP-8, ODU BIP-8 and ODU BEI errors a tick.
    ASSERT_EQ(engine.Control("script add 0x4E17 4 100"), "ok");
    ASSERT_EQ(engine.Control("script add 0x4E1D 4 100"), "ok");
    ASSERT_EQ(engine.Control("script add 0x4E20 4 100"), "ok");
    // The measurement starts once the scripts are in place, so all ten ticks that follow carry
    // errors.
    ASSERT_TRUE(engine.Steps({{{ppParamMeasure, true}}}));
    engine.Pass(10);
    EXPECT_EQ(ppResultOtuBipErrCnt[0]->Read(0), 1000u);
    // Ten ticks of 100 errors give 1000; the expected ratio is the mean of 100 a tick over
    // 248962688, about 4.02e-7.
    EXPECT_FLOAT_EQ(ppResultOtuBipErrRate[0]->Read(0), 1000.0f / 10.0f / 248962688.0f);
    EXPECT_TRUE(ppResultOtuBipErrHist[0]->Read(0));
    EXPECT_TRUE(ppResultOtuBipErrCur[0]->Read(0));
    // ODU AIS stops ODU BIP-8 counting, not ODU BEI.
    ASSERT_EQ(Defect("odu-ais", true), "ok");
    // Ten more ticks would bring a running count to 2000. OTU BIP-8 and ODU BEI get there, while
    // ODU BIP-8 stays at 1000.
    engine.Pass(10);
    EXPECT_EQ(ppResultOduBipErrCnt[0]->Read(0), 1000u);
    EXPECT_EQ(ppResultOduBeiErrCnt[0]->Read(0), 2000u);
    EXPECT_EQ(ppResultOtuBipErrCnt[0]->Read(0), 2000u);
    // OTU OOF: no FAS error counted, the overhead and traces invalid.
    ASSERT_EQ(Defect("odu-ais", false), "ok");
    // No pass runs between the start of the FAS errors and the OOF defect, so no error is counted
    // before the mask applies. Ten unmasked ticks would have counted 70.
    ASSERT_EQ(engine.Control("script add 0x4E11 4 7"), "ok");
    ASSERT_EQ(Defect("oof", true), "ok");
    engine.Pass(10);
    EXPECT_EQ(ppResultOtuFasErrCnt[0]->Read(0), 0u);
    EXPECT_FALSE(ppResultOtuFasErrCur[0]->Read(0));
    // The errors are still seen behind the mask: the suppressed reading is true while the normal
    // one is false.
    EXPECT_TRUE(ppResultOtuFasErrCur[0]->ReadSuppressed(0));
    EXPECT_FALSE(ppResultOtnOh[0]->IsValid(0));
    EXPECT_FALSE(ppResultOtuTtiSapi[0]->IsValid(0));
    EXPECT_FALSE(ppResultOtuFtflForwardInd[0]->IsValid(0));
}

TEST_F(OtnRxAlarms, AlarmPresentInPartOfASecondCountsThatSecond)
{
    ASSERT_TRUE(engine.Steps({{{ppParamMeasure, true}}}));
    ASSERT_EQ(engine.Control("script seq 0x4E0A 1 1 1 1 0"), "ok");  // SM BDI for 3 ticks
    // Twenty ticks are two seconds. Three ticks of BDI in the first count as one second, not as
    // three; afterwards the history stays true and the current state is false.
    engine.Pass(20);
    EXPECT_EQ(ppResultOtuBdiCnt[0]->Read(0), 1u);
    EXPECT_TRUE(ppResultOtuBdiHist[0]->Read(0));
    EXPECT_FALSE(ppResultOtuBdiCur[0]->Read(0));
    EXPECT_EQ(ppResultOtuLofCnt[0]->Read(0), 0u);
}

TEST_F(OtnRxAlarms, LineFrequencyAndItsOffsetFromTheNominalCount)
{
    // The nominal count a second is the OTU-1 rate over 16; 16662857 a tick
    // is one count short of it over ten.
    ASSERT_EQ(engine.Control("script add 0x0054 4 16662857"), "ok");
    // The frequency needs ten ticks, whose counts add up to 10 x 16662857 = 166628570.
    engine.Pass(10);
    const float sum = 166628570.0f;
    EXPECT_TRUE(ppResultOtnFreq[0]->IsValid(0));
    EXPECT_EQ(ppResultOtnFreq[0]->Read(0), static_cast<uint64_t>(sum * 2666057142.0f / 166628571.0f));
    EXPECT_FLOAT_EQ(ppResultOtnOffsetFreq[0]->Read(0), (sum - 166628571.0f) * 1000000.0f / 166628571.0f);
    // Loss of signal: invalid until ten ticks without it.
    los->on = true;
    engine.Pass();
    EXPECT_FALSE(ppResultOtnFreq[0]->IsValid(0));
    los->on = false;
    // One tick with LOS discards the result. Nine ticks without it are still too few, and the
    // tenth makes the result valid again.
    engine.Pass(9);
    EXPECT_FALSE(ppResultOtnOffsetFreq[0]->IsValid(0));
    engine.Pass();
    EXPECT_TRUE(ppResultOtnOffsetFreq[0]->IsValid(0));
}

TEST(OtnRxResults, NothingIsValidWhileTheLineIsNotOtn)
{
    // Uses its own engine instead of the fixture, whose SetUp would select OTU-1.
    COtnRxEngine engine(1, 0, true);
    ASSERT_TRUE(engine.IsReady());
    // Twelve ticks are more than the ten the frequency needs, so its result is invalid because of
    // the line and not for want of ticks.
    engine.Pass(12);
    EXPECT_FALSE(ppResultOtnOh[0]->IsValid(0));
    EXPECT_FALSE(ppResultOtuLofCur[0]->IsValid(0));
    EXPECT_FALSE(ppResultOtnFreq[0]->IsValid(0));
    EXPECT_FALSE(ppResultOtuLevel[0]->IsValid(0));
    for (const SAlarm& a : kAlarms)
        EXPECT_FALSE(a.alarm[0]->IsEnabled()) << a.name;
}

}  // namespace
