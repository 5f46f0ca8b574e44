// feldan's section receiver over its remote port: an STM-1 receive
// configured by text, a J0 trace put into the module's capture, and the
// trace read back with its mismatch alarm against the expected trace.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::Eventually;
using tracetest::J0Frame;

// The control command that puts the frame into a capture of the STM-1 memory.
std::string Capture(uint32_t address, const std::vector<uint8_t>& frame)
{
    std::string line = "soh 0 stm1 " + std::to_string(address);
    for (uint8_t b : frame)
        line += " " + std::to_string(b);
    return line;
}

// The trace result's reply: the 15 characters, then byte 15, never written.
std::string TraceReply(const std::string& text, bool mismatch)
{
    std::string reply = "SDH:RS:TRACE";
    for (char c : text)
        reply += "," + std::to_string(static_cast<int>(c));
    return reply + ",0,SDH:RSTIM:CUR," + (mismatch ? "TRUE;" : "FALSE;");
}

class FeldanSohRx : public feldantest::FeldanSession {};

TEST_F(FeldanSohRx, ReceivedTraceAndItsMismatchAreReadByRemoteLines)
{
    Start();

    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:SDH:RS:TRACE:LEN 16BYTES;:RX:SONET:SECT:TIM TRUE;"),
              (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:SDH:RS:TRACE16 \"QUOR RS\";"), (std::vector<std::string>{"OK"}));
    const std::string nul(8, '\0');
    EXPECT_EQ(feldan->Remote(":RX:SDH:RS:TRACE16?;:RX:SDH:RS:TIM?;"),
              (std::vector<std::string>{"\"QUOR RS" + nul + "\";", "TRUE;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:RS:TRACE\";:RX:RESULT:ADD \"SDH:RSTIM:CUR\";"),
              (std::vector<std::string>{"OK"}));

    // The line carries another trace: shown, and a mismatch.
    const std::string received = "ACME NODE 7    ";
    ASSERT_EQ(feldan->Control(Capture(496, J0Frame(received))), "ok\n");
    ASSERT_EQ(feldan->Control(Capture(448, J0Frame(received))), "ok\n");
    std::vector<std::string> reply;
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 && reply[0] == TraceReply(received, true);
    })) << (reply.empty() ? "" : reply[0]);

    // The expected one, started anywhere in the frame: no mismatch.
    std::vector<uint8_t> expected = J0Frame(std::string("QUOR RS") + nul);
    std::vector<uint8_t> rotated(expected.begin() + 9, expected.end());
    rotated.insert(rotated.end(), expected.begin(), expected.begin() + 9);
    ASSERT_EQ(feldan->Control(Capture(496, rotated)), "ok\n");
    ASSERT_EQ(feldan->Control(Capture(448, rotated)), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 && reply[0] == TraceReply(std::string("QUOR RS") + nul, false);
    })) << (reply.empty() ? "" : reply[0]);

    // The stand-in's j0 command gives the receiver a trace by its text:
    // the expected one clears the mismatch, another sets it.
    ASSERT_EQ(feldan->Control("j0 0 1 \"ACME NODE 7\""), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 && reply[0].find("SDH:RSTIM:CUR,TRUE;") != std::string::npos;
    })) << (reply.empty() ? "" : reply[0]);
    ASSERT_EQ(feldan->Control("j0 0 1 \"QUOR RS\" 16"), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 && reply[0] == TraceReply(std::string("QUOR RS") + nul, false);
    })) << (reply.empty() ? "" : reply[0]);

    // The receiver's other settings by their remote rows; a line's writes
    // apply at its end, so each query follows on a line of its own.
    const struct {
        const char* command;
        const char* query;
        std::vector<std::string> reply;
    } rows[] = {
        {":RX:SDH:AUTO:MODE VT15;", ":RX:SDH:AUTO:MODE?;", {"VT1.5;", "OK"}},
        {":RX:SDH:RS:TRACE:LEN 1BYTE;:RX:SDH:RS:TRACE1 300;", ":RX:SONET:SECT:TRACE1?;", {"44;", "OK"}},
        {":RX:SDH:APS:DEC RING;", ":RX:SDH:APS:DEC?;", {"RING;", "OK"}},
        {":RX:SDH:STM16:CHAN 17;", ":RX:SDH:STM16:CHAN?;", {"1;", "OK"}},
    };
    for (const auto& row : rows) {
        feldan->Remote(row.command);
        EXPECT_EQ(feldan->Remote(row.query), row.reply) << row.command;
    }
    // The STM-1 overhead as captured: K1 at byte 39.
    ASSERT_EQ(feldan->Control("soh 0 stm1 39 0x1B"), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:SDH:STM1:SOH 39?;");
        return reply == std::vector<std::string>{"27;", "OK"};
    })) << reply[0];
    // A path of the language that no block serves fails the line.
    EXPECT_EQ(feldan->Remote(":RX:SDH:STM64:CHAN 1;"), (std::vector<std::string>{"FAIL"}));

    feldan->Remote(":quit;");
    const int status = feldan->WaitExit();
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
