// The quick check of a "Fast" run as scenarios over a manager of the
// search's keys: the settings in force and the results of one moment decide
// the reports and the state the search goes on from; a PDH line found out of
// range stages the switch to SDH into the next application.
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/tests/support/AutoConfigEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace autoconfig;

namespace {

using Settings = std::vector<std::pair<EParam, int32_t>>;
using Results = std::function<void(acfgtest::CEngine&)>;
using Reports = std::vector<std::string>;

using namespace blocktest::values;
// Unscoped, so VC11 converts by itself to the int32_t of a Settings entry.
enum : int32_t { VC11 = 0 };

// One quick check: the settings and results it finds, and the reports, next state and staging it
// must produce.
struct SCase {
    const char* what;
    Settings settings;
    // Null leaves the results cleared, so no alarm stands against the settings.
    Results results;
    Reports reports;
    eAutoConfig next;
    // Defaults to false, so a case that stages no line can leave it out.
    bool staged = false;
};

void run(const SCase& c, bool sonet = false)
{
    SCOPED_TRACE(c.what);
    acfgtest::CEngine e;
    e.ClearResults();
    // A copy, because the case is const and the naming is appended to its settings; all of them
    // then reach the engine in one Set call.
    Settings s = c.settings;
    s.push_back({SonetMode, sonet ? 1 : 0});
    e.Set(s);
    // Comes after the settings and before the check, which reads both as they stand at one moment.
    if (c.results)
        c.results(e);
    CAutoConfig sheet(0, e.objects);
    sheet.setState(acRapidInit);
    // Called once and with no SetState around it: the whole decision falls in this call, and the
    // settings of the state it picks are not applied here.
    sheet.RapidStart();
    EXPECT_EQ(c.reports, Reports(sheet.getReports().begin(), sheet.getReports().end()));
    EXPECT_EQ(c.next, sheet.getState()) << sState[sheet.getState()];
    // Needs its own check, since the state alone does not tell: acStm1e is reached without staging
    // on LOF at STM-0, and with it when an unbalanced E1 is out of range.
    EXPECT_EQ(c.staged, sheet.isLineStaged());
}

// Takes pointers to members and not result objects, because the tables are built before run
// creates the engine whose results are to be set.
Results alarms(std::vector<CBoolResult * autoconfig::SObjects::*> on)
{
    // Captures the list by value, as the parameter is gone by the time run calls the function.
    return [on](acfgtest::CEngine& e) {
        for (auto member : on)
            e.SetResult(e.objects.*member, true);
    };
}

// Sets an offset and then, if given, further results, so that a case can have a line within range
// and an alarm inside it.
Results offset(CFloatResult* autoconfig::SObjects::*member, float value, Results more = nullptr)
{
    // Everything is copied into the function, the nested one included, since it is called after
    // this one has returned.
    return [=](acfgtest::CEngine& e) {
        e.SetOffset(e.objects.*member, value);
        if (more)
            more(e);
    };
}

// The fully described signal that several cases spoil with a single alarm, so that only the alarm
// differs between them. Framing 4 is the one reported as E1 PCM30C.
const Settings kSdhVc12E1 = {{RxLine, SDH},       {RxSdhRate, STM1},    {RxPortType, OPT},
                             {RxSdhVcType, VC12}, {RxPdhHiRate, HI_2M}, {Rx2MFraming, 4}};

// The check runs from the line inwards: signal, frame, path, framing, pattern. The first layer
// that fails stops it, keeps the passes reported so far and picks the state to go on from. With
// the pattern lost in kSdhVc12E1, the line, VC-12 and E1 have passed, and the search resumes at
// acPrbs31.
TEST(AutoConfigRapid, TheSdhLineCases)
{
    // Keys a case leaves out keep the engine's starting values: the TU12_VC11 case sets neither
    // rate nor port and reports STM-1 Electrical. The two VC-3 cases raise the same TuLop alarm;
    // with AU type 1 it stops the check at acAu3, with type 0 it does not count and all layers
    // pass.
    const SCase cases[] = {
        {"loss of signal: the search from Init", kSdhVc12E1, alarms({&SObjects::Los}), {}, acInit},
        {"LOF at STM-1 electrical",
         {{RxLine, SDH}, {RxSdhRate, STM1}, {RxPortType, EL}},
         alarms({&SObjects::Lof}),
         {},
         acStm0e},
        {"LOF at STM-1 optical",
         {{RxLine, SDH}, {RxSdhRate, STM1}, {RxPortType, OPT}},
         alarms({&SObjects::Lof}),
         {},
         acStm4},
        {"LOF at STM-0", {{RxLine, SDH}, {RxSdhRate, STM0}}, alarms({&SObjects::Lof}), {}, acStm1e},
        {"LOF at STM-4", {{RxLine, SDH}, {RxSdhRate, STM4}}, alarms({&SObjects::Lof}), {}, acStm1},
        {"LOF at STM-16", {{RxLine, SDH}, {RxSdhRate, STM16}}, alarms({&SObjects::Lof}), {}, acStm1},
        {"STM-0 on the optical port",
         {{RxLine, SDH}, {RxSdhRate, STM0}, {RxPortType, OPT}, {RxSdhVcType, VC4}, {RxSdhBulk, 1}},
         nullptr,
         {"STM-0 Electrical PASS", "PRBS PASS"},
         acEnd},
        {"STM-0 on the electrical port",
         {{RxLine, SDH}, {RxSdhRate, STM0}, {RxPortType, EL}, {RxSdhVcType, VC4}, {RxSdhBulk, 1}},
         nullptr,
         {"STM-0 Electrical PASS", "PRBS PASS"},
         acEnd},
        {"B3 errors stop at AU-3", kSdhVc12E1, alarms({&SObjects::B3}), {"STM-1 PASS"}, acAu3},
        {"a VC-4 with a clear high path: no path line",
         {{RxLine, SDH}, {RxSdhRate, STM4}, {RxSdhVcType, VC4}, {RxPdhHiRate, HI_140M}},
         nullptr,
         {"STM-4 PASS"},
         acAu3},
        {"a VC-4 with a label mismatch",
         {{RxLine, SDH}, {RxSdhRate, STM4}, {RxSdhVcType, VC4}, {RxPdhHiRate, HI_140M}},
         alarms({&SObjects::HpPlm}),
         {"STM-4 PASS"},
         acAu3},
        {"VC-12 with LP-BIP errors", kSdhVc12E1, alarms({&SObjects::LpBip}), {"STM-1 PASS"}, acAu3},
        {"VC-12 and E1 PCM30C hold",
         kSdhVc12E1,
         nullptr,
         {"STM-1 PASS", "VC-12 PASS", "E1 PCM30C PASS", "PRBS PASS"},
         acEnd},
        {"E1 PCM30C lost inside VC-12",
         kSdhVc12E1,
         alarms({&SObjects::Lomf2M}),
         {"STM-1 PASS", "VC-12 PASS"},
         acE1Pcm30},
        {"the pattern out of synchronisation",
         kSdhVc12E1,
         alarms({&SObjects::Lss}),
         {"STM-1 PASS", "VC-12 PASS", "E1 PCM30C PASS"},
         acPrbs31},
        {"VC-11 with DS1 ESF, LOF suppressed",
         {{RxLine, SDH}, {RxSdhRate, STM16}, {RxSdhVcType, VC11}, {RxPdhHiRate, HI_1M5}, {Rx1M5Framing, 2}},
         [](acfgtest::CEngine& e) { e.objects.Lof1M5->WriteSuppressed(true, 0); },
         {"STM-16 PASS", "VC-11 PASS"},
         acDs1Sf},
        {"VC-3 with AU-4 and a low-path fault",
         {{RxLine, SDH}, {RxSdhRate, STM1}, {RxSdhAuType, 1}, {RxSdhVcType, VC3}, {RxPdhHiRate, HI_34M}},
         alarms({&SObjects::TuLop}),
         {"STM-1 Electrical PASS"},
         acAu3},
        {"VC-3 with AU-3 and E3 unframed",
         {{RxLine, SDH}, {RxSdhRate, STM1}, {RxSdhAuType, 0}, {RxSdhVcType, VC3}, {RxPdhHiRate, HI_34M}},
         alarms({&SObjects::TuLop}),
         {"STM-1 Electrical PASS", "VC-3 PASS", "E3 Unframed PASS", "PRBS PASS"},
         acEnd},
        {"TU12_VC11: no path check",
         {{RxLine, SDH}, {RxSdhVcType, TU12_VC11}, {RxPdhHiRate, HI_8M}},
         alarms({&SObjects::HpUneq}),
         {"STM-1 Electrical PASS"},
         acAu3},
        {"a DS3 in SDH with DS1 SF",
         {{RxLine, SDH},
          {RxSdhVcType, VC3},
          {RxPdhHiRate, HI_45M},
          {Rx45MFraming, 1},
          {RxPdhLoRate, LO_1M5},
          {Rx1M5Framing, 1}},
         nullptr,
         {"STM-1 Electrical PASS", "VC-3 PASS", "DS1 SF PASS", "PRBS PASS"},
         acEnd},
    };
    for (const SCase& c : cases)
        run(c);
}

TEST(AutoConfigRapid, SonetWording)
{
    // The settings are those of an SDH line at STM1, and the last argument alone turns the wording
    // to SONET. The optical port makes this rate OC-3.
    run({"OC-3",
         {{RxLine, SDH}, {RxSdhRate, STM1}, {RxPortType, OPT}, {RxSdhVcType, VC4}, {RxSdhBulk, 1}},
         nullptr,
         {"OC-3 PASS", "PRBS PASS"},
         acEnd},
        true);
    // The same rate on the electrical port is STS-3, and VC12 becomes VT-2. With bulk at 1 no
    // framing is reported between the path and the pattern, unlike kSdhVc12E1, which reports its
    // E1.
    run({"STS-3",
         {{RxLine, SDH}, {RxSdhRate, STM1}, {RxPortType, EL}, {RxSdhVcType, VC12}, {RxSdhBulk, 1}},
         nullptr,
         {"STS-3 PASS", "VT-2 PASS", "PRBS PASS"},
         acEnd},
        true);
}

// The line offset is judged first, and nothing is reported when it fails. A passing line is
// followed by its own framing, then by that of the rate it carries, then by the pattern.
TEST(AutoConfigRapid, ThePdhLineCases)
{
    // Out of range, an unbalanced E1, an E3 and a DS3 stage the change to SDH, while a balanced E1
    // and a DS1 point to each other and stay on PDH. For the balanced E1, -100 still passes and
    // -101 does not. The high rates 140M and 8M are not checked here and restart at acInit.
    const SCase cases[] = {
        {"E1 unbalanced out of range: SDH staged",
         {{RxLine, PDH}, {RxPdhHiRate, HI_2M}},
         offset(&SObjects::Offset2M, 150.0f),
         {},
         acStm1e,
         true},
        {"E1 balanced out of range: DS1",
         {{RxLine, PDH}, {RxPdhHiRate, HI_2M}, {RxPdhBalanced, 1}},
         offset(&SObjects::Offset2M, -101.0f),
         {},
         acPdhDs1,
         false},
        {"E1 balanced unframed",
         {{RxLine, PDH}, {RxPdhHiRate, HI_2M}, {RxPdhBalanced, 1}, {Rx2MFraming, 0}},
         offset(&SObjects::Offset2M, -100.0f),
         {"PDH E1 Balanced PASS", "E1 Unframed PASS", "PRBS PASS"},
         acEnd},
        {"E1 PCM31 without frame",
         {{RxLine, PDH}, {RxPdhHiRate, HI_2M}, {Rx2MFraming, 1}},
         offset(&SObjects::Offset2M, 0.0f, alarms({&SObjects::Lof2M})),
         {"PDH E1 Unbalanced PASS"},
         acE1},
        {"E3 out of range: SDH staged",
         {{RxLine, PDH}, {RxPdhHiRate, HI_34M}},
         offset(&SObjects::Offset34M, std::nanf("")),
         {},
         acStm1e,
         true},
        {"E3 framed carrying E2",
         {{RxLine, PDH}, {RxPdhHiRate, HI_34M}, {Rx34MFraming, 1}, {RxPdhLoRate, LO_8M}, {Rx8MFraming, 1}},
         offset(&SObjects::Offset34M, 3.0f),
         {"PDH E3 PASS", "E3 Framed PASS", "E2 Framed PASS", "PRBS PASS"},
         acEnd},
        {"E3 framed carrying E1 PCM31C",
         {{RxLine, PDH}, {RxPdhHiRate, HI_34M}, {Rx34MFraming, 1}, {RxPdhLoRate, LO_2M}, {Rx2MFraming, 2}},
         offset(&SObjects::Offset34M, 3.0f),
         {"PDH E3 PASS", "E3 Framed PASS", "E1 PCM31C PASS", "PRBS PASS"},
         acEnd},
        {"E3 without frame",
         {{RxLine, PDH}, {RxPdhHiRate, HI_34M}, {Rx34MFraming, 1}, {RxPdhLoRate, LO_34M}},
         offset(&SObjects::Offset34M, 3.0f, alarms({&SObjects::Lof34M})),
         {"PDH E3 PASS"},
         acE3},
        {"DS1 out of range: E1 balanced",
         {{RxLine, PDH}, {RxPdhHiRate, HI_1M5}},
         offset(&SObjects::Offset1M5, 200.0f),
         {},
         acPdhE1Bal},
        {"DS1 ESF without frame",
         {{RxLine, PDH}, {RxPdhHiRate, HI_1M5}, {Rx1M5Framing, 2}},
         offset(&SObjects::Offset1M5, 1.0f, alarms({&SObjects::Lof1M5})),
         {"PDH DS1 PASS"},
         acDs1Sf},
        {"DS1 ESF, LOF suppressed only",
         {{RxLine, PDH}, {RxPdhHiRate, HI_1M5}, {Rx1M5Framing, 2}},
         [](acfgtest::CEngine& e) {
             // Within range, so that the line passes and the suppressed alarm is what the DS1
             // framing is judged on.
             e.SetOffset(e.objects.Offset1M5, 1.0f);
             // On a PDH line a suppressed loss of frame leaves DS1 ESF passing. Inside a VC-11 the
             // same write fails it and leads to acDs1Sf.
             e.objects.Lof1M5->WriteSuppressed(true, 0);
         },
         {"PDH DS1 PASS", "DS1 ESF PASS", "PRBS PASS"},
         acEnd},
        {"DS3 out of range: SDH staged",
         {{RxLine, PDH}, {RxPdhHiRate, HI_45M}},
         offset(&SObjects::Offset45M, 101.0f),
         {},
         acStm1e,
         true},
        {"DS3 C-bit clear",
         {{RxLine, PDH}, {RxPdhHiRate, HI_45M}, {Rx45MFraming, 2}, {RxPdhLoRate, LO_45M}},
         offset(&SObjects::Offset45M, 5.0f),
         {"PDH DS3 PASS", "DS3 C-Bit PASS", "PRBS PASS"},
         acEnd},
        {"DS3 C-bit with parity errors",
         {{RxLine, PDH}, {RxPdhHiRate, HI_45M}, {Rx45MFraming, 2}, {RxPdhLoRate, LO_45M}},
         offset(&SObjects::Offset45M, 5.0f, alarms({&SObjects::Cpar45M})),
         {"PDH DS3 PASS"},
         acDs3},
        {"DS3 C-bit without frame",
         {{RxLine, PDH}, {RxPdhHiRate, HI_45M}, {Rx45MFraming, 2}, {RxPdhLoRate, LO_45M}},
         offset(&SObjects::Offset45M, 5.0f, alarms({&SObjects::Lof45M})),
         {"PDH DS3 PASS"},
         acDs3},
        {"DS3 M13 carrying DS1 ESF",
         {{RxLine, PDH}, {RxPdhHiRate, HI_45M}, {Rx45MFraming, 1}, {RxPdhLoRate, LO_1M5}, {Rx1M5Framing, 2}},
         offset(&SObjects::Offset45M, 5.0f),
         {"PDH DS3 PASS", "DS3 M13 PASS", "DS1 ESF PASS", "PRBS PASS"},
         acEnd},
        {"DS3 M13 whose DS1s lose frame",
         {{RxLine, PDH}, {RxPdhHiRate, HI_45M}, {Rx45MFraming, 1}, {RxPdhLoRate, LO_1M5}, {Rx1M5Framing, 2}},
         offset(&SObjects::Offset45M, 5.0f, alarms({&SObjects::Lof1M5})),
         {"PDH DS3 PASS", "DS3 M13 PASS"},
         acDs1},
        {"DS3 unframed",
         {{RxLine, PDH}, {RxPdhHiRate, HI_45M}, {Rx45MFraming, 0}},
         offset(&SObjects::Offset45M, 5.0f),
         {"PDH DS3 PASS", "Ds3 Unframed PASS", "PRBS PASS"},
         acEnd},
        {"140M line: Init", {{RxLine, PDH}, {RxPdhHiRate, HI_140M}}, nullptr, {}, acInit},
        {"8M line: Init", {{RxLine, PDH}, {RxPdhHiRate, HI_8M}}, nullptr, {}, acInit},
    };
    for (const SCase& c : cases)
        run(c);
}

// Staging changes no setting yet: the check only remembers the switch, and the next SetState has
// to write the line together with the settings of acStm1e.
TEST(AutoConfigRapid, AStagedSdhSwitchLeadsTheNextApplication)
{
    for (bool coupled : {false, true}) {
        SCOPED_TRACE(coupled ? "coupled" : "not coupled");
        acfgtest::CEngine e;
        e.ClearResults();
        // Rate and port start at values acStm1e does not use, STM16 and optical, so that STM1 and
        // electrical read later prove they were written. Both directions start on PDH to show
        // which of them the switch reaches.
        e.Set({{RxLine, PDH},
               {TxLine, PDH},
               {RxPdhHiRate, HI_2M},
               {Coupled, coupled ? 1 : 0},
               {RxSdhRate, STM16},
               {TxSdhRate, STM16},
               {RxPortType, OPT},
               {TxPortType, OPT}});
        // Just above the limit of 100, which is enough to give up the unbalanced E1.
        e.SetOffset(e.objects.Offset2M, 100.5f);
        CAutoConfig sheet(0, e.objects);
        sheet.setState(acRapidInit);
        sheet.RapidStart();
        ASSERT_EQ(acStm1e, sheet.getState());
        // Asserted, because the rest of the test means nothing without a staged line.
        ASSERT_TRUE(sheet.isLineStaged());
        // Empties the list of written keys, so that index 0 below is the first write of SetState
        // and not one from the preparation above.
        e.written.clear();
        EXPECT_TRUE(sheet.SetState());
        // The application uses the staging up, so a later one would not switch the line again.
        EXPECT_FALSE(sheet.isLineStaged());
        // Guards the two index reads below.
        ASSERT_GE(e.written.size(), 2u);
        EXPECT_EQ("RxLine", e.written[0]) << "the line first, in the same transaction";
        if (coupled) {
            EXPECT_EQ("TxLine", e.written[1]);
        }
        EXPECT_EQ(SDH, e.Value(RxLine));
        // Uncoupled, the transmitter keeps its PDH line; coupled, it follows the receiver.
        EXPECT_EQ(coupled ? SDH : PDH, e.Value(TxLine));
        EXPECT_EQ(STM1, e.Value(RxSdhRate));
        EXPECT_EQ(EL, e.Value(RxPortType));
        // One executed transaction carries the line, the rate and the port together, so the line
        // is not switched in a separate one.
        EXPECT_EQ(1, e.Executed());
    }
}

}  // namespace
