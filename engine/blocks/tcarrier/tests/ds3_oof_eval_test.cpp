// The DS3 OOF evaluation switched on and off by the remote thread while the
// tick thread evaluates the alarms, as in a running feldan: what the switch
// starts again it starts before the tick can see it (under the thread
// sanitizer a reset after joining the manager shows as a race).
#include <gtest/gtest.h>

#include "engine/blocks/tcarrier/Ds3OofAlarmEval.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::CommitWhilePassing;

// An OOF status bit that stays set.
class COutOfFrame : public CBoolSample {
public:
    explicit COutOfFrame(CSampleManager* manager) : CBoolSample(manager) { m_bValue = true; }
    void Sample() override {}
};

TEST(Ds3OofAlarmEval, SwitchedWhileTheTickEvaluatesEndsOnAndCounting)
{
    CManualTick tick;
    ASSERT_TRUE(tick.IsReady());
    CErrorLogger logger;
    CParamManager params{nullptr, &logger};
    CBoolParameter enable(&params, "45M:OOF:EN", nullptr, false);
    CAlarmResult oof(&tick.Alarms(), nullptr);
    CAlarmResult lof(&tick.Alarms(), nullptr);
    COutOfFrame sample(&tick.Samples());
    CCDs3OofAlarmEval eval(&tick.Alarms(), &oof, &lof, &sample, &enable);

    CommitWhilePassing(&enable, [&] { tick.Alarms().Evaluate(); });

    ASSERT_TRUE(oof.IsEnabled());
    ASSERT_TRUE(lof.IsEnabled());
    // Switched on again, the count starts again: OOF at once, LOF from the
    // 22nd tick on.
    ASSERT_TRUE(Commit(&enable, false));
    ASSERT_TRUE(Commit(&enable, true));
    tick.Alarms().Evaluate();
    EXPECT_TRUE(oof.Read());
    EXPECT_FALSE(lof.Read());
    for (unsigned t = 2; t <= 21; ++t)
        tick.Alarms().Evaluate();
    EXPECT_FALSE(lof.Read());
    tick.Alarms().Evaluate();
    EXPECT_TRUE(lof.Read());
}

}  // namespace
