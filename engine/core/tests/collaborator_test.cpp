#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Auto.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/tests/support/RecordingExecutable.h"

namespace {

// Two autos A (X -> Y) and B (Y -> X) around one pair of parameters.
class AutoCycle : public ::testing::Test {
protected:
    CParamManager manager{nullptr, nullptr};
    CUint8Parameter x{&manager, "X", nullptr, 0, 255, 0};
    CUint8Parameter y{&manager, "Y", nullptr, 0, 255, 0};
    CFunctionAuto a{&y, {&x}, [this](uint8_t g) { y.WriteCalc(x.ReadNew(g) + 1, g); }};
    CFunctionAuto b{&x, {&y}, [this](uint8_t g) { x.WriteCalc(y.ReadNew(g) + 1, g); }};
};

TEST_F(AutoCycle, DirectlyWrittenInputStopsTheSecondAuto)
{
    manager.StartWrite(0);
    testing::internal::CaptureStdout();
    x.Write(10, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Circular X 0 1\n");
    EXPECT_EQ(x.ReadNew(0), 10);
    EXPECT_EQ(y.ReadNew(0), 11);
    EXPECT_EQ(a.calculations, 1);
    EXPECT_EQ(b.calculations, 0);
    manager.Execute(0);
}

TEST_F(AutoCycle, CalculatedWriteStopsAtTheBusyAuto)
{
    manager.StartWrite(0);
    testing::internal::CaptureStdout();
    x.WriteCalc(10, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Circular Y 1 0\n");
    EXPECT_EQ(y.ReadNew(0), 11);
    EXPECT_EQ(x.ReadNew(0), 12);
    EXPECT_EQ(a.calculations, 1);
    EXPECT_EQ(b.calculations, 1);
    manager.Recover(0);
    EXPECT_EQ(x.ReadNew(0), 0);
    EXPECT_EQ(y.ReadNew(0), 0);
    // The guard is per call chain: a later write runs the autos again.
    manager.StartWrite(0);
    testing::internal::CaptureStdout();
    x.WriteCalc(20, 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(a.calculations, 2);
    manager.Recover(0);
}

TEST(AutoGuard, UnnamedOutputIsPrintedAsUnknown)
{
    CParamManager manager(nullptr, nullptr);
    CUint8Parameter in(&manager, "IN", nullptr, 0, 255, 0);
    CUint8Parameter out(&manager, nullptr, nullptr, 0, 255, 0);
    CFunctionAuto follow(&out, {&in}, [&](uint8_t g) { out.WriteCalc(in.ReadNew(g), g); });
    manager.StartWrite(0);
    out.Write(3, 0);
    testing::internal::CaptureStdout();
    in.Write(4, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Circular Unknown 0 1\n");
    EXPECT_EQ(out.ReadNew(0), 3);
    manager.Recover(0);
}

TEST(Executable, DefaultsAndDirectRunOnlyWhenScheduled)
{
    class CPlain : public CExecutable {
    public:
        bool Execute() override
        {
            ++runs;
            return true;
        }
        int runs = 0;
    } plain;
    EXPECT_STREQ(plain.getName(), "Unknown");
    EXPECT_EQ(plain.getPriority(), EXEC_PRIORITY_2);
    EXPECT_FALSE(plain.getBlockInReconfig());
    plain.setBlockInReconfig();
    EXPECT_TRUE(plain.getBlockInReconfig());
    plain.ExecuteDependencies();
    EXPECT_EQ(plain.runs, 0);
    plain.ScheduleExec();
    plain.ExecuteDependencies();
    plain.ExecuteDependencies();
    EXPECT_EQ(plain.runs, 1);
}

}  // namespace
