// A running kit with the manual clock, for one test.
#pragma once

#include "platform/kit/tests/support/TestExt.h"

#include <gtest/gtest.h>

namespace kittest {

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetExt();
        ASSERT_EQ(0, InitGUI(0, nullptr));
        kit_test_set_manual_clock(TRUE);
        kit_test_pump();
    }
    void TearDown() override
    {
        kit_test_trace_stop();
        TerminateGUI(0);
        kit_test_set_manual_clock(FALSE);
    }
};

}  // namespace kittest
