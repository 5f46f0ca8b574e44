#pragma once
// The loop boxes' start and stop events of port 0 held by a test: while
// held, each slot has an event that only records that it fired, so that no
// sequence runs; Release puts the engine's events back.

#include "engine/core/StatusEvent.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace wexatest {

// A slot of port 0's events and the test's name for it.
struct SEventSlot {
    CBoolStatusEvent** slots;
    const char* name;
};

class CHeldEvents : public CStatusEventQueue {
public:
    CHeldEvents() = default;
    ~CHeldEvents() override;

    void Hold(const std::vector<SEventSlot>& slots);
    void Release();

    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    // The names of the events fired since the last call, in order.
    std::vector<std::string> Names();

    std::vector<CStatusEvent*> fired;
    // The event held in slot i.
    CStatusEvent* Event(size_t i) const { return m_events[i].get(); }

private:
    std::vector<SEventSlot> m_slots;
    std::vector<CBoolStatusEvent*> m_saved;
    std::vector<std::unique_ptr<CBoolStatusEvent>> m_events;
};

}  // namespace wexatest
