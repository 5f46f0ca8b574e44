// feldan's error and alarm injection over its remote port, on an E1 line:
// a rate of line-code errors programs the second error-rate generator and
// the code-error enable and stops on STOP; a single error ends by itself;
// a counted one-second 2 Mbit/s AIS goes on and off ten ticks apart and
// switches "TX:ALARM" off again. Over the loop cable the receiver shows
// the 34 Mbit/s, DS1 and counted E1 AIS the transmitter injects, and counts
// the pattern bit errors (a single error, a counted burst and a rate), the
// E1 and DS1 line-code errors, the 2 Mbit/s FAS, CRC-4 and E-bit errors,
// the B3 and HP-REI errors of a VC-4 and of an AU-3's VC-3, the STM-1
// section's B1, B2 and MS-REI errors and those of an STM-16 with its FAS
// errors, the LP-BIP and LP-REI errors of a VC-12, the DS3's parity and
// FEBE and the DS1's frame-bit errors, and the OTU-1's BIP-8 and BEI and
// payload bit errors it injects, and shows its AU-AIS and TU-AIS.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using feldantest::Count;
using feldantest::Eventually;
using feldantest::LastWrite;
using feldantest::Result;
using Replies = std::vector<std::string>;

// The 32-bit value the log shows last written from address on, low byte first.
long LastWord(const std::vector<std::string>& log, unsigned address)
{
    long word = 0;
    for (unsigned b = 0; b < 4; ++b) {
        const int v = LastWrite(log, address + b);
        if (v < 0)
            return -1;
        word |= static_cast<long>(v) << (8 * b);
    }
    return word;
}

// Transmit area of instance 0: the second generator's N, D, source and
// control (bit 0 burst start, bit 1 rate mode); the calibration register
// with the code-error enable (bit 1); the E1 transmitter's timeslot switch
// cells.
constexpr unsigned kSpN = 0x0140;
constexpr unsigned kSpD = 0x0144;
constexpr unsigned kSpSource = 0x0148;
constexpr unsigned kSpControl = 0x0149;
constexpr unsigned kCalReg = 0x0060;
constexpr unsigned kE1TxTsCells = 0x0D65;

class FeldanInjection : public feldantest::FeldanSession {
protected:
    void E1() { ASSERT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;"), Replies{"OK"}); }
    // feldan started on a stand-in with its loop cable plugged.
    void StartLooped()
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    }
    // Starts the test and waits until feldan says it runs.
    void StartTest()
    {
        ASSERT_EQ(feldan->Remote(":START;"), Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    }
    // Looped: an optical STM-1 carrying the AU and VC both ways, the B3 and
    // HP-REI counts among the results, and the test started.
    void LoopedHighOrderPath(const std::string& au, const std::string& vc)
    {
        StartLooped();
        const auto path = [&](const std::string& side) {
            return side + ":SDH:AU:TYPE " + au + ";" + side + ":SDH:VC:TYPE " + vc + ";";
        };
        ASSERT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;" + path(":TX") +
                                 ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;" + path(":RX")),
                  Replies{"OK"});
        ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:B3:CNT\";:RX:RESULT:ADD \"SDH:HPREI:CNT\";"), Replies{"OK"});
        StartTest();
    }
    // The B3 and HP-REI counts read these, eventually.
    bool PathCounts(const char* b3, const char* rei)
    {
        return Eventually(
            [&] { return Result(*feldan, "SDH:B3:CNT") == b3 && Result(*feldan, "SDH:HPREI:CNT") == rei; });
    }
    std::string PathCountsRead() { return Result(*feldan, "SDH:B3:CNT") + " " + Result(*feldan, "SDH:HPREI:CNT"); }
    bool InjectionEnds()
    {
        return Eventually([&] { return feldan->Remote(":TX:ERROR?;") == Replies{"FALSE;", "OK"}; });
    }
    // An injection's remote line, and the counts it leaves behind in the
    // order of the session's keys ("101 40 0").
    struct SInjected {
        std::string line;
        std::string counts;
    };
    std::string Counts(const std::vector<std::string>& keys)
    {
        std::string counts;
        for (const std::string& key : keys)
            counts += (counts.empty() ? "" : " ") + Result(*feldan, key);
        return counts;
    }
    // Adds the keys' results and the others the session reads, starts the
    // test, waits for every key to count 0, then runs the injections one
    // after another: the counts each leaves, and its end. The test runs on.
    void CountsFollowTheInjections(const std::vector<std::string>& keys, const std::vector<SInjected>& injections,
                                   const std::vector<std::string>& others = {})
    {
        std::string add;
        for (const std::string& key : keys)
            add += ":RX:RESULT:ADD \"" + key + "\";";
        for (const std::string& key : others)
            add += ":RX:RESULT:ADD \"" + key + "\";";
        ASSERT_EQ(feldan->Remote(add), Replies{"OK"});
        StartTest();
        std::string zeros;
        for (size_t k = 0; k < keys.size(); ++k)
            zeros += k == 0 ? "0" : " 0";
        ASSERT_TRUE(Eventually([&] { return Counts(keys) == zeros; })) << Counts(keys);
        for (const SInjected& injected : injections) {
            SCOPED_TRACE(injected.line);
            ASSERT_EQ(feldan->Remote(injected.line), Replies{"OK"});
            EXPECT_TRUE(Eventually([&] { return Counts(keys) == injected.counts; })) << Counts(keys);
            EXPECT_TRUE(InjectionEnds());
        }
    }
    // Looped: the AIS the transmitter injects on the line that the lines
    // set both ways shows in the receiver's AIS result while it lasts:
    // until stopped, or, counted, for its one second.
    void InjectedAisShows(const std::string& lines, const std::string& type, bool counted = false)
    {
        StartLooped();
        ASSERT_EQ(feldan->Remote(lines), Replies{"OK"});
        ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"" + type + ":CUR\";"), Replies{"OK"});
        ASSERT_EQ(feldan->Remote(":START;"), Replies{"OK"});
        const auto ais = [&](const char* state) {
            return Eventually([&] {
                return feldan->Remote(":RX:RESULT?;") == Replies{type + ":CUR," + state + ";", "OK"};
            });
        };
        EXPECT_TRUE(ais("FALSE"));
        const std::string flow = counted ? ":TX:ALARM:FLOW CNT;:TX:ALARM:LEN 1S;" : "";
        EXPECT_EQ(feldan->Remote(":TX:ALARM:PDH:TYPE " + type + ";" + flow + ":TX:ALARM START;"), Replies{"OK"});
        EXPECT_TRUE(ais("TRUE"));
        if (!counted) {
            EXPECT_EQ(feldan->Remote(":TX:ALARM STOP;"), Replies{"OK"});
        }
        EXPECT_TRUE(ais("FALSE"));
        EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:ALARM?;") == Replies{"FALSE;", "OK"}; }));
        Stop();
    }
    // Looped: "1E-3" started, then a new test: the receiver's count
    // (prefix CNT) passes 2000 with its ratio (prefix RATE) about 1E-3;
    // stopping ends both.
    void RateArrivesAtAboutOneInAThousand(const std::string& prefix)
    {
        ASSERT_EQ(feldan->Remote(":TX:ERROR:FLOW RATE;:TX:ERROR:RATE 1E-3;:TX:ERROR START;"), Replies{"OK"});
        ASSERT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
        ASSERT_EQ(feldan->Remote(":START;"), Replies{"OK"});
        std::string rate;
        EXPECT_TRUE(Eventually([&] {
            rate = Result(*feldan, prefix + ":RATE");
            const double ratio = feldantest::ShownRatio(rate);
            return Count(*feldan, prefix + ":CNT") >= 2000 && ratio > 0.8e-3 && ratio < 1.25e-3;
        })) << rate
            << " " << Result(*feldan, prefix + ":CNT");
        EXPECT_EQ(feldan->Remote(":TX:ERROR?;"), (Replies{"TRUE;", "OK"}));
        EXPECT_EQ(feldan->Remote(":TX:ERROR STOP;:STOP;"), Replies{"OK"});
        EXPECT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    }
};

TEST_F(FeldanInjection, RateOfCodeErrorsAndASingleError)
{
    Start();
    E1();
    uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:ERROR:FLOW RATE;:TX:ERROR:RATE 1E-3;:TX:ERROR START;"), Replies{"OK"});
    std::vector<std::string> log;
    EXPECT_TRUE(Eventually([&] {
        log = feldan->Log(mark);
        return LastWrite(log, kCalReg) >= 0 && (LastWrite(log, kCalReg) & 0x02) != 0;
    }));
    EXPECT_EQ(LastWord(log, kSpN), 0x00200000L);
    EXPECT_EQ(LastWord(log, kSpD), 0x83200000L);
    EXPECT_EQ(LastWrite(log, kSpSource), 0);
    EXPECT_EQ(LastWrite(log, kSpControl) & 0x03, 0x02);
    EXPECT_EQ(feldan->Control("errgen 0 2"), "ok n=0x00200000 d=0x83200000 source=0 length=0 rate=1 starts=0\n");
    EXPECT_EQ(feldan->Remote(":TX:ERROR?;"), (Replies{"TRUE;", "OK"}));

    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:ERROR STOP;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] {
        log = feldan->Log(mark);
        return LastWrite(log, kCalReg) >= 0 && (LastWrite(log, kCalReg) & 0x02) == 0;
    }));
    EXPECT_EQ(LastWrite(log, kSpControl) & 0x03, 0);

    // A single error: the generator's burst ends, and so does "TX:ERROR".
    EXPECT_EQ(feldan->Remote(":TX:ERROR:FLOW SING;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(InjectionEnds());
    EXPECT_EQ(feldan->Control("errgen 0 2"), "ok n=0x00040000 d=0x80040000 source=0 length=1 rate=0 starts=1\n");
}

// "1S" is ten ticks of the module, counted from the tick the alarm went on
// in: with the clock stepped by hand, AIS goes off at the tenth tick and not
// before, however late the machine runs the worker or the writes.
TEST_F(FeldanInjection, CountedOneSecondAisGoesOnAndOff)
{
    Start();
    E1();
    ASSERT_EQ(feldan->Remote(":TX:ALARM:PDH:TYPE 2M:AIS;:TX:ALARM:FLOW CNT;:TX:ALARM:LEN 1S;"), Replies{"OK"});
    ASSERT_EQ(feldan->Control("freeze"), "ok\n");
    // The timeslot executable rewrites its switch cells as AIS goes on and
    // again as it goes off.
    const auto cellsWritten = [&](uint64_t from) { return LastWrite(feldan->Log(from), kE1TxTsCells) >= 0; };
    uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:ALARM START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return cellsWritten(mark); }));
    mark = feldan->LogMark();
    for (int tick = 1; tick < 10; ++tick)
        ASSERT_EQ(feldan->Control("step").rfind("ok ", 0), 0u) << tick;
    EXPECT_FALSE(cellsWritten(mark)) << "off before its tenth tick";
    EXPECT_EQ(feldan->Remote(":TX:ALARM?;"), (Replies{"TRUE;", "OK"}));
    ASSERT_EQ(feldan->Control("step").rfind("ok ", 0), 0u);
    EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:ALARM?;") == Replies{"FALSE;", "OK"}; }));
    EXPECT_TRUE(cellsWritten(mark));
    ASSERT_EQ(feldan->Control("run"), "ok\n");
}

TEST_F(FeldanInjection, OverTheLoopTheReceiverShowsTheInjectedAis)
{
    InjectedAisShows(":TX:LINE PDH;:TX:RATE:HI 34M;:TX:RATE:LO 34M;:RX:LINE PDH;:RX:RATE:HI 34M;:RX:RATE:LO 34M;",
                     "34M:AIS");
}

// DS1 AIS is all ones over the whole frame, framing bit included: an ESF
// receiver loses the frame and shows AIS.
TEST_F(FeldanInjection, OverTheLoopTheReceiverShowsTheInjectedDs1Ais)
{
    InjectedAisShows(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"
                     ":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;",
                     "1M5:AIS");
}

// E1 AIS is all ones in every timeslot, timeslot 0 included: counted, it
// shows at the receiver for its second and goes by itself.
TEST_F(FeldanInjection, OverTheLoopTheReceiverShowsTheInjectedE1AisForItsCountedSecond)
{
    InjectedAisShows(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;", "2M:AIS",
                     true);
}

TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedPatternErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;"
                             ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;"),
              Replies{"OK"});
    ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"BIT:CNT\";:RX:RESULT:ADD \"BIT:RATE\";:RX:RESULT:ADD \"LSS:CUR\";"),
              Replies{"OK"});
    StartTest();
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; })) << Result(*feldan, "LSS:CUR");
    // Nothing injected: the first closed second counts no error.
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "0"; })) << Result(*feldan, "BIT:CNT");

    ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE PATT;:TX:ERROR:PATT:TYPE BIT;:TX:ERROR:FLOW SING;:TX:ERROR START;"),
              Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "1"; })) << Result(*feldan, "BIT:CNT");
    EXPECT_TRUE(InjectionEnds());

    ASSERT_EQ(feldan->Remote(":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "101"; })) << Result(*feldan, "BIT:CNT");
    EXPECT_TRUE(InjectionEnds());

    RateArrivesAtAboutOneInAThousand("BIT");
}

// The line-code errors of the second generator, a single one and then one
// in 1000 code symbols, counted by the E1 receiver's code-error result.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedCodeErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;"),
              Replies{"OK"});
    CountsFollowTheInjections(
        {"CODE:CNT"}, {{":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE 2M:CODE;:TX:ERROR:FLOW SING;:TX:ERROR START;", "1"}},
        {"CODE:RATE"});
    RateArrivesAtAboutOneInAThousand("CODE");
}

// On a DS1 line a counted burst of line-code errors and then one in 1000
// code symbols, counted by the DS1 receiver's code-error result.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedDs1CodeErrors)
{
    StartLooped();
    ASSERT_EQ(
        feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;"),
        Replies{"OK"});
    CountsFollowTheInjections(
        {"CODE:CNT"},
        {{":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE 1M5:CODE;:TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;"
          ":TX:ERROR START;",
          "100"}},
        {"CODE:RATE"});
    RateArrivesAtAboutOneInAThousand("CODE");
}

TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedFasAndCrcErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31C;"
                             ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM31C;"),
              Replies{"OK"});
    CountsFollowTheInjections({"2M:FAS:CNT", "2M:CRC:CNT"},
                              {{":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE 2M:FAS;:TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 20;"
                                ":TX:ERROR START;",
                                "20 0"},
                               {":TX:ERROR:PDH:TYPE 2M:CRC;:TX:ERROR:FLOW SING;:TX:ERROR START;", "20 1"}});
    Stop();
}

// On an E1 with CRC-4 at both ends, a single E-bit error and then a counted
// burst reach the receiver's REI count; the FAS and CRC-4 counts stay 0.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedE1Rei)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31C;"
                             ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM31C;"),
              Replies{"OK"});
    CountsFollowTheInjections(
        {"2M:REI:CNT", "2M:FAS:CNT", "2M:CRC:CNT"},
        {{":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE 2M:REI;:TX:ERROR:FLOW SING;:TX:ERROR START;", "1 0 0"},
         {":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;", "101 0 0"}});
    Stop();
}

// On an STM-1 carrying a VC-4, a single B3 error and then a counted burst
// reach the high-order path receiver's B3 count; HP-REI errors are none.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedB3Errors)
{
    LoopedHighOrderPath("AU4", "VC4");
    const auto b3 = [&](const char* count) {
        return Eventually([&] { return Result(*feldan, "SDH:B3:CNT") == count; });
    };
    ASSERT_TRUE(b3("0")) << Result(*feldan, "SDH:B3:CNT");

    ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B3;:TX:ERROR:FLOW SING;:TX:ERROR START;"),
              Replies{"OK"});
    EXPECT_TRUE(b3("1")) << Result(*feldan, "SDH:B3:CNT");
    EXPECT_TRUE(InjectionEnds());

    ASSERT_EQ(feldan->Remote(":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(b3("101")) << Result(*feldan, "SDH:B3:CNT");
    EXPECT_TRUE(InjectionEnds());

    // HP-REI goes through the same generator and source but not the B3 enable.
    ASSERT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE SDH:HP:REI;:TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 50;:TX:ERROR START;"),
              Replies{"OK"});
    EXPECT_TRUE(InjectionEnds());
    // One more B3 error shows the count moved by that one alone.
    ASSERT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE SDH:B3;:TX:ERROR:FLOW SING;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(b3("102")) << Result(*feldan, "SDH:B3:CNT");
    Stop();
}

// On an STM-1 carrying a VC-4, a single HP-REI error and then a counted
// burst reach the high-order path receiver's HP-REI count; B3 stays 0.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedHpRei)
{
    LoopedHighOrderPath("AU4", "VC4");
    ASSERT_TRUE(PathCounts("0", "0")) << PathCountsRead();

    ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:HP:REI;:TX:ERROR:FLOW SING;:TX:ERROR START;"),
              Replies{"OK"});
    EXPECT_TRUE(PathCounts("0", "1")) << PathCountsRead();
    EXPECT_TRUE(InjectionEnds());

    ASSERT_EQ(feldan->Remote(":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(PathCounts("0", "101")) << PathCountsRead();
    EXPECT_TRUE(InjectionEnds());
    Stop();
}

// On an STM-1 carrying an AU-3's VC-3, the B3 errors and then the HP-REI
// errors the transmitter injects reach the receiver's VC-3 counts, each
// kind its own.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedVc3B3Errors)
{
    LoopedHighOrderPath("AU3", "VC3");
    ASSERT_TRUE(PathCounts("0", "0")) << PathCountsRead();

    ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B3;:TX:ERROR:FLOW SING;:TX:ERROR START;"),
              Replies{"OK"});
    EXPECT_TRUE(PathCounts("1", "0")) << PathCountsRead();
    EXPECT_TRUE(InjectionEnds());

    ASSERT_EQ(feldan->Remote(":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(PathCounts("101", "0")) << PathCountsRead();
    EXPECT_TRUE(InjectionEnds());

    ASSERT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE SDH:HP:REI;:TX:ERROR:COUNT 20;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(PathCounts("101", "20")) << PathCountsRead();
    EXPECT_TRUE(InjectionEnds());
    Stop();
}

// On an STM-1, a single B1 error and then a counted burst reach the section
// receiver's B1 count, then the B2 and the MS-REI errors theirs, each kind
// leaving the others' counts as they were.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedSectionErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"),
              Replies{"OK"});
    CountsFollowTheInjections(
        {"SDH:B1:CNT", "SDH:B2:CNT", "SDH:MSREI:CNT"},
        {{":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B1;:TX:ERROR:FLOW SING;:TX:ERROR START;", "1 0 0"},
         {":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;", "101 0 0"},
         {":TX:ERROR:SDH:TYPE SDH:B2;:TX:ERROR:COUNT 40;:TX:ERROR START;", "101 40 0"},
         {":TX:ERROR:SDH:TYPE SDH:MS:REI;:TX:ERROR:COUNT 20;:TX:ERROR START;", "101 40 20"}});
    Stop();
}

// On an STM-1 whose VC-4 carries TU-12s, a single LP-BIP error and then a
// counted burst reach the low-order path receiver's LP-BIP count, then
// LP-REI errors its LP-REI count, each leaving the other's as it was.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedLowOrderPathErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC12;"
                             ":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"
                             ":RX:SDH:AU:TYPE AU4;:RX:SDH:VC:TYPE VC12;"),
              Replies{"OK"});
    CountsFollowTheInjections(
        {"SDH:LPBIP:CNT", "SDH:LPREI:CNT"},
        {{":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:LP:BIP;:TX:ERROR:FLOW SING;:TX:ERROR START;", "1 0"},
         {":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;", "101 0"},
         {":TX:ERROR:SDH:TYPE SDH:LP:REI;:TX:ERROR:FLOW SING;:TX:ERROR START;", "101 1"},
         {":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 20;:TX:ERROR START;", "101 21"}});
    Stop();
}

// On an STM-16, a single B1 error and then a counted burst reach the STM-16
// section receiver's B1 count, then the B2, the MS-REI and the FAS errors
// theirs, each kind leaving the others' counts as they were; B2 at one in
// 1000 arrives at that ratio.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedStm16SectionErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM16;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":RX:LINE SDH;:RX:SDH:RATE STM16;:RX:PORT:TYPE OPT;"),
              Replies{"OK"});
    CountsFollowTheInjections(
        {"SDH:B1:CNT", "SDH:B2:CNT", "SDH:MSREI:CNT", "SDH:FAS:CNT"},
        {{":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B1;:TX:ERROR:FLOW SING;:TX:ERROR START;", "1 0 0 0"},
         {":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;", "101 0 0 0"},
         {":TX:ERROR:SDH:TYPE SDH:B2;:TX:ERROR:COUNT 40;:TX:ERROR START;", "101 40 0 0"},
         {":TX:ERROR:SDH:TYPE SDH:MS:REI;:TX:ERROR:COUNT 20;:TX:ERROR START;", "101 40 20 0"},
         {":TX:ERROR:SDH:TYPE SDH:FAS;:TX:ERROR:COUNT 30;:TX:ERROR START;", "101 40 20 30"}},
        {"SDH:B2:RATE"});

    // At one in 1000 each errored frame errs its mask's bits in all sixteen
    // STM-1s' B2, which the ratio's bits per frame count.
    ASSERT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE SDH:B2;"), Replies{"OK"});
    RateArrivesAtAboutOneInAThousand("SDH:B2");
}

// The section alarms the transmitter injects into its STM line, and the
// pointer and path alarms into its VC-4, VC-3 or VC-12, show in the
// receiver's current result of that alarm while they last, and go when
// stopped.
TEST_F(FeldanInjection, OverTheLoopTheReceiverShowsTheInjectedSdhAlarms)
{
    const struct {
        const char* rate;
        const char* au;
        const char* vc;
        const char* type;
        const char* key;
    } cases[] = {
        {"STM1", "AU4", "VC4", "SDH:AU:AIS", "SDH:AUAIS:CUR"},
        {"STM1", "AU4", "VC12", "SDH:TU:AIS", "SDH:TUAIS:CUR"},
        {"STM1", "AU4", "VC4", "SDH:MS:AIS", "SDH:MSAIS:CUR"},
        {"STM4", "AU4", "VC4", "SDH:RDI", "SDH:MSRDI:CUR"},
        {"STM1", "AU4", "VC4", "SDH:HP:RDI", "SDH:HPRDI:CUR"},
        {"STM16", "AU4", "VC4", "SDH:HP:UNEQ", "SDH:HPUNEQ:CUR"},
        {"STM1", "AU3", "VC3", "SDH:HP:RDI", "SDH:HPRDI:CUR"},
        {"STM1", "AU4", "VC12", "SDH:LP:RDI", "SDH:LPRDI:CUR"},
        {"STM1", "AU4", "VC12", "SDH:LP:UNEQ", "SDH:LPUNEQ:CUR"},
        {"STM1", "AU4", "VC12", "SDH:LP:RFI", "SDH:LPRFI:CUR"},
    };
    StartLooped();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + c.vc + " " + c.type);
        const auto line = [&](const std::string& side) {
            return side + ":LINE SDH;" + side + ":SDH:RATE " + c.rate + ";" + side + ":PORT:TYPE OPT;" + side +
                   ":SDH:AU:TYPE " + c.au + ";" + side + ":SDH:VC:TYPE " + c.vc + ";";
        };
        ASSERT_EQ(feldan->Remote(line(":TX") + ":TX:LASER TRUE;" + line(":RX")), Replies{"OK"});
        ASSERT_EQ(feldan->Remote(std::string(":RX:RESULT:ADD \"") + c.key + "\";"), Replies{"OK"});
        StartTest();
        const auto shows = [&](const char* state) {
            return Eventually([&] { return Result(*feldan, c.key) == state; });
        };
        EXPECT_TRUE(shows("FALSE")) << Result(*feldan, c.key);
        EXPECT_EQ(feldan->Remote(std::string(":TX:ALARM:MODE SDH;:TX:ALARM:SDH:TYPE ") + c.type +
                                 ";:TX:ALARM:FLOW CONT;:TX:ALARM START;"),
                  Replies{"OK"});
        EXPECT_TRUE(shows("TRUE")) << Result(*feldan, c.key);
        EXPECT_EQ(feldan->Remote(":TX:ALARM STOP;"), Replies{"OK"});
        EXPECT_TRUE(shows("FALSE")) << Result(*feldan, c.key);
        EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:ALARM?;") == Replies{"FALSE;", "OK"}; }));
        Stop();
    }
}

// On a C-bit DS3 at both ends, a single and then a counted P-parity,
// CP-parity and FEBE error reach each's count at the DS3 receiver while the
// others' stay; the F-bit count stays 0.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedDs3FrameErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 45M;:RX:RATE:LO 45M;:RX:PDH:45M:FRAM C-BIT;"
                             ":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;:TX:PDH:45M:FRAM C-BIT;"),
              Replies{"OK"});
    const std::string single = ";:TX:ERROR:FLOW SING;:TX:ERROR START;";
    const std::string counted = ":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 20;:TX:ERROR START;";
    CountsFollowTheInjections({"45M:PAR:CNT", "45M:CPAR:CNT", "45M:REI:CNT", "45M:FAS:CNT"},
                              {{":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE 45M:PAR" + single, "1 0 0 0"},
                               {counted, "21 0 0 0"},
                               {":TX:ERROR:PDH:TYPE 45M:CPAR" + single, "21 1 0 0"},
                               {counted, "21 21 0 0"},
                               {":TX:ERROR:PDH:TYPE 45M:REI" + single, "21 21 1 0"},
                               {counted, "21 21 21 0"}});
    Stop();
}

// On an ESF DS1 at both ends, a single and then a counted frame-bit error
// reach the receiver's FAS count.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedDs1FrameErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"
                             ":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"),
              Replies{"OK"});
    CountsFollowTheInjections(
        {"1M5:FAS:CNT"}, {{":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE 1M5:FAS;:TX:ERROR:FLOW SING;:TX:ERROR START;", "1"},
                          {":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;", "101"}});
    Stop();
}

// On an OTU-1, a single SM BIP-8 error and then a counted burst reach the
// OTN receiver's OTU BIP-8 count, then SM BEI errors its OTU BEI count and
// PM BIP-8 errors its ODU BIP-8 count, each leaving the others' as they were.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedOtuErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":TX:LINE OTN;:TX:OTN:RATE OTU1;:TX:LASER TRUE;:RX:LINE OTN;"), Replies{"OK"});
    CountsFollowTheInjections(
        {"OTU:BIP:CNT", "OTU:BEI:CNT", "ODU:BIP:CNT"},
        {{":TX:ERROR:MODE OTN;:TX:ERROR:OTN:TYPE OTU:BIP;:TX:ERROR:FLOW SING;:TX:ERROR START;", "1 0 0"},
         {":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;", "101 0 0"},
         {":TX:ERROR:OTN:TYPE OTU:BEI;:TX:ERROR:COUNT 40;:TX:ERROR START;", "101 40 0"},
         {":TX:ERROR:OTN:TYPE ODU:BIP;:TX:ERROR:COUNT 20;:TX:ERROR START;", "101 40 20"}});
    Stop();
}

// On an OTU-1 whose payload carries the pattern, a single pattern bit error
// and then a counted burst reach the receiver's bit-error count.
TEST_F(FeldanInjection, OverTheLoopTheReceiverCountsTheInjectedOtuPayloadErrors)
{
    StartLooped();
    ASSERT_EQ(feldan->Remote(":TX:LINE OTN;:TX:OTN:RATE OTU1;:TX:OTN:MAP PRBS;:TX:LASER TRUE;:TX:PRBS:PATT PRBS23;"
                             ":RX:LINE OTN;:RX:OTN:MAP PRBS;:RX:PRBS:PATT PRBS23;"),
              Replies{"OK"});
    ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"BIT:CNT\";:RX:RESULT:ADD \"LSS:CUR\";"), Replies{"OK"});
    StartTest();
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; })) << Result(*feldan, "LSS:CUR");
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "0"; })) << Result(*feldan, "BIT:CNT");

    ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE PATT;:TX:ERROR:PATT:TYPE BIT;:TX:ERROR:FLOW SING;:TX:ERROR START;"),
              Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "1"; })) << Result(*feldan, "BIT:CNT");
    EXPECT_TRUE(InjectionEnds());

    ASSERT_EQ(feldan->Remote(":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "BIT:CNT") == "101"; })) << Result(*feldan, "BIT:CNT");
    EXPECT_TRUE(InjectionEnds());
    Stop();
}

}  // namespace
