/*
 * Plays the return of delay markers for the pairs a test has set up. MarkerStarted clears a pair's
 * flag and loads its countdown, Tick runs the countdown and raises the flag at its end, and Read
 * serves the count and flag bytes. All of them pass over a pair until Set has made it active.
 */
#include "platform/usb-server/RtdCounters.h"

#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

namespace {

constexpr uint16_t kCounts[2] = {kRtdFirstCount, kRtdSecondCount};
constexpr uint16_t kFlags[2] = {kRtdFirstFlag, kRtdSecondFlag};

bool valid(int set, int pair)
{
    return set >= 0 && set < 2 && pair >= 0 && pair < 2;
}

}  // namespace

void CRtdCounters::MarkerStarted(int set)
{
    if (set < 0 || set > 1)
        return;
    for (CRtdPair& p : pairs_[set]) {
        if (!p.active)
            continue;
        // Lost markers are counted too, and a new burst start replaces a marker still in flight,
        // so the countdown begins again.
        ++p.markers;
        p.complete = false;
        p.left = 0;
        if (!p.returns)
            continue;
        // Tick only acts on a nonzero countdown, so a delay of 0 has to complete here or the flag
        // would never rise.
        if (p.ticks == 0)
            p.complete = true;
        else
            p.left = p.ticks;
    }
}

bool CRtdCounters::Read(uint16_t address, uint8_t* value) const
{
    for (int set = 0; set < 2; ++set)
        for (int pair = 0; pair < 2; ++pair) {
            const CRtdPair& p = pairs_[set][pair];
            if (!p.active)
                continue;
            // The count is served low byte first whether or not the flag is up: for 0x12345678,
            // the address one above the base gives 0x56.
            const uint16_t count = receiveAddress(set, kCounts[pair]);
            if (address >= count && address < count + 4) {
                // A lost marker has no count to show.
                const uint32_t shown = p.returns ? p.count : 0;
                *value = static_cast<uint8_t>(shown >> (8 * (address - count)));
                return true;
            }
            if (address == receiveAddress(set, kFlags[pair])) {
                *value = p.complete ? 1 : 0;
                return true;
            }
        }
    return false;
}

void CRtdCounters::Tick()
{
    for (auto& set : pairs_)
        for (CRtdPair& p : set)
            if (p.left != 0 && --p.left == 0)
                p.complete = true;
}

void CRtdCounters::Set(int set, int pair, bool returns, uint32_t count, uint32_t ticks)
{
    if (!valid(set, pair))
        return;
    CRtdPair& p = pairs_[set][pair];
    // A new count for a marker in flight is the one it returns with; a lost
    // marker loses the one in flight too.
    if (!p.active || !returns) {
        p.left = 0;
        p.complete = false;
    }
    p.active = true;
    p.returns = returns;
    p.count = returns ? count : 0;
    p.ticks = ticks;
}

CRtdPair CRtdCounters::Pair(int set, int pair) const
{
    return valid(set, pair) ? pairs_[set][pair] : CRtdPair{};
}

}  // namespace usbsim
