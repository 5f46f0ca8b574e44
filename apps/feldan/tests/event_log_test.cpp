// feldan's event log over its remote port, on a looped STM-1 with a VC-4:
// the transmitter's AU-AIS, HP-RDI and a counted burst of B3 errors come
// back as event lines that name their alarm or error after the time, apart
// from the test's own unnamed start and stop; a second test's log holds
// only its own events, though nobody read the first test's.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

// Instance 0: the AU pointer receiver's alarm register, read on every tick;
// the transmitter's AU-AIS insertion (bit 1) and the VC-4's G1 (RDI bit 3).
constexpr unsigned kAuAlarms = 0x4507;
constexpr unsigned kTxAuAis = 0x0500;
constexpr unsigned kTxG1 = 0x0703;

// One event line taken apart: "7.000 AU-AIS START;".
struct SEvent {
    double time = -1;
    std::string name;  // empty for the test's own start and stop
    std::string what;  // START, STOP or the count
};

SEvent Parse(const std::string& line)
{
    SEvent e;
    char first[32] = {}, second[32] = {};
    const int n = std::sscanf(line.c_str(), "%lf %31[^ ;] %31[^ ;]", &e.time, first, second);
    if (n == 2)
        e.what = first;
    if (n == 3) {
        e.name = first;
        e.what = second;
    }
    return e;
}

class FeldanEventLog : public feldantest::FeldanSession {
protected:
    void StartLoopedStm1()
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
        ASSERT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                                 ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"
                                 ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                                 ":RX:SDH:VC:TYPE VC4;"),
                  Replies{"OK"});
        ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"SDH:AUAIS:CUR\";"
                                 ":RX:RESULT:ADD \"SDH:HPRDI:CUR\";"),
                  Replies{"OK"});
        // By hand from here; the line settles before any test.
        ASSERT_TRUE(Freeze());
        ASSERT_TRUE(StepUntil(
            [&] {
                return Result(*feldan, "LOS:CUR") == "FALSE" && Result(*feldan, "SDH:AUAIS:CUR") == "FALSE" &&
                       Result(*feldan, "SDH:HPRDI:CUR") == "FALSE";
            },
            kAuAlarms));
    }
    void Steps(int ticks)
    {
        for (int k = 0; k < ticks; ++k)
            ASSERT_TRUE(StepPassed(kAuAlarms));
    }
    // The bits of a transmit register as the module last took them.
    bool Written(unsigned address, unsigned bits, bool set)
    {
        return Eventually([&] {
            char line[24];
            std::snprintf(line, sizeof line, "written 0x%04X", address);
            unsigned value = 0;
            return std::sscanf(feldan->Control(line).c_str(), "ok 0x%x", &value) == 1 &&
                   ((value & bits) == bits) == set;
        });
    }
    // A continuous alarm on for ticks, the insertion seen on and off.
    void Alarm(const std::string& type, unsigned address, unsigned bits, int ticks)
    {
        ASSERT_EQ(
            feldan->Remote(":TX:ALARM:MODE SDH;:TX:ALARM:SDH:TYPE " + type + ";:TX:ALARM:FLOW CONT;:TX:ALARM START;"),
            Replies{"OK"});
        ASSERT_TRUE(Written(address, bits, true)) << type;
        Steps(ticks);
        ASSERT_EQ(feldan->Remote(":TX:ALARM STOP;"), Replies{"OK"});
        ASSERT_TRUE(Written(address, bits, false)) << type;
    }
    // A counted burst of B3 errors, gone out before the next tick.
    void B3Errors(int count)
    {
        const std::string before = feldan->Control("errgen 0 1");
        ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B3;:TX:ERROR:FLOW COUNT;"
                                 ":TX:ERROR:COUNT " +
                                 std::to_string(count) + ";:TX:ERROR START;"),
                  Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Control("errgen 0 1") != before; }));
    }
    void StopTest()
    {
        ASSERT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
        Steps(1);
    }
    std::vector<std::string> Events()
    {
        std::vector<std::string> lines;
        for (;;) {
            const Replies reply = feldan->Remote(":RX:RESULT:EVENT?;");
            if (reply.size() != 2 || reply[0] == ";")
                return lines;
            lines.push_back(reply[0]);
        }
    }
};

TEST_F(FeldanEventLog, LinesNameTheirKindAndANewTestHoldsOnlyItsOwn)
{
    StartLoopedStm1();

    // A first test nobody reads: AU-AIS for a second and 7 B3 errors.
    ASSERT_TRUE(StartStepped());
    Steps(5);
    Alarm("SDH:AU:AIS", kTxAuAis, 0x02, 10);
    B3Errors(7);
    Steps(12);
    StopTest();
    ASSERT_GE(std::stoul(feldan->Remote(":RX:RESULT:EVENT:COUNT?;")[0]), 5u);

    // The second test: AU-AIS for two seconds, then HP-RDI for one, then 20 B3 errors.
    ASSERT_TRUE(StartStepped());
    Steps(5);
    Alarm("SDH:AU:AIS", kTxAuAis, 0x02, 20);
    Steps(5);
    Alarm("SDH:HP:RDI", kTxG1, 0x08, 10);
    Steps(5);
    B3Errors(20);
    Steps(12);
    StopTest();
    ASSERT_EQ(feldan->Control("run"), "ok\n");

    const std::vector<std::string> lines = Events();
    EXPECT_EQ(feldan->Remote(":RX:RESULT:EVENT:COUNT?;"), (Replies{"0;", "OK"}));
    ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
    std::vector<SEvent> e;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.back(), ';') << line;
        e.push_back(Parse(line));
    }
    EXPECT_EQ(lines[0], "0.000 START;");
    const struct {
        const char* name;
        const char* what;
    } expected[] = {{"", "START"},      {"AU-AIS", "START"}, {"AU-AIS", "STOP"}, {"HP-RDI", "START"},
                    {"HP-RDI", "STOP"}, {"B3", "20"},        {"", "STOP"}};
    for (size_t k = 0; k < e.size(); ++k) {
        SCOPED_TRACE(lines[k]);
        EXPECT_EQ(e[k].name, expected[k].name);
        EXPECT_EQ(e[k].what, expected[k].what);
        if (k > 0) {
            EXPECT_GE(e[k].time, e[k - 1].time);
        }
    }
    // Each alarm lasted the ticks it was sent for.
    EXPECT_DOUBLE_EQ(e[2].time - e[1].time, 2.0);
    EXPECT_DOUBLE_EQ(e[4].time - e[3].time, 1.0);
}

}  // namespace
