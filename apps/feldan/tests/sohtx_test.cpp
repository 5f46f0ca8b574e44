// feldan's section transmitter over its remote port: the laser switched on
// and off with the optics sequence and its gaps in the stand-in's timed log,
// an STM-1 J0 trace set by text and seen with its CRC-7 in the module's trace
// memory, and the same trace put into the receive capture and read back
// with no mismatch.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::Eventually;
using feldantest::SWrite;
using feldantest::TimedWrites;

// The STM-1 overhead memory's element writes (16-bit address at 0x201, data at 0x203), in order.
std::vector<std::pair<uint32_t, uint8_t>> MemoryWrites(const std::vector<SWrite>& writes)
{
    std::vector<std::pair<uint32_t, uint8_t>> memory;
    uint32_t address = 0;
    for (const SWrite& w : writes) {
        if (w.address == 0x201)
            address = (address & 0xFF00u) | w.value;
        else if (w.address == 0x202)
            address = (address & 0x00FFu) | static_cast<uint32_t>(w.value) << 8;
        else if (w.address == 0x203)
            memory.emplace_back(address, w.value);
    }
    return memory;
}

std::string SohCapture(uint32_t address, const std::vector<uint8_t>& frame)
{
    std::string line = "soh 0 stm1 " + std::to_string(address);
    for (uint8_t b : frame)
        line += " " + std::to_string(b);
    return line;
}

using Replies = std::vector<std::string>;

class FeldanSohTx : public feldantest::FeldanSession {};

TEST_F(FeldanSohTx, LaserSequenceAndTheJ0TraceByRemoteLines)
{
    Start();

    // The optical STM-1 transmitter: the module powered, then the laser on and off.
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"), Replies{"OK"});
    uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:LASER TRUE;"), Replies{"OK"});
    std::vector<SWrite> writes;
    auto lastOptics = [&] {
        writes = TimedWrites(*feldan, mark);
        for (auto w = writes.rbegin(); w != writes.rend(); ++w)
            if (w->address == 0x002)
                return static_cast<int>(w->value);
        return -1;
    };
    EXPECT_TRUE(Eventually([&] { return lastOptics() == 0x00; }));  // powered, transmitter enabled
    EXPECT_EQ(feldan->Remote(":TX:SONET:LASER?;"), (Replies{"TRUE;", "OK"}));
    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:SDH:LASER FALSE;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return lastOptics() == 0x08; }));  // the SFP transmitter disabled

    // The electrical port: transmit power off, 100 ms, receive power off,
    // transmit disable cleared, then the 1 ms resynchronisation pulse. The
    // stand-in stamps a write when it takes it, a little after it was sent: on
    // a loaded machine writes sent apart can arrive together, so the sequence
    // is tried again (from the optical port with the laser on) until its gaps
    // arrive whole; a sequence sent without its waits never shows them.
    double powerGap = 0, pulseGap = 0;
    for (int attempt = 0; attempt < 3 && (powerGap < 90.0 || pulseGap < 0.5); ++attempt) {
        SCOPED_TRACE(attempt);
        if (attempt > 0) {
            EXPECT_EQ(feldan->Remote(":TX:PORT:TYPE OPT;"), Replies{"OK"});
            EXPECT_EQ(feldan->Remote(":TX:LASER TRUE;"), Replies{"OK"});
        }
        mark = feldan->LogMark();
        EXPECT_EQ(feldan->Remote(":TX:PORT:TYPE EL;"), Replies{"OK"});
        std::vector<SWrite> off;
        EXPECT_TRUE(Eventually([&] {
            off.clear();
            for (const SWrite& w : TimedWrites(*feldan, mark))
                if (w.address == 0x002 || w.address == 0x060)
                    off.push_back(w);
            return off.size() >= 5 && off.back().address == 0x060 && (off.back().value & 0x04) == 0;
        }));
        ASSERT_GE(off.size(), 5u);
        const size_t k = off.size() - 5;
        EXPECT_EQ(off[k].address, 0x002);
        EXPECT_EQ(off[k].value & 0x02, 0x02);
        EXPECT_EQ(off[k + 1].value & 0x01, 0x01);
        EXPECT_EQ(off[k + 2].value & 0x08, 0x00);
        EXPECT_EQ(off[k + 3].value & 0x04, 0x04);
        powerGap = off[k + 1].ms - off[k].ms;
        pulseGap = off[k + 4].ms - off[k + 3].ms;
    }
    EXPECT_GE(powerGap, 90.0);
    EXPECT_GE(pulseGap, 0.5);

    // A 16-byte J0 trace: four frames of 0x80 | CRC-7 and the text at 448 to 511.
    const std::string text = "ACME NODE 7 TX1";
    const std::vector<uint8_t> frame = tracetest::J0Frame(text);
    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:SDH:RS:TRACE:LEN 16BYTES;:TX:SDH:RS:TRACE16 \"" + text + "\";"), Replies{"OK"});
    std::vector<std::pair<uint32_t, uint8_t>> trace;
    EXPECT_TRUE(Eventually([&] {
        trace = MemoryWrites(TimedWrites(*feldan, mark));
        return trace.size() >= 64;
    }));
    ASSERT_GE(trace.size(), 64u);
    std::vector<uint8_t> sent(64);
    for (size_t i = trace.size() - 64; i < trace.size(); ++i) {
        ASSERT_EQ(trace[i].first, 448 + (i - (trace.size() - 64)));
        sent[trace[i].first - 448] = trace[i].second;
    }
    for (int copy = 0; copy < 4; ++copy)
        EXPECT_EQ(std::vector<uint8_t>(sent.begin() + 16 * copy, sent.begin() + 16 * copy + 16), frame) << copy;

    // The same trace arriving at the receiver that expects it: no mismatch.
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:SDH:RS:TRACE:LEN 16BYTES;:RX:SDH:RS:TIM TRUE;:RX:SDH:RS:TRACE16 \"" + text + "\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:RSTIM:CUR\";"), Replies{"OK"});
    const std::vector<uint8_t> received(sent.begin(), sent.begin() + 16);
    ASSERT_EQ(feldan->Control(SohCapture(496, received)), "ok\n");
    ASSERT_EQ(feldan->Control(SohCapture(448, received)), "ok\n");
    Replies reply;
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 && reply[0] == "SDH:RSTIM:CUR,FALSE;";
    })) << (reply.empty() ? "" : reply[0]);
    // A trace of another node is a mismatch, so the check above saw the trace.
    const std::vector<uint8_t> other = tracetest::J0Frame("OTHER NODE 9");
    ASSERT_EQ(feldan->Control(SohCapture(496, other)), "ok\n");
    ASSERT_EQ(feldan->Control(SohCapture(448, other)), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 && reply[0] == "SDH:RSTIM:CUR,TRUE;";
    })) << (reply.empty() ? "" : reply[0]);

    feldan->Remote(":quit;");
    const int status = feldan->WaitExit();
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
