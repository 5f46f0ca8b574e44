// feldan's APS switch-time measurement over its remote port, with the
// stand-in's sensor memory: an STM-1 line sensed for MS-AIS arms after a
// clean gate of 200 ms; 30 ms of defect then time a switch of 30 ms that
// passes against T1 = 50, and the single measurement stops by itself. The
// debug burst puts MS-AIS on the transmitter for 100 ms less 5. Over the
// loop cable the switch timed is the interruption the transmitter made, in
// the whole ticks the line showed it.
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
using feldantest::kOk;

// The times (ms) of the writes to an address from a log position on that set
// the bit, or clear it.
std::vector<double> Edges(feldantest::CFeldan& feldan, uint64_t from, unsigned address, unsigned bit, bool on)
{
    std::vector<double> times;
    for (const feldantest::SWrite& w : feldantest::TimedWrites(feldan, from))
        if (w.address == address && ((w.value & bit) != 0) == on)
            times.push_back(w.ms);
    return times;
}

// The time (ms) the stand-in logged the entry seq at; -1 for none.
double EntryTime(feldantest::CFeldan& feldan, uint64_t seq)
{
    const std::string all = feldan.Control("log times " + std::to_string(seq));
    unsigned long long at = 0;
    double ms = 0;
    if (std::sscanf(all.c_str(), "%llu +%lf", &at, &ms) != 2 || at != seq)
        return -1;
    return ms;
}

class FeldanAps : public feldantest::FeldanSession {
protected:
    // The write-plane byte at address, as the stand-in holds it; -1 for none.
    long Written(unsigned address)
    {
        char line[32];
        std::snprintf(line, sizeof line, "written 0x%04X", address);
        const std::string reply = feldan->Control(line);
        return reply.rfind("ok 0x", 0) == 0 ? std::strtol(reply.c_str() + 3, nullptr, 16) : -1;
    }
};

TEST_F(FeldanAps, AThirtyMillisecondSwitchPassesAndTheTestStopsByItself)
{
    Start();
    // The module's sensor memory runs from here on.
    const std::string memory = feldan->Control("apsmem 0");
    ASSERT_EQ(memory.rfind("ok ", 0), 0u) << memory;
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              kOk);
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"APS:RESULT\";:RX:RESULT:ADD \"APS:TIME\";"), kOk);
    EXPECT_EQ(feldan->Remote(":RX:APS:SENSOR MS:AIS;:RX:APS:T1 50;:RX:APS:T2 200;:RX:APS START;"), kOk);
    EXPECT_EQ(feldan->Remote(":RX:APS:SENSOR?;"), (Replies{"MS-AIS;", "OK"}));
    // Bit 5 of the status word (in hexadecimal): the APS measurement runs.
    ASSERT_TRUE(Eventually([&] {
        return feldan->Remote(":STATUS?;") == Replies{"20;", "OK"};
    })) << feldan->Remote(":STATUS?;")[0]
        << " " << feldan->Remote(":ERROR:LOG?;")[0];
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "APS:RESULT") == "3"; })) << Result(*feldan, "APS:RESULT");
    EXPECT_EQ(Result(*feldan, "APS:TIME"), "*");

    ASSERT_EQ(feldan->Control("apsmem 0 defect 0 30"), "ok\n");
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(Result(*feldan, "APS:TIME"), "30");
    EXPECT_EQ(Result(*feldan, "APS:RESULT"), "0");
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

TEST_F(FeldanAps, TheDebugBurstShowsMsAisForTheLengthLessFive)
{
    Start();
    const uint64_t mark = feldan->LogMark();
    // An entry logged before the command was given.
    const double before = EntryTime(*feldan, mark - 1);
    ASSERT_GE(before, 0.0);
    EXPECT_EQ(feldan->Remote(":DEBUG:APS MS:AIS,100;"), kOk);
    // The STM-1 framer's MS-AIS insertion: transmit 0x204, bit 3.
    ASSERT_TRUE(Eventually([&] { return !Edges(*feldan, mark, 0x204, 0x08, false).empty(); }));
    const std::vector<double> on = Edges(*feldan, mark, 0x204, 0x08, true);
    const std::vector<double> off = Edges(*feldan, mark, 0x204, 0x08, false);
    ASSERT_EQ(on.size(), 1u);
    ASSERT_EQ(off.size(), 1u);
    // The off edge was sent 95 ms after the command at the least; about
    // that after the on edge, as far as a loaded machine lets it be.
    EXPECT_GE(on[0], before);
    EXPECT_GE(off[0] - before, 95.0);
    EXPECT_LT(off[0] - on[0], 5000.0);
    std::printf("MS-AIS on for %.1f ms\n", off[0] - on[0]);
}

// Looped: the transmitter interrupts the line for a number of ticks by
// remote command, with the stand-in's clock stepped by hand, and the armed
// measurement times that interruption to the millisecond the sensor memory
// records it in: 100 entries a tick. The MS-AIS, the AU-AIS and the TU-AIS
// of a VC-12 it injects, and its laser switched off, each by the sensor
// that watches it.
TEST_F(FeldanAps, OverTheLoopTheSwitchTimedIsTheInterruptionTheTransmitterMade)
{
    // The current-address register the APS sample reads each tick.
    constexpr unsigned kCurrent = 0x4100;
    const struct {
        const char* what;
        const char* sensor;
        const char* vc;
        const char* interrupt;
        const char* restore;
        unsigned address;  // the transmit byte the interruption sets bits of
        unsigned bits;
        unsigned ticks;       // stepped while the line is interrupted
        const char* verdict;  // against T1 = 200
    } cases[] = {
        {"MS-AIS injected", "MS:AIS", "VC4",
         ":TX:ALARM:MODE SDH;:TX:ALARM:SDH:TYPE SDH:MS:AIS;:TX:ALARM:FLOW CONT;:TX:ALARM START;", ":TX:ALARM STOP;",
         0x0204, 0x08, 3, "1"},
        {"the laser off", "LOS", "VC4", ":TX:LASER FALSE;", ":TX:LASER TRUE;", 0x0002, 0x0A, 1, "0"},
        {"AU-AIS injected", "AU:AIS", "VC4",
         ":TX:ALARM:MODE SDH;:TX:ALARM:SDH:TYPE SDH:AU:AIS;:TX:ALARM:FLOW CONT;:TX:ALARM START;", ":TX:ALARM STOP;",
         0x0500, 0x02, 1, "0"},
        {"TU-AIS of a VC-12 held", "TU:AIS", "VC12",
         ":TX:ALARM:MODE SDH;:TX:ALARM:SDH:TYPE SDH:TU:AIS;:TX:ALARM:FLOW CONT;:TX:ALARM START;", ":TX:ALARM STOP;",
         0x0A09, 0x04, 3, "1"},
    };
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"APS:RESULT\";:RX:RESULT:ADD \"APS:TIME\";"), kOk);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = [&](const std::string& side) {
            return side + ":SDH:AU:TYPE AU4;" + side + ":SDH:VC:TYPE " + c.vc + ";";
        };
        EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;" + path(":TX")),
                  kOk);
        EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;" + path(":RX")), kOk);
        ASSERT_EQ(feldan->Control("run"), "ok\n");
        EXPECT_EQ(feldan->Remote(std::string(":RX:APS:SENSOR ") + c.sensor + ";:RX:APS:T1 200;:RX:APS:T2 1000;"), kOk);
        EXPECT_EQ(feldan->Remote(":RX:APS START;"), kOk);
        ASSERT_TRUE(Eventually([&] { return Result(*feldan, "APS:RESULT") == "3"; }))
            << Result(*feldan, "APS:RESULT") << " " << feldan->Remote(":ERROR:LOG?;")[0];

        ASSERT_TRUE(Freeze());
        EXPECT_EQ(feldan->Remote(c.interrupt), kOk);
        ASSERT_TRUE(Eventually([&] { return (Written(c.address) & c.bits) != 0; })) << Written(c.address);
        for (unsigned tick = 0; tick < c.ticks; ++tick)
            ASSERT_TRUE(StepPassed(kCurrent)) << "tick " << tick;
        EXPECT_EQ(feldan->Remote(c.restore), kOk);
        ASSERT_TRUE(Eventually([&] { return (Written(c.address) & c.bits) == 0; })) << Written(c.address);
        EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:ALARM?;") == Replies{"FALSE;", "OK"}; }));
        // The gate of T2 after the first defective entry.
        ASSERT_TRUE(StepUntil([&] { return Result(*feldan, "APS:TIME") != "*"; }, kCurrent))
            << Result(*feldan, "APS:RESULT");
        EXPECT_EQ(Result(*feldan, "APS:TIME"), std::to_string(100 * c.ticks));
        EXPECT_EQ(Result(*feldan, "APS:RESULT"), c.verdict);
        ASSERT_EQ(feldan->Control("run"), "ok\n");
        ASSERT_TRUE(Eventually([&] {
            return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
        })) << feldan->Remote(":STATUS?;")[0];
    }
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

}  // namespace
