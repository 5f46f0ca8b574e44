#pragma once
// The loop pages' and boxes' tests on the edition's frame: the manual
// clock, port 0's loop events held while the test runs, the loop state
// result set and the clock moved on.

#include "module-ui/wexa/tests/support/HeldEvents.h"
#include "module-ui/wexa/tests/support/WexaTest.h"

#include <string>
#include <vector>

class CEnumResult;

namespace wexatest {

class LoopFrame : public WexaFrame {
protected:
    explicit LoopFrame(std::vector<SEventSlot> events);

    void SetUp() override;
    void TearDown() override;

    // The state result of port 0; -1: not valid.
    static void SetState(CEnumResult* r, int state);
    static void Ticks(unsigned int n);
    // The names of the events fired since the last call.
    std::vector<std::string> Fired() { return m_held.Names(); }

    CHeldEvents m_held;

private:
    std::vector<SEventSlot> m_slots;
};

}  // namespace wexatest
