// The shell's chassis tests: the daemons' stand-in started with the panel
// segment and a scenario of boards, port sets and test modes, the chassis
// clients made anew for each test.
#pragma once

#include "platform-ui/shell/tests/support/ShellTest.h"

#include <string>
#include <vector>

namespace shelltest {

class ChassisTest : public ShellTest {
protected:
    // The scenario lines of the test's chassis.
    virtual std::vector<std::string> chassis() const = 0;
    void prepare() override;
    void TearDown() override;
    // Receive steps (and pumps) until done holds or ms passed.
    bool stepUntil(const std::function<bool()>& done, int ms);
    // The test-mode queries 10084 the stand-in received: (board, port set,
    // application, payload size) each.
    struct SQuery {
        int board, portset, app, size;
    };
    std::vector<SQuery> queries();
    static void forgetChassisClients();
};

}  // namespace shelltest
