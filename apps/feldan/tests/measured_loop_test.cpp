// feldan on the stand-in with its loop cable plugged, measuring what its
// transmitter sends as a user would: the line jitter of each rate, CRC-6
// errors, the timeslot bytes of E1 and DS1, an APS error sensor timing an
// error burst, B1 and B2 errors of the rates the other sessions leave out,
// and the level of each interface in its own units. Every expected number
// comes from the standard or the transmitter's own settings.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;
using feldantest::kOk;

class FeldanMeasuredLoop : public feldantest::FeldanSession {
protected:
    void SetUp() override
    {
        FeldanSession::SetUp();
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    }
    // Both ends set the same way: each setting after ":TX:" and ":RX:".
    void Both(const std::string& settings)
    {
        ASSERT_EQ(feldan->Remote(Side(":TX", settings) + Side(":RX", settings)), kOk)
            << feldan->Remote(":ERROR:LOG?;")[0];
    }
    static std::string Side(const std::string& side, const std::string& settings)
    {
        std::string line;
        for (size_t at = 0; at < settings.size();) {
            const size_t end = std::min(settings.find(';', at), settings.size());
            line += side + ":" + settings.substr(at, end - at) + ";";
            at = end + 1;
        }
        return line;
    }
    void Add(const std::vector<std::string>& keys)
    {
        std::string add;
        for (const std::string& key : keys)
            add += ":RX:RESULT:ADD \"" + key + "\";";
        ASSERT_EQ(feldan->Remote(add), kOk);
    }
    void StartTest()
    {
        ASSERT_EQ(feldan->Remote(":START;"), kOk);
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    }
    // A float result near wanted, eventually; the last text read.
    bool Near(const std::string& key, double wanted, double tolerance, std::string* last)
    {
        return Eventually([&] {
            *last = Result(*feldan, key);
            char* end = nullptr;
            const double v = std::strtod(last->c_str(), &end);
            return end != last->c_str() && std::fabs(v - wanted) <= tolerance;
        });
    }
    // The bytes of an array result, as unsigned numbers.
    std::vector<unsigned> Bytes(const std::string& key, size_t count)
    {
        const Replies reply = feldan->Remote(":RX:RESULT?;");
        std::vector<unsigned> bytes;
        const size_t at = reply.empty() ? std::string::npos : reply[0].find(key + ",");
        if (at == std::string::npos)
            return bytes;
        const char* p = reply[0].c_str() + at + key.size() + 1;
        for (size_t k = 0; k < count; ++k) {
            char* end = nullptr;
            const long v = std::strtol(p, &end, 10);
            if (end == p)
                break;
            bytes.push_back(static_cast<unsigned>(v) & 0xFF);
            p = *end == ',' ? end + 1 : end;
        }
        return bytes;
    }
};

// 1 UI of line jitter sent at each rate reads 1 UI at the receiver's jitter
// measurement, within one step of the generator's amplitude word (its
// words per UI: 80.953 SDH, 352.43 34 Mbit/s, 282.28 DS3, 7965.4 DS1) and
// two counts of the receiver's peak detectors (43008, 22528, 18432, 24832
// a UI).
TEST_F(FeldanMeasuredLoop, OneUiOfJitterSentReadsOneUiAtEachRate)
{
    const struct {
        const char* rate;
        const char* line;
        const char* amplitude;
        double wordsPerUi;
        double countsPerUi;
    } rates[] = {
        {"SDH", "LINE SDH;SDH:RATE STM1;PORT:TYPE OPT", ":TX:SDH:JIT:AMP 1.0;", 80.953, 43008},
        {"34 Mbit/s", "LINE PDH;RATE:HI 34M;RATE:LO 34M", ":TX:PDH:34M:JIT:AMP 1.0;", 352.43, 22528},
        {"DS3", "LINE PDH;RATE:HI 45M;RATE:LO 45M", ":TX:PDH:45M:JIT:AMP 1.0;", 282.28, 18432},
        {"DS1", "LINE PDH;RATE:HI 1M5;RATE:LO 1M5", ":TX:PDH:1M5:JIT:AMP 1.0;", 7965.4, 24832},
    };
    Add({"JIT:MEAS:CUR", "JIT:MEAS:OK"});
    for (const auto& r : rates) {
        SCOPED_TRACE(r.rate);
        Both(r.line);
        ASSERT_EQ(feldan->Remote(":TX:LASER TRUE;:JIT TRUE;"), kOk);
        ASSERT_EQ(feldan->Remote(std::string(r.amplitude) + ":TX:JIT TRUE;"), kOk);
        ASSERT_EQ(feldan->Remote(":RX:JIT START;"), kOk);
        std::string last;
        EXPECT_TRUE(Near("JIT:MEAS:CUR", 1.0, 1.0 / r.wordsPerUi + 2.0 / r.countsPerUi, &last)) << last;
        EXPECT_EQ(Result(*feldan, "JIT:MEAS:OK"), "TRUE");
        // The stop reaches the measurement on the event thread; jitter is switched off after it.
        ASSERT_EQ(feldan->Remote(":RX:JIT STOP;"), kOk);
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":TX:JIT FALSE;:JIT FALSE;") == kOk; }));
    }
}

// On an ESF DS1 at both ends, a single CRC-6 error and then a counted burst
// of 100 reach the receiver's CRC-6 count, each an errored block.
TEST_F(FeldanMeasuredLoop, InjectedCrc6ErrorsAreCounted)
{
    Both("LINE PDH;RATE:HI 1M5;RATE:LO 1M5;PDH:1M5:FRAM ESF");
    Add({"1M5:CRC:CNT", "1M5:FAS:CNT"});
    StartTest();
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "1M5:CRC:CNT") == "0"; })) << Result(*feldan, "1M5:CRC:CNT");
    ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE PDH;:TX:ERROR:PDH:TYPE 1M5:CRC;:TX:ERROR:FLOW SING;:TX:ERROR START;"),
              kOk);
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "1M5:CRC:CNT") == "1"; })) << Result(*feldan, "1M5:CRC:CNT");
    EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:ERROR?;") == Replies{"FALSE;", "OK"}; }));
    ASSERT_EQ(feldan->Remote(":TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT 100;:TX:ERROR START;"), kOk);
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "1M5:CRC:CNT") == "101"; })) << Result(*feldan, "1M5:CRC:CNT");
    EXPECT_EQ(Result(*feldan, "1M5:FAS:CNT"), "0");
    Stop();
}

// The "1 in 8" pattern (01000000, T1.403) sent in some 64 kbit/s timeslots
// reads as the byte 0x40 in each of them (bit 1 of a timeslot, its most
// significant, goes first: G.704, T1.107); the timeslots outside carry the
// idle code: A-law's 0xD5 (G.711: 0x80 with the even bits inverted) on the
// E1, mu-law's 0x7F on the DS1. The E1's timeslots 0 and 16 are its frame
// word and signalling; the DS1 lists its 24 channels from timeslot 1.
TEST_F(FeldanMeasuredLoop, TimeslotBytesSentAreRead)
{
    const unsigned oneIn8 = 0x40, aLawIdle = 0x80 ^ 0x55, muLawIdle = 0x7F;
    Both("LINE PDH;RATE:HI 2M;RATE:LO 64K;PDH:2M:64K:TS 1,2,3,20;PRBS:PATT 1IN8");
    ASSERT_EQ(feldan->Remote(":TX:PDH:2M:64K:IDLE IDLE;"), kOk);
    Add({"2M:DATA"});
    const auto e1 = [&] {
        const std::vector<unsigned> bytes = Bytes("2M:DATA", 32);
        if (bytes.size() != 32)
            return false;
        for (unsigned ts = 1; ts < 32; ++ts) {
            const bool carried = ts <= 3 || ts == 20;
            if (ts != 16 && bytes[ts] != (carried ? oneIn8 : aLawIdle))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(Eventually(e1)) << Result(*feldan, "2M:DATA") << " " << feldan->Remote(":RX:RESULT?;")[0];

    ASSERT_EQ(feldan->Remote(":RX:RESULT:CLEAR;"), kOk);
    Both("LINE PDH;RATE:HI 1M5;RATE:LO 64K;PDH:1M5:FRAM ESF;PDH:1M5:64K:TS 0,5;PRBS:PATT 1IN8");
    ASSERT_EQ(feldan->Remote(":TX:PDH:1M5:IDLE IDLE;"), kOk);
    Add({"1M5:DATA"});
    const auto ds1 = [&] {
        const std::vector<unsigned> bytes = Bytes("1M5:DATA", 24);
        if (bytes.size() != 24)
            return false;
        for (unsigned channel = 1; channel <= 24; ++channel) {
            if (bytes[channel - 1] != (channel == 1 || channel == 6 ? oneIn8 : muLawIdle))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(Eventually(ds1)) << feldan->Remote(":RX:RESULT?;")[0];
}

// The APS measurement with an error sensor, armed on a clean line, times a
// counted burst of errors the transmitter injects: its errors lie one frame
// spacing of 8 apart (the B1 and B2 injectors' burst spacing), at 8000
// frames a second (G.707), so N errors last N ms; each is compared with T1.
// The stand-in's clock is stepped by hand from the injection on.
TEST_F(FeldanMeasuredLoop, AnApsErrorSensorTimesAnInjectedErrorBurst)
{
    constexpr unsigned kCurrent = 0x4100;  // the sensor memory's current address, read each tick
    const struct {
        const char* sensor;
        const char* type;
        unsigned count;
        unsigned t1;
        const char* verdict;
    } cases[] = {
        {"B2", "SDH:B2", 40, 50, "0"},
        {"B1", "SDH:B1", 120, 100, "1"},
    };
    Both("LINE SDH;SDH:RATE STM1;PORT:TYPE OPT;SDH:AU:TYPE AU4;SDH:VC:TYPE VC4");
    ASSERT_EQ(feldan->Remote(":TX:LASER TRUE;"), kOk);
    Add({"APS:RESULT", "APS:TIME"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(feldan->Control("run"), "ok\n");
        ASSERT_EQ(feldan->Remote(std::string(":RX:APS:SENSOR ") + c.sensor + ";:RX:APS:T1 " + std::to_string(c.t1) +
                                 ";:RX:APS:T2 500;:RX:APS START;"),
                  kOk);
        ASSERT_TRUE(Eventually([&] { return Result(*feldan, "APS:RESULT") == "3"; }))
            << Result(*feldan, "APS:RESULT") << " " << feldan->Remote(":ERROR:LOG?;")[0];
        ASSERT_TRUE(Freeze());
        ASSERT_EQ(feldan->Remote(std::string(":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE ") + c.type +
                                 ";:TX:ERROR:FLOW COUNT;:TX:ERROR:COUNT " + std::to_string(c.count) +
                                 ";:TX:ERROR START;"),
                  kOk);
        ASSERT_TRUE(StepUntil([&] { return Result(*feldan, "APS:TIME") != "*"; }, kCurrent))
            << Result(*feldan, "APS:RESULT");
        const unsigned ms = c.count * 8 * 1000 / 8000;
        EXPECT_EQ(Result(*feldan, "APS:TIME"), std::to_string(ms));
        EXPECT_EQ(Result(*feldan, "APS:RESULT"), c.verdict);
        ASSERT_EQ(feldan->Control("run"), "ok\n");
        ASSERT_TRUE(Eventually([&] {
            return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
        })) << feldan->Remote(":STATUS?;")[0];
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":TX:ERROR?;") == Replies{"FALSE;", "OK"}; }));
    }
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

// B1 and B2 errors of an STM-4 and an electrical STM-0 (the STM-1 and
// STM-16 ones, and the OTU-1's BIP-8, have their sessions): nothing without
// an injection, then each counted burst at its own count.
TEST_F(FeldanMeasuredLoop, InjectedB1AndB2ErrorsOfStm4AndStm0AreCounted)
{
    Add({"SDH:B1:CNT", "SDH:B2:CNT"});
    for (const char* line : {"LINE SDH;SDH:RATE STM4;PORT:TYPE OPT", "LINE SDH;SDH:RATE STM0;PORT:TYPE EL"}) {
        SCOPED_TRACE(line);
        Both(line);
        ASSERT_EQ(feldan->Remote(":TX:LASER TRUE;"), kOk);
        StartTest();
        const auto counts = [&] { return Result(*feldan, "SDH:B1:CNT") + " " + Result(*feldan, "SDH:B2:CNT"); };
        ASSERT_TRUE(Eventually([&] { return counts() == "0 0"; })) << counts();
        ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B1;:TX:ERROR:FLOW COUNT;"
                                 ":TX:ERROR:COUNT 25;:TX:ERROR START;"),
                  kOk);
        EXPECT_TRUE(Eventually([&] { return counts() == "25 0"; })) << counts();
        EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:ERROR?;") == Replies{"FALSE;", "OK"}; }));
        ASSERT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE SDH:B2;:TX:ERROR:COUNT 30;:TX:ERROR START;"), kOk);
        EXPECT_TRUE(Eventually([&] { return counts() == "25 30"; })) << counts();
        EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:ERROR?;") == Replies{"FALSE;", "OK"}; }));
        Stop();
    }
}

// Each interface reads its nominal level in its units: volts peak to peak
// (twice the pulse's peak), dB against the interface's reference and dBm
// as r.m.s. power into 75 ohm, 10 log10((V / 2 x 0.707)^2 / 75 x 1000);
// the optical input its power in dBm. Nominal levels: G.703 E1 2.37 V
// (75 ohm) and 3 V (120 ohm), E3 1 V, STM-1 CMI 1 V peak to peak; the
// DSX-1's 3 V (0 dBdsx); the DSX-3's 0.6 V (T1.102: 0.36 V to 0.85 V).
// (The module takes no 140 Mbit/s line of its own.) Within one count of
// the level detector (volts a count of that input).
TEST_F(FeldanMeasuredLoop, EachInterfaceReadsItsNominalLevel)
{
    // The power of a sine of the peak-to-peak level into the input's own impedance.
    const auto dbm = [](double volts, double ohms) {
        return 10 * std::log10(std::pow(volts / 2 * 0.707, 2) / ohms * 1000);
    };
    const struct {
        const char* what;
        const char* line;
        const char* key;  // the level's key, its :DB and :DBM forms where the interface has them
        double volts;
        double reference;  // 0: no dB forms
        double voltsPerCount;
        double ohms;
    } cases[] = {
        {"E1 75 ohm", "LINE PDH;RATE:HI 2M;RATE:LO 2M;PDH:BAL FALSE", "2M:LEV", 2 * 2.37, 2 * 2.37, 0.0056161135, 75},
        {"E1 120 ohm", "LINE PDH;RATE:HI 2M;RATE:LO 2M;PDH:BAL TRUE", "2M:LEV", 2 * 3.0, 2 * 3.0, 0.007633588, 120},
        {"DS1", "LINE PDH;RATE:HI 1M5;RATE:LO 1M5;PDH:BAL TRUE", "1M5:LEV", 2 * 3.0, 2 * 3.0, 0.006976744, 100},
        {"E3", "LINE PDH;RATE:HI 34M;RATE:LO 34M;PDH:BAL FALSE", "34M:LEV", 2 * 1.0, 2 * 1.0, 0.0020202021, 75},
        {"DS3", "LINE PDH;RATE:HI 45M;RATE:LO 45M", "45M:LEV", 2 * 0.6, 2 * 1.0, 0.00196662685, 75},
        {"STM-1 electrical", "LINE SDH;SDH:RATE STM1;PORT:TYPE EL", "SDH:LEV", 1.0, 0, 0.0079365084, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Both(c.line);
        const std::string key = c.key;
        Add({key});
        std::string last;
        EXPECT_TRUE(Near(key, c.volts, c.voltsPerCount, &last)) << last;
        if (c.reference != 0) {
            Add({key + ":DB", key + ":DBM"});
            // One count either way, in dB.
            const double db = 20 * std::log10(1 + c.voltsPerCount / c.volts);
            EXPECT_TRUE(Near(key + ":DB", 20 * std::log10(c.volts / c.reference), db, &last)) << last;
            EXPECT_TRUE(Near(key + ":DBM", dbm(c.volts, c.ohms), db, &last)) << last;
        }
        ASSERT_EQ(feldan->Remote(":RX:RESULT:CLEAR;"), kOk);
    }
    // The optical input: the SFP's -10 dBm while the laser is on.
    Both("LINE SDH;SDH:RATE STM1;PORT:TYPE OPT");
    ASSERT_EQ(feldan->Remote(":TX:LASER TRUE;"), kOk);
    Add({"SDH:LEV"});
    std::string last;
    EXPECT_TRUE(Near("SDH:LEV", -10.0, 0.01, &last)) << last;
}

}  // namespace
