#pragma once
// What the 2 Mbit/s receive and transmit tests share: timeslot masks, the
// 32 timeslot switch writes of a selection, and the structure cases of the
// framing, mask and VF channel that follow each other in both directions.

#include <cstdint>
#include <functional>
#include <vector>

namespace e1test {

constexpr uint32_t Ts(int n)
{
    return 1u << n;
}

// The 32 switch writes of a selection, timeslot 0 first: on where selected.
inline std::vector<int> Selection(uint32_t selected)
{
    std::vector<int> writes;
    for (int ts = 0; ts < 32; ++ts)
        writes.push_back((selected & Ts(ts)) ? 0x80 | ts : ts);
    return writes;
}

// One transaction after a structure, and what it leaves: the refusal's
// message, or the framing, mask and VF channel.
struct SCase {
    const char* name;
    int32_t framing;  // before, on a 2M line of the low rate
    int32_t low;
    std::function<void()> before;  // a second transaction before, or null
    std::function<void()> writes;
    const char* message;  // null: accepted
    int32_t framingAfter;
    uint32_t maskAfter;
    int channelAfter;
};

}  // namespace e1test
