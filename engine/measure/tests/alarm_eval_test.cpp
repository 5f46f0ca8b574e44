// Alarm evaluators on real samples of the USB server stand-in, switched by
// real write transactions and run by the manual tick driver: the enabling
// forms, the verdict of each kind, the windows and what disabling and
// destruction give back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::kRxBase;

// Receive-area offsets of the registers the samples read.
const uint32_t kCount = 0x10;  // 32-bit count
const uint32_t kLevel16 = 0x20;
const uint32_t kLevel8 = 0x24;
const uint32_t kFlag = 0x28;
const uint32_t kFirst = 0x30;   // read back by the first driver
const uint32_t kSecond = 0x31;  // and the second

const int32_t kList25[] = {2, 5, -1};

class AlarmEvalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.IsReady());
        params.Reset(0);
    }

    template <typename P, typename T>
    void set(P& parameter, T value)
    {
        params.StartWrite(0);
        parameter.Write(value, 0);
        ASSERT_TRUE(params.Vote(0));
        params.Execute(0);
    }

    void poke(uint32_t offset, uint32_t value, int width)
    {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        ASSERT_TRUE(rig.Server().Module().SetRead(kRxBase + offset, bytes));
    }

    // One pass with this tick's count; whether the alarm was raised.
    bool tick(uint32_t count)
    {
        poke(kCount, count, 4);
        rig.Pass();
        return alarm.Read();
    }

    static bool registeredOn(const CParameter& p, const CExecutable* exe)
    {
        for (const CExecutable* e : p.getExeList())
            if (e == exe)
                return true;
        return false;
    }

    CManualTick rig;
    CParamManager params{nullptr, nullptr};
    CBoolParameter flag{&params, "ALARM:ON", nullptr, false};
    CBoolParameter qualifier{&params, "ALARM:QUAL", nullptr, false};
    CEnumParameter mode{&params, 8, "ALARM:MODE", nullptr, nullptr, 0};

    CROPort32 countPort{&rig.Rx(), kCount};
    CROPort16 level16Port{&rig.Rx(), kLevel16};
    CROPort8 level8Port{&rig.Rx(), kLevel8};
    CROPort8 flagPort{&rig.Rx(), kFlag};
    CROPort8 firstPort{&rig.Rx(), kFirst};
    CROPort8 secondPort{&rig.Rx(), kSecond};
    CUint8Driver first{&firstPort};
    CUint8Driver second{&secondPort};

    CUint32CountSample count{&rig.Samples(), &countPort};
    CUint16Sample level16{&rig.Samples(), &level16Port};
    CUint8Sample level8{&rig.Samples(), &level8Port};
    CBoolUint8Sample flagSample{&rig.Samples(), &flagPort, 0x01, 0x01};

    CAlarmResult* none[1] = {nullptr};
    CAlarmResult alarm{&rig.Alarms(), none};
};

// ---- Enabling

TEST_F(AlarmEvalTest, BoolFormWithoutParameterIsOnAtOnce)
{
    CBoolAlarmEval eval(&rig.Alarms(), &alarm, &flagSample, nullptr);
    EXPECT_TRUE(eval.IsEnabled());
    EXPECT_TRUE(alarm.IsEnabled());
    poke(kFlag, 1, 1);
    rig.Pass();
    EXPECT_TRUE(alarm.Read());
    poke(kFlag, 2, 1);
    rig.Pass();
    EXPECT_FALSE(alarm.Read());
}

TEST_F(AlarmEvalTest, BoolFormFollowsItsParameter)
{
    CBoolParameter on{&params, "ALARM:DEFAULT:ON", nullptr, true};
    CBoolAlarmEval eval(&rig.Alarms(), &alarm, &flagSample, &on);
    EXPECT_TRUE(registeredOn(on, &eval));
    EXPECT_FALSE(eval.IsEnabled()) << "off until its first Execute, whatever the value";
    EXPECT_FALSE(alarm.IsEnabled());

    params.Reset(0);  // runs every executable
    EXPECT_TRUE(eval.IsEnabled());
    EXPECT_TRUE(alarm.IsEnabled());

    set(on, false);
    EXPECT_FALSE(eval.IsEnabled());
    EXPECT_FALSE(alarm.IsEnabled());
    set(on, true);
    EXPECT_TRUE(eval.IsEnabled());
}

TEST_F(AlarmEvalTest, EnumFormIsOnWhileTheValueIsListed)
{
    CLevelAlarmEval eval(&rig.Alarms(), &alarm, &level16, 130, &mode, kList25);
    EXPECT_TRUE(registeredOn(mode, &eval));
    EXPECT_FALSE(eval.IsEnabled());
    const struct {
        int32_t value;
        bool on;
    } steps[] = {{2, true}, {5, true}, {3, false}, {0, false}, {5, true}, {7, false}};
    for (const auto& s : steps) {
        set(mode, s.value);
        EXPECT_EQ(s.on, eval.IsEnabled()) << "value " << s.value;
        EXPECT_EQ(s.on, alarm.IsEnabled()) << "value " << s.value;
    }
}

TEST_F(AlarmEvalTest, EnumFormWithoutParameterStaysOff)
{
    CBoolAlarmEval eval(&rig.Alarms(), &alarm, &flagSample, static_cast<CEnumParameter*>(nullptr), kList25);
    eval.Execute();
    EXPECT_FALSE(eval.IsEnabled());
    EXPECT_FALSE(alarm.IsEnabled());
}

// Enabling and qualifying parameter of the range kind, in turn.
TEST_F(AlarmEvalTest, RangeKindNeedsEnablingAndQualifier)
{
    CRangeAlarmEval eval(&rig.Alarms(), &alarm, &count, 204820, 204780, 1, &flag, &qualifier);
    EXPECT_TRUE(registeredOn(flag, &eval));
    EXPECT_TRUE(registeredOn(qualifier, &eval));
    const struct {
        bool flag, qualifier, on;
    } steps[] = {{true, false, false}, {true, true, true}, {true, false, false},
                 {false, true, false}, {true, true, true}, {false, true, false}};
    for (const auto& s : steps) {
        params.StartWrite(0);
        flag.Write(s.flag, 0);
        qualifier.Write(s.qualifier, 0);
        ASSERT_TRUE(params.Vote(0));
        params.Execute(0);
        EXPECT_EQ(s.on, eval.IsEnabled()) << s.flag << s.qualifier;
    }

    CAlarmResult other{&rig.Alarms(), none};
    CRangeAlarmEval unqualified(&rig.Alarms(), &other, &count, 20, 10, 1, &flag, nullptr);
    set(flag, true);
    EXPECT_TRUE(unqualified.IsEnabled());

    // Without an enabling parameter it is on for good; the qualifier is not consulted.
    CAlarmResult always{&rig.Alarms(), none};
    CRangeAlarmEval fixed(&rig.Alarms(), &always, &count, 20, 10, 1, nullptr, &qualifier);
    EXPECT_TRUE(fixed.IsEnabled());
    set(qualifier, false);
    EXPECT_TRUE(fixed.IsEnabled());
}

// ---- Verdicts of the window kinds

enum EWindowKind { GT, LT, RANGE };

struct CWindowCase {
    const char* what;
    EWindowKind kind;
    uint32_t a, b, length;  // threshold; or high, low and N
    std::vector<uint32_t> counts;
    std::string alarms;  // per tick: 'A' alarm, '-' none
};

const uint32_t kHalf = 0x80000000u;

const CWindowCase kWindows[] = {
    {"ten counts of 92 add up to 920 > 914", GT, 914, 0, 10, std::vector<uint32_t>(10, 92), "---------A"},
    {"ten counts of 91 add up to 910", GT, 914, 0, 10, std::vector<uint32_t>(10, 91), "----------"},
    {"the sum must exceed the threshold", GT, 914, 0, 10, {914, 0, 1}, "--A"},
    {"the oldest count leaves after ten ticks", GT, 914, 0, 10, {915, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "AAAAAAAAAA-"},
    {"a sum beyond 32 bits still raises it", GT, 914, 0, 10, {kHalf, kHalf, kHalf}, "AAA"},
    {"reports until the counts add up after enabling", LT, 100, 0, 10, {30, 30, 30, 30}, "AAA-"},
    {"the threshold itself is no alarm", LT, 100, 0, 10, {100}, "-"},
    {"counts that stop coming raise it again", LT, 100, 0, 10, {50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "A---------A"},
    {"2.048 MHz reference in range", RANGE, 204820, 204780, 1, {204800, 204780, 204820}, "---"},
    {"one below the low limit", RANGE, 204820, 204780, 1, {204779, 204800}, "A-"},
    {"one above the high limit", RANGE, 204820, 204780, 1, {204821, 204800}, "A-"},
    {"window of three ticks", RANGE, 20, 10, 3, {5, 5, 5, 10, 10}, "A---A"},
};

TEST_F(AlarmEvalTest, WindowKinds)
{
    for (const CWindowCase& c : kWindows) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CAlarmEval> eval;
        switch (c.kind) {
        case GT: eval.reset(new CGTAlarmEval(&rig.Alarms(), &alarm, &count, c.a, nullptr)); break;
        case LT: eval.reset(new CLTAlarmEval(&rig.Alarms(), &alarm, &count, c.a, nullptr)); break;
        case RANGE:
            eval.reset(new CRangeAlarmEval(&rig.Alarms(), &alarm, &count, c.a, c.b, c.length, nullptr, nullptr));
            break;
        }
        ASSERT_EQ(c.alarms.size(), c.counts.size());
        std::string seen;
        for (uint32_t n : c.counts)
            seen += tick(n) ? 'A' : '-';
        EXPECT_EQ(c.alarms, seen);
    }
}

// Every enabling starts from an empty window.
TEST_F(AlarmEvalTest, WindowRestartsAtEveryEnabling)
{
    CGTAlarmEval gt(&rig.Alarms(), &alarm, &count, 914, &flag);
    set(flag, true);
    for (int i = 0; i < 10; ++i)
        tick(92);
    EXPECT_TRUE(alarm.Read());
    set(flag, false);
    set(flag, true);
    EXPECT_FALSE(tick(92));

    CAlarmResult low{&rig.Alarms(), none};
    CLTAlarmEval lt(&rig.Alarms(), &low, &count, 100, &qualifier);
    set(qualifier, true);
    tick(200);
    EXPECT_FALSE(low.Read());
    set(qualifier, false);
    set(qualifier, true);
    tick(50);
    EXPECT_TRUE(low.Read()) << "the earlier 200 is forgotten";
}

// An evaluator executed on again (a reset runs every executable) is still in
// the pass once, so its window moves one place per tick.
TEST_F(AlarmEvalTest, ExecutedOnTwiceCountsOncePerTick)
{
    CGTAlarmEval gt(&rig.Alarms(), &alarm, &count, 914, &flag);
    set(flag, true);
    gt.Execute();
    std::string seen;
    for (int i = 0; i < 10; ++i)
        seen += tick(92) ? 'A' : '-';
    EXPECT_EQ("---------A", seen);

    // One switch-off takes it out entirely.
    set(flag, false);
    EXPECT_FALSE(alarm.IsEnabled());
    alarm.Write(false);
    tick(5000);
    EXPECT_FALSE(alarm.Read());
}

// ---- Verdicts of the flag and level kinds

TEST_F(AlarmEvalTest, LevelKinds)
{
    struct {
        const char* what;
        std::function<CAlarmEval*()> make;
        uint32_t offset;
        int width;
        std::vector<uint32_t> levels;
        std::string alarms;
    } cases[] = {
        {"16-bit level, STM-1e threshold",
         [&] { return new CLevelAlarmEval(&rig.Alarms(), &alarm, &level16, 130, nullptr); },
         kLevel16,
         2,
         {129, 130, 0, 0xFFFF},
         "A-A-"},
        {"8-bit level, STM-0 threshold",
         [&] { return new CLevelAlarmEval(&rig.Alarms(), &alarm, &level8, 153, nullptr); },
         kLevel8,
         1,
         {152, 153, 255, 0},
         "A--A"},
        {"flag sample, bit 0 set",
         [&] { return new CBoolAlarmEval(&rig.Alarms(), &alarm, &flagSample, nullptr); },
         kFlag,
         1,
         {1, 0, 0xFF, 0xFE},
         "A-A-"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CAlarmEval> eval(c.make());
        std::string seen;
        for (uint32_t v : c.levels) {
            poke(c.offset, v, c.width);
            rig.Pass();
            seen += alarm.Read() ? 'A' : '-';
        }
        EXPECT_EQ(c.alarms, seen);
    }
}

TEST_F(AlarmEvalTest, AmplifierQualifiedLevel)
{
    CLevelAlarmAmp2Eval eval(&rig.Alarms(), &alarm, &level16, 130, &first, &second, nullptr);
    const struct {
        uint16_t level;
        uint8_t first, second;
        bool alarm;
    } cases[] = {
        {100, 1, 1, true},  {100, 2, 1, true},  {100, 0, 1, false},   {100, 1, 0, false},
        {100, 1, 2, false}, {130, 1, 1, false}, {129, 0xFF, 1, true},
    };
    for (const auto& c : cases) {
        poke(kLevel16, c.level, 2);
        poke(kFirst, c.first, 1);
        poke(kSecond, c.second, 1);
        rig.Pass();
        EXPECT_EQ(c.alarm, alarm.Read()) << c.level << " " << int(c.first) << " " << int(c.second);
    }
}

// ---- What disabling and destruction give back

TEST_F(AlarmEvalTest, DisablingReleasesSampleAndAlarm)
{
    CLevelAlarmEval eval(&rig.Alarms(), &alarm, &level16, 130, &flag);
    set(flag, true);
    poke(kLevel16, 100, 2);
    rig.Pass();
    EXPECT_EQ(100, level16.Read());
    EXPECT_TRUE(alarm.Read());

    set(flag, false);
    EXPECT_FALSE(alarm.IsEnabled());
    poke(kLevel16, 200, 2);
    rig.Pass();
    EXPECT_EQ(100, level16.Read()) << "the sample is no longer read";
    EXPECT_TRUE(alarm.Read()) << "nor the alarm cleared";
}

TEST_F(AlarmEvalTest, DestructionDisablesAndLeavesTheParameters)
{
    CLevelAlarmAmp2Eval* amp = new CLevelAlarmAmp2Eval(&rig.Alarms(), &alarm, &level16, 130, &first, &second, &flag);
    CRangeAlarmEval* range = new CRangeAlarmEval(&rig.Alarms(), &alarm, &count, 20, 10, 1, &flag, &qualifier);
    CBoolAlarmEval* flagged = new CBoolAlarmEval(&rig.Alarms(), &alarm, &flagSample, &mode, kList25);
    params.StartWrite(0);
    flag.Write(true, 0);
    qualifier.Write(true, 0);
    mode.Write(2, 0);
    ASSERT_TRUE(params.Vote(0));
    params.Execute(0);
    ASSERT_TRUE(amp->IsEnabled() && range->IsEnabled() && flagged->IsEnabled());

    delete amp;
    delete range;
    delete flagged;
    EXPECT_FALSE(alarm.IsEnabled());
    for (const CParameter* p : std::vector<const CParameter*>{&flag, &qualifier, &mode})
        EXPECT_TRUE(p->getExeList().empty()) << p->getName();
    poke(kLevel16, 77, 2);
    poke(kCount, 1234, 4);
    poke(kFlag, 1, 1);
    rig.Pass();  // would run the deleted evaluators
    EXPECT_NE(77, level16.Read()) << "samples let go";
    EXPECT_NE(1234u, count.Read());
    EXPECT_FALSE(flagSample.Read());
    set(flag, false);  // nor may a transaction reach them
}

TEST_F(AlarmEvalTest, NamesForTheDebugTrace)
{
    CBoolAlarmEval b(&rig.Alarms(), &alarm, &flagSample, &flag);
    CGTAlarmEval gt(&rig.Alarms(), &alarm, &count, 1, &flag);
    CLTAlarmEval lt(&rig.Alarms(), &alarm, &count, 1, &flag);
    CLevelAlarmEval level(&rig.Alarms(), &alarm, &level16, 1, &flag);
    CLevelAlarmAmp2Eval amp(&rig.Alarms(), &alarm, &level16, 1, &first, &second, &flag);
    CRangeAlarmEval range(&rig.Alarms(), &alarm, &count, 2, 1, 1, &flag, nullptr);
    const std::pair<const CExecutable*, const char*> names[] = {
        {&b, "CBoolAlarmEval"},      {&gt, "CGTAlarmEval"},         {&lt, "CLTAlarmEval"},
        {&level, "CLevelAlarmEval"}, {&amp, "CLevelAlarmAmp2Eval"}, {&range, "CRangeAlarmEval"},
    };
    for (const auto& n : names)
        EXPECT_STREQ(n.second, n.first->getName());
    EXPECT_EQ(EXEC_PRIORITY_2, b.getPriority());
}

// ---- The continuous copy into the ":CUR" result

// LOS (bit 0 of the flag register) above LOF (bit 1), both always evaluated.
class ContAlarmEvalTest : public AlarmEvalTest {
protected:
    // Pass with the flag register; the copy's result as "value/suppressed",
    // "NaN" while it has no value.
    std::string tickFlags(uint8_t flags)
    {
        poke(kFlag, flags, 1);
        rig.Pass();
        return shown();
    }
    std::string shown() const
    {
        if (!cur.IsValid(0))
            return "NaN";
        return std::string(cur.Read(0) ? "TRUE" : "FALSE") + (cur.ReadSuppressed(0) ? "/S" : "");
    }

    CBoolUint8Sample losSample{&rig.Samples(), &flagPort, 0x01, 0x01};
    CBoolUint8Sample lofSample{&rig.Samples(), &flagPort, 0x02, 0x02};
    CAlarmResult los{&rig.Alarms(), none};
    CAlarmResult* aboveLof[2] = {&los, nullptr};
    CAlarmResult lof{&rig.Alarms(), aboveLof};
    CBoolAlarmEval losEval{&rig.Alarms(), &los, &losSample, nullptr};
    CBoolAlarmEval lofEval{&rig.Alarms(), &lof, &lofSample, nullptr};
    CBoolResult cur{nullptr, "LOF:CUR", true};
};

TEST_F(ContAlarmEvalTest, CopiesStateAndSuppression)
{
    CContAlarmEval copy(&rig.Evaluations(), &lof, &cur, nullptr);
    EXPECT_TRUE(copy.IsEnabled());
    const struct {
        uint8_t flags;
        const char* shown;
    } steps[] = {{0x00, "FALSE"},   {0x02, "TRUE"}, {0x03, "FALSE/S"},
                 {0x01, "FALSE/S"}, {0x02, "TRUE"}, {0x00, "FALSE"}};
    for (const auto& s : steps)
        EXPECT_EQ(s.shown, tickFlags(s.flags)) << "flags " << int(s.flags);
}

TEST_F(ContAlarmEvalTest, AlarmThatIsNotEnabledReadsFalse)
{
    CAlarmResult orphan{&rig.Alarms(), none};
    CContAlarmEval copy(&rig.Evaluations(), &orphan, &cur, nullptr);
    orphan.Write(true);
    rig.Pass();
    EXPECT_TRUE(orphan.Read()) << "no pass clears it";
    EXPECT_EQ("FALSE", shown());
}

TEST_F(ContAlarmEvalTest, SwitchedOffReadsAsNoValue)
{
    cur.Write(true, 0);
    CContAlarmEval copy(&rig.Evaluations(), &lof, &cur, &flag);
    EXPECT_TRUE(registeredOn(flag, &copy));
    EXPECT_FALSE(copy.IsEnabled());

    set(flag, true);
    EXPECT_EQ("NaN", shown()) << "starts from no value";
    EXPECT_EQ("TRUE", tickFlags(0x02));

    set(flag, false);
    EXPECT_EQ("NaN", shown());
    EXPECT_EQ("NaN", tickFlags(0x00)) << "no longer written";
}

TEST_F(ContAlarmEvalTest, AlwaysOnStartsWithoutInvalidating)
{
    cur.Write(true, 0);
    CContAlarmEval copy(&rig.Evaluations(), &lof, &cur, nullptr);
    EXPECT_EQ("TRUE", shown());
}

TEST_F(ContAlarmEvalTest, EnumForm)
{
    CContAlarmEval copy(&rig.Evaluations(), &lof, &cur, &mode, kList25);
    EXPECT_TRUE(registeredOn(mode, &copy));
    const struct {
        int32_t value;
        bool on;
    } steps[] = {{5, true}, {2, true}, {3, false}, {2, true}};
    for (const auto& s : steps) {
        set(mode, s.value);
        EXPECT_EQ(s.on, copy.IsEnabled()) << "value " << s.value;
        EXPECT_EQ(s.on ? "TRUE" : "NaN", tickFlags(0x02)) << "value " << s.value;
    }

    CBoolResult other{nullptr, "LOS:CUR", true};
    CContAlarmEval never(&rig.Evaluations(), &los, &other, static_cast<CEnumParameter*>(nullptr), kList25);
    never.Execute();
    EXPECT_FALSE(never.IsEnabled());
    tickFlags(0x01);
    EXPECT_FALSE(other.IsValid(0));
}

TEST_F(ContAlarmEvalTest, DestructionLeavesParameterAndPass)
{
    CContAlarmEval* copy = new CContAlarmEval(&rig.Evaluations(), &lof, &cur, &flag);
    set(flag, true);
    ASSERT_TRUE(copy->IsEnabled());
    EXPECT_STREQ("CContAlarmEval", copy->getName());
    delete copy;
    EXPECT_TRUE(flag.getExeList().empty());
    cur.Invalidate(0);
    tickFlags(0x02);  // would run the deleted copy
    EXPECT_EQ("NaN", shown());
    set(flag, false);
}

}  // namespace
