// Whether a remote line waits for a tick pass: not where the passes are run
// by hand, but from the moment the tick thread is started, before it has
// reached its source (a line that comes just then must still find its start
// carried out).

#include <gtest/gtest.h>

#include "engine/app/tests/support/AppEngine.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/measure/TickThread.h"

using apptest::CAppEngine;

namespace {

TEST(PassComing, FromTheTickThreadsStartUntilItsStop)
{
    CAppEngine engine(1, 0);
    ASSERT_TRUE(engine.IsReady());
    EXPECT_TRUE(AppTickSilent(0)) << "no tick thread: no pass to wait for";
    ppTimingManager[0]->Start(nullptr);
    EXPECT_FALSE(AppTickSilent(0)) << "a tick thread on its way up is taken for a tick held still";
    ppTimingManager[0]->Stop(true);
    EXPECT_TRUE(AppTickSilent(0));
}

}  // namespace
