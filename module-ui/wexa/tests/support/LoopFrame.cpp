/*
 * Brackets each loop test: set-up goes from the base frame to the manual clock to the held events,
 * and tear-down closes the popups and then undoes this in reverse.
 */
#include "module-ui/wexa/tests/support/LoopFrame.h"

#include "engine/measure/Result.h"
#include "kit/testing.h"

#include <utility>

namespace wexatest {

LoopFrame::LoopFrame(std::vector<SEventSlot> events) : m_slots(std::move(events)) {}

void LoopFrame::SetUp()
{
    WexaFrame::SetUp();
    kit_test_set_manual_clock(TRUE);
    m_held.Hold(m_slots);
}

void LoopFrame::TearDown()
{
    ClosePopups();
    kit_test_pump();
    m_held.Release();
    kit_test_set_manual_clock(FALSE);
    WexaFrame::TearDown();
}

void LoopFrame::SetState(CEnumResult* r, int state)
{
    // Any negative state, not just -1, leaves the result not valid.
    if (state < 0) {
        r->Invalidate(0);
        return;
    }
    r->Write(state, 0);
    r->Validate(0);
}

void LoopFrame::Ticks(unsigned int n)
{
    kit_test_advance_ticks(n);
    kit_test_pump();
}

}  // namespace wexatest
