/*
 * Swaps recording events into slot 0 of each given array, turns what fired into the test's names,
 * and puts the saved events back on Release or destruction.
 */
#include "module-ui/wexa/tests/support/HeldEvents.h"

namespace wexatest {

CHeldEvents::~CHeldEvents()
{
    Release();
}

void CHeldEvents::Hold(const std::vector<SEventSlot>& slots)
{
    // Without this, a second Hold would save the first one's recording events as the engine's.
    Release();
    m_events.clear();
    fired.clear();
    m_slots = slots;
    for (const SEventSlot& s : m_slots) {
        m_saved.push_back(s.slots[0]);
        m_events.push_back(std::make_unique<CBoolStatusEvent>(this, 0, nullptr, true, 0));
        s.slots[0] = m_events.back().get();
    }
}

void CHeldEvents::Release()
{
    for (size_t i = 0; i < m_saved.size(); ++i)
        m_slots[i].slots[0] = m_saved[i];
    // Emptying the list makes a repeated Release do nothing.
    m_saved.clear();
}

std::vector<std::string> CHeldEvents::Names()
{
    std::vector<std::string> names;
    for (CStatusEvent* e : fired)
        for (size_t i = 0; i < m_events.size(); ++i)
            if (e == m_events[i].get())
                names.emplace_back(m_slots[i].name);
    fired.clear();
    return names;
}

}  // namespace wexatest
