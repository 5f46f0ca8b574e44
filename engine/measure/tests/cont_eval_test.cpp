// Continuous error, value and debug evaluations on real samples of the USB
// server stand-in, switched by real write transactions and run by the manual
// tick driver: update periods and their realignment, inhibited passes, the
// enabling forms and what they keep registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ContDebugEval.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/ContValueEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::kRxBase;

// Receive-area offsets of the registers the samples read.
const uint32_t kContCount = 0x10;    // 32-bit count of the tick
const uint32_t kContInhibit = 0x18;  // bit 0: the inhibiting alarm
const uint32_t kValue16 = 0x20;
const uint32_t kValue8 = 0x24;
const uint32_t kContFlag = 0x28;

const int32_t kContList25[] = {2, 5, -1};

// Counts the passes that sampled it.
class CCountedUint16Sample : public CUint16Sample {
public:
    using CUint16Sample::CUint16Sample;
    void Sample() override
    {
        ++m_nSampled;
        CUint16Sample::Sample();
    }
    uint32_t m_nSampled = 0;
};

class ContEvalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.IsReady());
        params.Reset(0);
    }

    void poke(uint32_t offset, uint32_t value, int width)
    {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        ASSERT_TRUE(rig.Server().Module().SetRead(kRxBase + offset, bytes));
    }

    // One pass with this tick's count and alarm state.
    void tick(uint32_t count, bool inhibit)
    {
        poke(kContCount, count, 4);
        poke(kContInhibit, inhibit ? 1 : 0, 1);
        rig.Pass();
    }

    // "t"/"f" for a valid flag, upper case when suppressed, "-" when invalid.
    static char state(const CBoolResult& r)
    {
        if (!r.IsValid(0))
            return '-';
        const char c = r.Read(0) ? 't' : 'f';
        return r.ReadSuppressed(0) ? static_cast<char>(c - 'a' + 'A') : c;
    }

    CManualTick rig;
    CParamManager params{nullptr, nullptr};
    CBoolParameter enable{&params, "EVAL:ON", nullptr, false};
    CEnumParameter mode{&params, 8, "EVAL:MODE", nullptr, nullptr, 0};

    CROPort32 countPort{&rig.Rx(), kContCount};
    CROPort8 inhibitPort{&rig.Rx(), kContInhibit};
    CROPort16 value16Port{&rig.Rx(), kValue16};
    CROPort8 value8Port{&rig.Rx(), kValue8};
    CROPort8 flagPort{&rig.Rx(), kContFlag};

    CUint32CountSample count{&rig.Samples(), &countPort};
    CBoolUint8Sample inhibitSample{&rig.Samples(), &inhibitPort, 0x01, 0x01};
    CCountedUint16Sample value16{&rig.Samples(), &value16Port};
    CUint8Sample value8{&rig.Samples(), &value8Port};
    CBoolUint8Sample flagSample{&rig.Samples(), &flagPort, 0x01, 0x01};

    // The inhibiting alarm, raised by its register in the alarm pass of the
    // same tick.
    CAlarmResult* none[1] = {nullptr};
    CAlarmResult alarm{&rig.Alarms(), none};
    CBoolAlarmEval alarmEval{&rig.Alarms(), &alarm, &inhibitSample, nullptr};
    CAlarmResult* inhibitList[2] = {&alarm, nullptr};

    CBoolResult current{nullptr, "BIT:CUR", false};
};

// ---- Error evaluation: periods

struct SPeriodCase {
    const char* name;
    std::vector<uint32_t> counts;  // per pass; missing ones are 0
    std::string inhibited;         // per pass, 'I' inhibited
    std::string rapid;             // per pass, 'R' rapid-update mode
    std::string expected;          // the flag after each pass (see state())
};

TEST_F(ContEvalTest, ErrorFlagPeriodsTable)
{
    const SPeriodCase cases[] = {
        {"one error: true at the end of its period, false after the next",
         {0, 0, 1},
         "",
         "",
         "fffffffff"
         "t"
         "ttttttttt"
         "f"},
        {"rapid update follows the last 3 passes",
         {0, 7, 0, 0, 0, 0, 0, 1},
         "",
         "RRRRRRRRRRRR",
         "fft"
         "ttf"
         "fft"
         "ttf"},
        // Rapid from pass 5: pass 2's error is still in the sum when the
        // first 3-pass period ends at pass 6. Normal again from pass 12:
        // pass 13's error shows at 20, the next multiple of 10.
        {"realigned to the pass count after each change of mode",
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "",
         "....RRRRRRR.........",
         "fffff"
         "t"
         "ttf"
         "ff"
         "ffffffff"
         "t"},
        {"back to normal within a rapid period ends at the next multiple of 10",
         {0, 0, 0, 0, 0, 0, 0, 0, 5},
         "",
         "RRRRRRR",
         "fffffffff"
         "t"},
        // Errors on inhibited passes are not added; the flag is suppressed
        // on each of them and only then.
        {"fully inhibited period ends false",
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
         "IIIIIIIIII.",
         "",
         "FFFFFFFFFF"
         "f"},
        {"errors of the non-inhibited passes still count",
         {9, 9, 9, 9, 9, 0, 1, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
         "IIIII.....IIIIIIIIII",
         "",
         "FFFFF"
         "ffff"
         "t"
         "TTTTTTTTT"
         "F"},
        {"sum of one period saturates instead of wrapping to no error",
         {0x80000000u, 0x80000000u},
         "",
         "",
         "fffffffff"
         "t"},
    };
    for (const SPeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        CBoolResult flag{nullptr, "CODE:CUR", false};
        CContErrorEval eval(&rig.Evaluations(), inhibitList, &count, &flag, nullptr);
        EXPECT_EQ(state(flag), 'f') << "valid at once";
        std::string got;
        for (size_t pass = 0; pass < c.expected.size(); ++pass) {
            rig.Evaluations().setRapidUpdate(pass < c.rapid.size() && c.rapid[pass] == 'R');
            tick(pass < c.counts.size() ? c.counts[pass] : 0, pass < c.inhibited.size() && c.inhibited[pass] == 'I');
            got += state(flag);
        }
        EXPECT_EQ(got, c.expected);
    }
    rig.Evaluations().setRapidUpdate(false);
}

TEST_F(ContEvalTest, ErrorEvalReenablingStartsAFreshPeriod)
{
    CContErrorEval eval(&rig.Evaluations(), inhibitList, &count, &current, &enable);
    EXPECT_EQ(state(current), '-');
    tick(3, false);
    EXPECT_EQ(state(current), '-') << "off until its parameter is executed true";

    ASSERT_TRUE(Commit(&enable, true));
    EXPECT_EQ(state(current), 'f') << "false and valid at once";
    for (int i = 0; i < 5; ++i)
        tick(2, false);  // errors in the sum, period not over

    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_EQ(state(current), '-');
    tick(1, false);
    EXPECT_EQ(state(current), '-');

    // The sum and the pass count start again: no error at pass 10 after
    // this Enable, and pass 5 (pass 10 of the old alignment) ends nothing.
    ASSERT_TRUE(Commit(&enable, true));
    std::string got;
    for (int i = 0; i < 10; ++i) {
        tick(0, false);
        got += state(current);
    }
    EXPECT_EQ(got, "ffffffffff");
    for (int i = 0; i < 10; ++i)
        tick(i == 9 ? 1 : 0, false);
    EXPECT_EQ(state(current), 't');
}

// ---- Enumeration enabling

TEST_F(ContEvalTest, EnumFormsAreOnWhileTheValueIsListed)
{
    CUint8Result value{nullptr, "VALUE", false};
    CContErrorEval error(&rig.Evaluations(), inhibitList, &count, &current, &mode, kContList25);
    CContUint8ValueEval copy(&rig.Evaluations(), inhibitList, &value8, &value, &mode, kContList25);
    const struct {
        int32_t value;
        bool on;
    } steps[] = {{2, true}, {5, true}, {3, false}, {0, false}, {5, true}, {7, false}, {2, true}, {1, false}};
    poke(kValue8, 0x5A, 1);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        ASSERT_TRUE(Commit(&mode, s.value));
        EXPECT_EQ(error.IsEnabled(), s.on);
        EXPECT_EQ(copy.IsEnabled(), s.on);
        EXPECT_EQ(state(current), s.on ? 'f' : '-');
        tick(0, false);
        EXPECT_EQ(value.IsValid(0), s.on);
        if (s.on) {
            EXPECT_EQ(value.Read(0), 0x5A);
        }
    }

    // Without its parameter an enumeration form has nothing to follow.
    CBoolResult other{nullptr, "OTHER:CUR", false};
    CContErrorEval orphan(&rig.Evaluations(), inhibitList, &count, &other, static_cast<CEnumParameter*>(nullptr),
                          kContList25);
    orphan.Execute();
    EXPECT_FALSE(orphan.IsEnabled());
    tick(0, false);
    EXPECT_FALSE(other.IsValid(0));
}

// ---- Value evaluations

TEST_F(ContEvalTest, ValueCopiesAreInvalidAndSuppressedWhileInhibited)
{
    CUint8Result r8{nullptr, "PTR:8", false};
    CUint16Result r16{nullptr, "PTR:16", false};
    CUint16Result r16of8{nullptr, "PTR:16OF8", false};
    CEnumResult rEnum{nullptr, "LABEL", nullptr, false};
    CContUint8ValueEval e8(&rig.Evaluations(), inhibitList, &value8, &r8, nullptr);
    CContUint16ValueEval e16(&rig.Evaluations(), inhibitList, &value16, &r16, nullptr);
    CContUint16ValueEval e16of8(&rig.Evaluations(), inhibitList, &value8, &r16of8, nullptr);
    CContEnumValueEval eEnum(&rig.Evaluations(), inhibitList, &value8, &rEnum, nullptr);
    std::vector<CResult*> all = {&r8, &r16, &r16of8, &rEnum};
    for (CResult* r : all)
        EXPECT_FALSE(r->IsValid(0)) << r->getName() << ": invalid until the first pass";

    // The byte after the 8-bit register is set, so a copy that read 16 bits
    // there would show it.
    poke(kValue8, 0xFFAB, 2);
    poke(kValue16, 0xBEEF, 2);
    tick(0, false);
    EXPECT_EQ(r8.Read(0), 0xAB);
    EXPECT_EQ(r16.Read(0), 0xBEEF);
    EXPECT_EQ(r16of8.Read(0), 0x00AB) << "zero-extended";
    EXPECT_EQ(rEnum.Read(0), 0xAB);
    for (CResult* r : all) {
        EXPECT_TRUE(r->IsValid(0)) << r->getName();
        EXPECT_FALSE(r->ReadSuppressed(0)) << r->getName();
    }

    poke(kValue8, 0x03, 1);
    poke(kValue16, 0x1234, 2);
    for (int i = 0; i < 2; ++i) {
        tick(0, true);
        for (CResult* r : all) {
            EXPECT_FALSE(r->IsValid(0)) << r->getName();
            EXPECT_TRUE(r->ReadSuppressed(0)) << r->getName();
        }
    }

    tick(0, false);
    EXPECT_EQ(r8.Read(0), 0x03);
    EXPECT_EQ(r16.Read(0), 0x1234);
    EXPECT_EQ(r16of8.Read(0), 0x0003);
    EXPECT_EQ(rEnum.Read(0), 3);
    for (CResult* r : all) {
        EXPECT_TRUE(r->IsValid(0)) << r->getName();
        EXPECT_FALSE(r->ReadSuppressed(0)) << r->getName();
    }
}

TEST_F(ContEvalTest, ValueStaysInvalidAfterEnablingUntilAPassIsNotInhibited)
{
    CUint16Result r16{nullptr, "PTR:16", false};
    CContUint16ValueEval eval(&rig.Evaluations(), inhibitList, &value16, &r16, &enable);
    poke(kValue16, 0x0102, 2);
    ASSERT_TRUE(Commit(&enable, true));
    tick(0, false);
    EXPECT_TRUE(r16.IsValid(0));

    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_FALSE(r16.IsValid(0)) << "switching off invalidates";
    tick(0, true);
    ASSERT_TRUE(Commit(&enable, true));
    EXPECT_FALSE(r16.IsValid(0)) << "switching on invalidates";
    tick(0, true);
    EXPECT_FALSE(r16.IsValid(0));
    tick(0, false);
    EXPECT_TRUE(r16.IsValid(0));
    EXPECT_EQ(r16.Read(0), 0x0102);
}

TEST_F(ContEvalTest, SixteenBitSampleIsRegisteredExactlyWhileEnabled)
{
    CUint16Result r16{nullptr, "PTR:16", false};
    CContUint16ValueEval eval(&rig.Evaluations(), inhibitList, &value16, &r16, &enable);
    // Repeated values change nothing; every change switches.
    const bool steps[] = {true, true, false, false, true, false, true, true, false};
    for (bool on : steps) {
        ASSERT_TRUE(Commit(&enable, on));
        const uint32_t before = value16.m_nSampled;
        rig.Passes(2);
        EXPECT_EQ(value16.m_nSampled - before, on ? 2u : 0u) << "enable " << on;
    }

    // Destroying an enabled evaluation gives the sample back as well.
    {
        CUint16Result other{nullptr, "PTR:OTHER", false};
        CContUint16ValueEval always(&rig.Evaluations(), inhibitList, &value16, &other, nullptr);
        rig.Pass();
    }
    const uint32_t before = value16.m_nSampled;
    rig.Passes(2);
    EXPECT_EQ(value16.m_nSampled, before);
}

// ---- Debug evaluation

TEST_F(ContEvalTest, DebugPrintsTheSampleOncePerPassWhileEnabled)
{
    CContDebugEval eval(&rig.Evaluations(), &flagSample, &enable);
    testing::internal::CaptureStdout();
    poke(kContFlag, 1, 1);
    rig.Pass();
    ASSERT_TRUE(Commit(&enable, true));
    rig.Pass();
    poke(kContFlag, 0, 1);
    rig.Pass();
    poke(kContFlag, 3, 1);
    rig.Pass();
    ASSERT_TRUE(Commit(&enable, false));
    rig.Pass();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1\n0\n1\n");
}

}  // namespace
