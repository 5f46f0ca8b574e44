// How the hand-stepped sessions read the stand-in's log after a step: the
// step's own pass follows the tick source's first poll of the new tick; a
// pass still due from before the step shows, since it reads the new tick
// before that poll, or the tick before it.
#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using feldantest::SStepPasses;
using feldantest::StepPasses;
using Reads = std::vector<std::pair<unsigned, unsigned>>;  // (address, value)

constexpr unsigned kCounter = 0x4C36;

// The log of batches numbered from 881: each one's reads, then its end; a
// write without a read at the end.
std::vector<std::string> Log(const std::vector<Reads>& batches)
{
    std::vector<std::string> log = {"connect"};
    char line[64];
    unsigned n = 881;
    for (const Reads& reads : batches) {
        for (const auto& r : reads) {
            std::snprintf(line, sizeof line, "batch %u: read 0x%04X -> 0x%02X", n, r.first, r.second);
            log.push_back(line);
        }
        std::snprintf(line, sizeof line, "batch %u: end of batch", n++);
        log.push_back(line);
    }
    std::snprintf(line, sizeof line, "batch %u: write 0x4C32 <- 0x00", n);
    log.push_back(line);
    return log;
}

// The tick source's poll; a pass's samples with the counter among them, then the tick.
Reads Poll(unsigned tick)
{
    return {{0, tick}};
}
Reads Pass(unsigned tick)
{
    return {{0x4C30, 0}, {kCounter + 1, 0}, {kCounter, 2}, {0x4D08, 0}, {0, tick}};
}

TEST(StepPasses, TheStepsOwnPassFollowsTheFirstPollOfItsTick)
{
    const Reads other = {{0x4C30, 0}, {0, 0x50}};  // a pass that does not read the counter
    const struct {
        const char* what;
        unsigned tick;
        std::vector<Reads> batches;
        bool polled;
        unsigned passes;
        bool counterRead;
        bool stray;
    } cases[] = {
        {"nothing yet", 0x50, {Poll(0x4F)}, false, 0, false, false},
        {"seen, its pass to come", 0x50, {Poll(0x4F), Poll(0x50)}, true, 0, false, false},
        {"its pass", 0x50, {Poll(0x4F), Poll(0x50), Pass(0x50), Poll(0x50)}, true, 1, true, false},
        {"the tick after 255", 0x00, {Poll(0xFF), Poll(0x00), Pass(0x00)}, true, 1, true, false},
        {"a pass that begins a test, its baseline after reads of its own",
         0x50,
         {Poll(0x50), Pass(0x50), {{0x4D0D, 0}, {0x4D0C, 0}}, Poll(0x50), Pass(0x50)},
         true,
         2,
         true,
         false},
        {"a pass without the counter", 0x50, {Poll(0x50), other}, true, 1, false, false},
        {"the counter read by a pre-sample, a poll between",
         0x50,
         {Poll(0x50), {{kCounter, 7}}, Poll(0x50), other},
         true,
         1,
         true,
         false},
        {"the counter read by a sample's own transaction",
         0x50,
         {Poll(0x50), other, {{kCounter + 1, 0}, {kCounter, 0xA0}}},
         true,
         1,
         true,
         false},
        // The pass of the last tick before the freeze, started by a poll just
        // before the step, reads the stepped tick; the tick source then sees
        // that tick and runs a second pass on it.
        {"a pass still due reads the new tick before its poll",
         0x4F,
         {Pass(0x4F), Poll(0x4F), Pass(0x4F)},
         true,
         1,
         true,
         true},
        // The pass of the tick before, its samples read before the step and
        // its baseline after it: the baseline takes the step's counts.
        {"a pass of the tick before, its baseline on the new tick",
         0x4F,
         {Pass(0x4E), Pass(0x4F), Poll(0x4F), Pass(0x4F)},
         true,
         1,
         true,
         true},
        {"two passes after the poll", 0x50, {Poll(0x50), Pass(0x50), Pass(0x50)}, true, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SStepPasses s = StepPasses(Log(c.batches), c.tick, kCounter);
        EXPECT_EQ(s.polled, c.polled);
        EXPECT_EQ(s.passes, c.passes);
        EXPECT_EQ(s.counterRead, c.counterRead);
        EXPECT_EQ(s.stray, c.stray);
    }
}

}  // namespace
