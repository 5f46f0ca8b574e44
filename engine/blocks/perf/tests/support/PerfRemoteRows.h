#pragma once
// The rows of the performance blocks' remote tables, as CRcmdEngineTest's
// checks read them, and the fixture of the SDH ones: a VC-4 in an AU-4 of
// an STM-1 received.

#include <gtest/gtest.h>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace perftest {

struct SQuery {
    const char* query;
    const char* reply;
};
struct SCommand {
    const char* command;
    const char* query;
    const char* reply;
};

class CPerfSdhRemoteTest : public CRcmdEngineTest<CPerfEngine> {
protected:
    void SetUp() override
    {
        using namespace blocktest::values;
        ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    }
};

}  // namespace perftest
