// The low-order path's alarms from the stand-in's registers: the
// suppression chain from AU-AIS down to LP-PLM, the detectors the structure
// chooses (a VC-11 in a TU-12 takes the TU alarms from the TU-12 and the LP
// alarms from the VC-11), the four TU-3 pointer-loss detectors, LP-TIM only
// with its switch, and the expected traces of both lengths per container.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/tests/support/LPathRxTestSupport.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using hpathrxtest::Active;
using hpathrxtest::Bytes;
using hpathrxtest::Capture;
using hpathrxtest::LongFrame;
using hpathrxtest::SPath;
using lpathrxtest::CLPathRxEngine;

std::string Defect(const std::string& name, bool on)
{
    return "path 0 defect " + name + (on ? " 1" : " 0");
}

struct SLpAlarms {
    bool lom, ais, lop, tim, uneq, plm, rdi, rfi;
};

void ExpectLp(const SLpAlarms& e)
{
    EXPECT_EQ(Active(ppAlarmResultSdhTuLom), e.lom);
    EXPECT_EQ(Active(ppAlarmResultSdhTuAis), e.ais);
    EXPECT_EQ(Active(ppAlarmResultSdhTuLop), e.lop);
    EXPECT_EQ(Active(ppAlarmResultSdhLpTim), e.tim);
    EXPECT_EQ(Active(ppAlarmResultSdhLpUneq), e.uneq);
    EXPECT_EQ(Active(ppAlarmResultSdhLpPlm), e.plm);
    EXPECT_EQ(Active(ppAlarmResultSdhLpRdi), e.rdi);
    EXPECT_EQ(Active(ppAlarmResultSdhLpRfi), e.rfi);
}

TEST(LPathRxAlarms, EachDefectSuppressesTheOnesBelowIt)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhLpTim[0]->Write(true, 0); }));
    // The capture holds no trace: a mismatch.
    for (const char* d : {"au-ais", "tu-lom", "vc12-ais", "vc12-lop", "vc12-uneq", "vc12-plm", "vc12-rdi", "vc12-rfi"})
        ASSERT_EQ(engine.Control(Defect(d, true)), "ok");
    const struct {
        const char* name;
        const char* clear;  // the defect cleared before this step
        SLpAlarms alarms;
    } steps[] = {
        {"AU-AIS over the tributary", nullptr, {false, false, false, false, false, false, false, false}},
        {"TU-LOM over TU-AIS and below", "au-ais", {true, false, false, false, false, false, false, false}},
        {"TU-AIS over TU-LOP and below", "tu-lom", {false, true, false, false, false, false, false, false}},
        {"TU-LOP over LP-TIM, LP-UNEQ, LP-RDI, LP-RFI and so LP-PLM",
         "vc12-ais",
         {false, false, true, false, false, false, false, false}},
        {"LP-UNEQ over LP-PLM", "vc12-lop", {false, false, false, true, true, false, true, true}},
        {"LP-PLM", "vc12-uneq", {false, false, false, true, false, true, true, true}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.clear != nullptr) {
            ASSERT_EQ(engine.Control(Defect(s.clear, false)), "ok");
        }
        engine.Pass();
        ExpectLp(s.alarms);
    }
    // Suppressed, not merely off: LP-PLM through LP-UNEQ, itself suppressed by TU-LOP.
    ASSERT_EQ(engine.Control(Defect("vc12-lop", true)), "ok");
    ASSERT_EQ(engine.Control(Defect("vc12-uneq", true)), "ok");
    engine.Pass();
    EXPECT_TRUE(ppAlarmResultSdhLpUneq[0]->IsSuppressed());
    EXPECT_TRUE(ppAlarmResultSdhLpPlm[0]->IsSuppressed());
    ASSERT_EQ(engine.Control(Defect("vc12-uneq", false)), "ok");
    engine.Pass();
    EXPECT_TRUE(ppAlarmResultSdhLpPlm[0]->IsSuppressed()) << "through LP-UNEQ though it is not on";
    ASSERT_EQ(engine.Control(Defect("au-ais", true)), "ok");
    engine.Pass();
    for (CAlarmResult** alarm :
         {ppAlarmResultSdhTuLom, ppAlarmResultSdhTuAis, ppAlarmResultSdhTuLop, ppAlarmResultSdhLpTim,
          ppAlarmResultSdhLpUneq, ppAlarmResultSdhLpPlm, ppAlarmResultSdhLpRdi, ppAlarmResultSdhLpRfi})
        EXPECT_TRUE(alarm[0]->IsSuppressed());
}

TEST(LPathRxAlarms, TheStructureChoosesTheDetectors)
{
    const char* const all[] = {"tu3-ais",  "tu3-lop",   "vc3-uneq", "vc3-plm",  "vc3-rdi",  "vc12-ais",
                               "vc12-lop", "vc12-uneq", "vc12-plm", "vc12-rdi", "vc12-rfi", "vc11-ais",
                               "vc11-lop", "vc11-uneq", "vc11-plm", "vc11-rdi", "vc11-rfi"};
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // Only the other containers' defects: nothing of the VC-12.
    for (const char* d : all) {
        if (std::string(d).rfind("vc12", 0) != 0) {
            ASSERT_EQ(engine.Control(Defect(d, true)), "ok");
        }
    }
    engine.Pass();
    ExpectLp({false, false, false, false, false, false, false, false});

    // A VC-11 in a TU-12: TU-AIS from the TU-12; the LP alarms from the VC-11.
    for (const char* d : all)
        ASSERT_EQ(engine.Control(Defect(d, false)), "ok");
    ASSERT_TRUE(engine.ReceiveTu12Vc11()) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Controls({Defect("vc12-ais", true), Defect("vc11-ais", true)}));
    engine.Pass();
    ExpectLp({false, true, false, false, false, false, false, false});
    ASSERT_TRUE(engine.Controls({Defect("vc12-ais", false), Defect("vc12-lop", true)}));
    engine.Pass();
    ExpectLp({false, false, true, false, false, false, false, false});
    ASSERT_TRUE(engine.Controls({Defect("vc12-lop", false), Defect("vc11-lop", true), Defect("vc11-ais", false),
                                 Defect("vc12-rdi", true), Defect("vc12-rfi", true), Defect("vc12-plm", true)}));
    engine.Pass();
    // The VC-11's TU bits and the VC-12's LP bits count for nothing.
    ExpectLp({false, false, false, false, false, false, false, false});
    ASSERT_TRUE(engine.Controls({Defect("vc11-rdi", true), Defect("vc11-rfi", true), Defect("vc11-plm", true)}));
    engine.Pass();
    ExpectLp({false, false, false, false, false, true, true, true});
    ASSERT_TRUE(engine.Controls({Defect("vc11-uneq", true), Defect("tu-lom", true)}));
    engine.Pass();
    ExpectLp({true, false, false, false, false, false, false, false});
}

TEST(LPathRxAlarms, ATu3LosesItsPointerOnAnyOfFourDetectorsAndHasNoRfi)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC3})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Controls({Defect("vc12-rfi", true), Defect("vc11-rfi", true), Defect("tu-lom", true)}));
    for (const char* d : {"tu3-lop", "tu3-bad-ndf", "tu3-bad-ss", "tu3-bad-just"}) {
        SCOPED_TRACE(d);
        ASSERT_EQ(engine.Control(Defect(d, true)), "ok");
        engine.Pass();
        ExpectLp({false, false, true, false, false, false, false, false});
        ASSERT_EQ(engine.Control(Defect(d, false)), "ok");
        engine.Pass();
        ExpectLp({false, false, false, false, false, false, false, false});
    }
    EXPECT_FALSE(ppAlarmResultSdhLpRfi[0]->IsEnabled());
    EXPECT_FALSE(ppAlarmResultSdhTuLom[0]->IsEnabled());
    ASSERT_TRUE(engine.Controls({Defect("vc3-rdi", true), Defect("tu3-ais", true)}));
    engine.Pass();
    ExpectLp({false, true, false, false, false, false, false, false});
}

TEST(LPathRxAlarms, LpTimOnlyWithItsSwitch)
{
    CLPathRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    // A foreign trace on the line; the compare sample is not sampled.
    ASSERT_EQ(engine.Control("path 0 j2 vc12 0 \"OTHER NODE\""), "ok");
    engine.Pass(2);
    EXPECT_FALSE(ppSampleSdhLpTimVc12[0]->Read());
    EXPECT_FALSE(ppAlarmResultSdhLpTim[0]->IsEnabled());
    EXPECT_FALSE(ppResultSdhLpTimCur[0]->IsValid(0));
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhLpTim[0]->Write(true, 0); }));
    engine.Pass();
    EXPECT_TRUE(ppSampleSdhLpTimVc12[0]->Read());
    EXPECT_TRUE(ppAlarmResultSdhLpTim[0]->Read());
    EXPECT_TRUE(ppResultSdhLpTimCur[0]->Read(0));
}

TEST(LPathRxTrace, EachContainerComparesWithTheExpectedTraceOfBothLengths)
{
    // The 16-byte frame: marker and the CRC-7 of x^7 + x^3 + 1, then the 15 characters.
    EXPECT_EQ(tracetest::J0Frame("QUOR LP")[0], 0xD8);
    const struct {
        const char* name;
        SPath path;
        const char* put;  // the capture's command
        int32_t length;
    } paths[] = {
        {"VC-12, 16 bytes", {STM1, AU4, VC12}, "path 0 j2 vc12 0", LP_LEN_16BYTES},
        {"VC-12, 64 bytes", {STM1, AU4, VC12}, "path 0 j2 vc12 0", LP_LEN_64BYTES},
        {"VC-11, 16 bytes", {STM1, AU3, TU11_VC11}, "path 0 j2 vc11 0", LP_LEN_16BYTES},
        {"VC-11, 64 bytes", {STM1, AU3, TU11_VC11}, "path 0 j2 vc11 0", LP_LEN_64BYTES},
        {"VC-3, 16 bytes", {STM1, AU4, VC3}, "path 0 j1 vc3 0", LP_LEN_16BYTES},
        {"VC-3, 64 bytes", {STM1, AU4, VC3}, "path 0 j1 vc3 0", LP_LEN_64BYTES},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        CLPathRxEngine engine;
        ASSERT_TRUE(engine.Receive(p.path)) << engine.Generic().Refusal();
        const int32_t length = p.length;
        ASSERT_TRUE(engine.Write([length] {
            ppParamRxSdhLpTim[0]->Write(true, 0);
            ppParamRxSdhLpTraceLen[0]->Write(length, 0);
        })) << engine.Generic().Refusal();
        const bool longForm = p.length == LP_LEN_64BYTES;
        const std::vector<uint8_t> own = longForm ? LongFrame("QUOR LP") : tracetest::J0Frame("QUOR LP");
        ASSERT_EQ(engine.Control(p.put + Bytes(Capture(own, 5))), "ok");
        engine.Pass(2);
        EXPECT_FALSE(ppAlarmResultSdhLpTim[0]->Read());
        // The trace as shown: the characters from the frame start on.
        const std::string shown = "QUOR LP";
        for (uint32_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(ppResultSdhLpTrace[0]->Read(k, 0), shown[k]) << k;
        if (longForm) {
            EXPECT_EQ(ppResultSdhLpTrace[0]->Read(62, 0), 0x0D);
            EXPECT_EQ(ppResultSdhLpTrace[0]->Read(63, 0), 0x0A);
        }

        const std::vector<uint8_t> other = longForm ? LongFrame("QUOR LQ") : tracetest::J0Frame("QUOR LQ");
        ASSERT_EQ(engine.Control(p.put + Bytes(Capture(other, 5))), "ok");
        engine.Pass();
        EXPECT_TRUE(ppAlarmResultSdhLpTim[0]->Read());
        // A new expected text that the line carries: the mismatch ends.
        ASSERT_TRUE(engine.Write([longForm] {
            CUint8ArrayParameter* trace = longForm ? ppParamRxSdhLpTrace64[0] : ppParamRxSdhLpTrace16[0];
            trace->Write(6, 'Q', 0);
        })) << engine.Generic().Refusal();
        engine.Pass();
        EXPECT_FALSE(ppAlarmResultSdhLpTim[0]->Read());
    }
}

}  // namespace
