// The high-order path's alarms from the stand-in's registers: the
// suppression chain from MS-AIS down to HP-PLM, the VC-4 and VC-3 detectors
// chosen by the path type, HP-TIM only with its switch, and the expected J1
// of both lengths against rotated and foreign captures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTimExec.h"
#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using hpathrxtest::Active;
using hpathrxtest::Bytes;
using hpathrxtest::Capture;
using hpathrxtest::CHPathRxEngine;
using hpathrxtest::LongFrame;
using hpathrxtest::SPath;

// The control command that gives path 0 a J1 capture; container is "vc4" or "vc3", which keep
// separate captures.
std::string Put(const char* container, const std::vector<uint8_t>& capture)
{
    return std::string("path 0 j1 ") + container + " 0" + Bytes(capture);
}

// The expected state of six alarms. The tests fill it by position, so a change of order here
// silently changes the meaning of their rows.
struct SHpAlarms {
    bool lop, ais, tim, uneq, plm, rdi;
};

// Compares the six alarms together, so a case also fails on an alarm that should be quiet. The
// checks do not stop the test; the caller's SCOPED_TRACE tells which step failed.
void ExpectHp(const SHpAlarms& e)
{
    EXPECT_EQ(Active(ppAlarmResultSdhAuLop), e.lop);
    EXPECT_EQ(Active(ppAlarmResultSdhAuAis), e.ais);
    EXPECT_EQ(Active(ppAlarmResultSdhHpTim), e.tim);
    EXPECT_EQ(Active(ppAlarmResultSdhHpUneq), e.uneq);
    EXPECT_EQ(Active(ppAlarmResultSdhHpPlm), e.plm);
    EXPECT_EQ(Active(ppAlarmResultSdhHpRdi), e.rdi);
}

// Sets the path defects together and then withdraws them from the top down, so each step shows
// what the highest one left hides. The steps share one engine and depend on their order, as a row
// clears only its own defect.
TEST(HPathRxAlarms, EachDefectSuppressesTheOnesBelowIt)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    // HP-TIM is off by default and would otherwise stay quiet in the last two steps.
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhHpTim[0]->Write(true, 0); }));
    // The capture holds no trace: a mismatch.
    for (const char* d : {"au-ais", "au-lop", "hp-rdi", "hp-uneq", "hp-plm"})
        ASSERT_EQ(engine.Control(std::string("path 0 defect ") + d + " 1"), "ok");
    // Example: in the fourth step AU-LOP and AU-AIS are gone. HP-UNEQ then hides HP-PLM but
    // neither HP-TIM nor HP-RDI, so the row reads false, false, true, true, false, true.
    const struct {
        const char* name;
        const char* clear;  // the defect cleared before this step
        bool msAis;
        SHpAlarms alarms;
    } steps[] = {
        {"MS-AIS over the path", nullptr, true, {false, false, false, false, false, false}},
        {"AU-LOP over AU-AIS and below", nullptr, false, {true, false, false, false, false, false}},
        {"AU-AIS over HP-TIM, HP-UNEQ, HP-RDI and so HP-PLM",
         "au-lop",
         false,
         {false, true, false, false, false, false}},
        {"HP-UNEQ over HP-PLM", "au-ais", false, {false, false, true, true, false, true}},
        {"HP-PLM", "hp-uneq", false, {false, false, true, false, true, true}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.clear != nullptr) {
            ASSERT_EQ(engine.Control(std::string("path 0 defect ") + s.clear + " 0"), "ok");
        }
        // Bit 3 of this register raises MS-AIS; the 0 poked in the later steps withdraws it.
        ASSERT_EQ(engine.Control("poke " + std::to_string(sohrxtest::kStm1Alarms) + (s.msAis ? " 0x08" : " 0")), "ok");
        engine.Pass();
        EXPECT_EQ(ppAlarmResultSdhMsAis[0]->Read(), s.msAis);
        ExpectHp(s.alarms);
    }
    // Suppressed, not merely off.
    ASSERT_EQ(engine.Control("path 0 defect au-lop 1"), "ok");
    engine.Pass();
    // The au-ais defect was withdrawn in the fourth step, so this flag comes from AU-LOP alone.
    // hp-plm is still set and is hidden beneath it.
    EXPECT_TRUE(ppAlarmResultSdhAuAis[0]->IsSuppressed());
    EXPECT_TRUE(ppAlarmResultSdhHpPlm[0]->IsSuppressed());
}

// Sets defects on the detectors that the path type does not use and expects silence, then changes
// the type on the same engine. Defects carry over from part to part, so the later expectations
// rest on what earlier commands left set.
TEST(HPathRxAlarms, ThePathTypeChoosesTheDetectors)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhHpTim[0]->Write(true, 0); }));
    // A VC-4 trace that matches, a VC-3 one that does not, and every VC-3 defect.
    ASSERT_EQ(engine.Control(Put("vc4", Capture(tracetest::J0Frame("QUOR HP"), 0))), "ok");
    for (const char* d : {"vc3-uneq", "vc3-plm", "vc3-rdi"})
        ASSERT_EQ(engine.Control(std::string("path 0 defect ") + d + " 1"), "ok");
    engine.Pass();
    ExpectHp({false, false, false, false, false, false});

    // An AU-3: the VC-3 detectors count, the VC-4 ones do not.
    ASSERT_TRUE(engine.Receive({STM1, AU3, VC3})) << engine.Generic().Refusal();
    // vc3-uneq has to go, as it would hide HP-PLM; vc3-plm and vc3-rdi stay set from above.
    ASSERT_EQ(engine.Control("path 0 defect vc3-uneq 0"), "ok");
    for (const char* d : {"hp-uneq", "hp-plm", "hp-rdi"})
        ASSERT_EQ(engine.Control(std::string("path 0 defect ") + d + " 1"), "ok");
    engine.Pass();
    // HP-UNEQ stays false although hp-uneq is set, which shows that the VC-4 detector is ignored.
    // HP-TIM is true because the matching trace was given to the VC-4 capture only.
    ExpectHp({false, false, true, false, true, true});

    // The customer edition's AU-3: no HP-TIM and no HP-PLM, the rest as usual.
    ASSERT_TRUE(engine.Write([] { ppParamRxWexa[0]->Write(true, 0); }));
    engine.Pass();
    ExpectHp({false, false, false, false, false, true});
    // The vc3-plm defect is still set, so the quiet alarm must come from being disabled.
    EXPECT_FALSE(ppAlarmResultSdhHpTim[0]->IsEnabled());
    EXPECT_FALSE(ppAlarmResultSdhHpPlm[0]->IsEnabled());
    ASSERT_EQ(engine.Control("path 0 defect vc3-uneq 1"), "ok");
    ASSERT_EQ(engine.Control("path 0 defect au-ais 1"), "ok");
    // AU-AIS hides HP-UNEQ and HP-RDI in this edition too.
    engine.Pass();
    ExpectHp({false, true, false, false, false, false});
}

// The foreign capture is loaded before the switch is set and is not changed afterwards, so the
// switch alone raises the alarm. While it is off, the current result is invalid rather than a
// valid false.
TEST(HPathRxAlarms, HpTimOnlyWithItsSwitch)
{
    CHPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    ASSERT_EQ(engine.Control(Put("vc4", Capture(tracetest::J0Frame("OTHER NODE"), 0))), "ok");
    engine.Pass();
    EXPECT_FALSE(ppAlarmResultSdhHpTim[0]->Read());
    EXPECT_FALSE(ppAlarmResultSdhHpTim[0]->IsEnabled());
    EXPECT_FALSE(ppResultSdhHpTimCur[0]->IsValid(0));
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhHpTim[0]->Write(true, 0); }));
    engine.Pass();
    EXPECT_TRUE(ppAlarmResultSdhHpTim[0]->Read());
    EXPECT_TRUE(ppResultSdhHpTimCur[0]->Read(0));
}

// Builds both patterns from the parameters at their defaults, where the text is "QUOR HP" padded
// with spaces. MakePattern returns the pattern's length in bytes.
TEST(HPathRxTrace, ExpectedPatternsOfBothLengths)
{
    CHPathRxEngine engine;
    // The 16-byte frame: marker and the CRC-7 of x^7 + x^3 + 1, then the 15 characters.
    const std::vector<uint8_t> frame = tracetest::J0Frame("QUOR HP");
    // 0x8C is the marker bit 0x80 with a CRC-7 of 0x0C.
    EXPECT_EQ(frame[0], 0x8C);
    // Sized for the longer form, as both patterns go through this buffer.
    uint8_t pattern[CHPathTimExec::kLongBytes] = {};
    ASSERT_EQ(CHPathTimExec::MakePattern(ppParamRxSdhHpTrace64[0], ppParamRxSdhHpTrace16[0], HP_LEN_16BYTES, pattern),
              16);
    EXPECT_EQ(std::vector<uint8_t>(pattern, pattern + 16), frame);
    ASSERT_EQ(CHPathTimExec::MakePattern(ppParamRxSdhHpTrace64[0], ppParamRxSdhHpTrace16[0], HP_LEN_64BYTES, pattern),
              64);
    EXPECT_EQ(std::vector<uint8_t>(pattern, pattern + 64), LongFrame("QUOR HP"));
}

// For each container and length, a capture of the expected trace shifted by 5 must match, and one
// that differs in a single letter must not. Once the expected text takes that letter, the same
// capture must match.
TEST(HPathRxTrace, ARotatedCaptureMatchesAndAnotherTextMismatches)
{
    const struct {
        const char* name;
        SPath path;
        const char* container;
        int32_t length;
    } paths[] = {
        {"VC-4, 16 bytes", {STM1, AU4, VC4}, "vc4", HP_LEN_16BYTES},
        {"VC-4, 64 bytes", {STM1, AU4, VC4}, "vc4", HP_LEN_64BYTES},
        {"VC-3, 16 bytes", {STM1, AU3, VC3}, "vc3", HP_LEN_16BYTES},
        {"VC-3, 64 bytes", {STM1, AU3, VC3}, "vc3", HP_LEN_64BYTES},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        // A new engine for each path keeps the edited text and the captures of one case out of the
        // next.
        CHPathRxEngine engine;
        ASSERT_TRUE(engine.Receive(p.path)) << engine.Generic().Refusal();
        const int32_t length = p.length;
        ASSERT_TRUE(engine.Write([length] {
            ppParamRxSdhHpTim[0]->Write(true, 0);
            ppParamRxSdhHpTraceLen[0]->Write(length, 0);
        })) << engine.Generic().Refusal();
        const bool longForm = p.length == HP_LEN_64BYTES;
        const std::vector<uint8_t> own = longForm ? LongFrame("QUOR HP") : tracetest::J0Frame("QUOR HP");
        ASSERT_EQ(engine.Control(Put(p.container, Capture(own, 5))), "ok");
        engine.Pass(2);
        EXPECT_FALSE(ppAlarmResultSdhHpTim[0]->Read());
        // The trace as shown: the characters from the frame start on.
        const std::string shown = "QUOR HP";
        // 'Q' is at index 0 for both lengths, so the result has neither the shift of 5 nor, in the
        // 16-byte form, the leading CRC byte.
        for (uint32_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(ppResultSdhHpTrace[0]->Read(k, 0), shown[k]) << k;
        // The 62 characters are followed by CR and LF, which the result keeps.
        if (longForm) {
            EXPECT_EQ(ppResultSdhHpTrace[0]->Read(62, 0), 0x0D);
            EXPECT_EQ(ppResultSdhHpTrace[0]->Read(63, 0), 0x0A);
        }

        const std::vector<uint8_t> other = longForm ? LongFrame("QUOR HQ") : tracetest::J0Frame("QUOR HQ");
        ASSERT_EQ(engine.Control(Put(p.container, Capture(other, 5))), "ok");
        engine.Pass();
        EXPECT_TRUE(ppAlarmResultSdhHpTim[0]->Read());
        // A new expected text that the line carries: the mismatch ends.
        ASSERT_TRUE(engine.Write([longForm] {
            // Index 6 is the 'P' of "QUOR HP" in both arrays, since the 16-byte one holds 15
            // characters without the CRC byte.
            CUint8ArrayParameter* trace = longForm ? ppParamRxSdhHpTrace64[0] : ppParamRxSdhHpTrace16[0];
            trace->Write(6, 'Q', 0);
        })) << engine.Generic().Refusal();
        engine.Pass();
        EXPECT_FALSE(ppAlarmResultSdhHpTim[0]->Read());
    }
}

}  // namespace
