// feldan's 2 Mbit/s receiver over its remote port: a PCM31C line set by text
// programs the framer's CRC-4 bit and selects timeslots 1 to 31; FAS and
// CRC-4 errors that the stand-in counts on every tick come back as a running
// test's counts, the timeslot memory's bytes as "2M:DATA", and a second of
// more than 914 CRC-4 errors as the LOF.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

// Receive area of instance 0: the level, the configuration (write plane),
// the timeslot selection, the CRC-4 and FAS counters.
constexpr unsigned kE1Level = 0x4018;
constexpr unsigned kE1RxConfig = 0x4C31;
constexpr unsigned kTimeslots = 0x4C34;
constexpr unsigned kCrc4Err = 0x4C36;
constexpr unsigned kFasErr = 0x4C38;

// The values after a result's key in the collected results' reply, up to
// the next key (a word with a colon).
std::vector<std::string> Values(const std::string& reply, const std::string& key)
{
    std::vector<std::string> values;
    size_t at = reply.find(key + ",");
    if (at == std::string::npos)
        return values;
    at += key.size() + 1;
    while (at < reply.size()) {
        const size_t end = reply.find_first_of(",;", at);
        const std::string word = reply.substr(at, end - at);
        if (word.empty() || word.find(':') != std::string::npos)
            break;
        values.push_back(word);
        if (end == std::string::npos || reply[end] == ';')
            break;
        at = end + 1;
    }
    return values;
}

class FeldanE1Rx : public feldantest::FeldanSession {
protected:
    std::string Results()
    {
        const Replies reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 ? reply[0] : std::string();
    }
    unsigned long Count(const std::string& results, const std::string& key)
    {
        const std::vector<std::string> v = Values(results, key);
        return v.size() == 1 ? std::strtoul(v[0].c_str(), nullptr, 10) : 0;
    }
};

TEST_F(FeldanE1Rx, Pcm31cTimeslotsErrorsDataAndLof)
{
    Start();

    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31C;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PDH:2M:FRAM?;"), (Replies{"PCM31C;", "OK"}));
    // The CRC-4 bit alone; timeslot 0 off, 1 to 31 on.
    std::string cells = "ok 0";
    for (int ts = 1; ts < 32; ++ts)
        cells += " 1";
    EXPECT_TRUE(Eventually([&] { return feldan->Control("written " + std::to_string(kE1RxConfig)) == "ok 0x01\n"; }));
    EXPECT_EQ(feldan->Control("cells " + std::to_string(kTimeslots) + " 32"), cells + "\n");

    // A signal, 2 FAS and 20 CRC-4 errors a tick.
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kE1Level) + " 0xE8 0x03"), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"2M:FAS:CNT\";:RX:RESULT:ADD \"2M:CRC:CNT\";"
                             ":RX:RESULT:ADD \"2M:LOF:CUR\";:RX:RESULT:ADD \"2M:DATA\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kFasErr) + " 2 2"), "ok\n");
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kCrc4Err) + " 2 20"), "ok\n");
    std::string results;
    unsigned long fas = 0, crc = 0;
    EXPECT_TRUE(Eventually([&] {
        results = Results();
        fas = Count(results, "2M:FAS:CNT");
        crc = Count(results, "2M:CRC:CNT");
        return fas >= 40 && crc == 10 * fas;
    })) << results;
    EXPECT_EQ(fas % 2, 0u);
    EXPECT_EQ(Values(results, "2M:LOF:CUR"), std::vector<std::string>{"FALSE"}) << "200 a second";

    // The timeslot bytes.
    std::string load = "pdh 0 e1ts 0";
    std::vector<std::string> bytes;
    for (int ts = 0; ts < 32; ++ts) {
        load += " " + std::to_string(0x40 + ts);
        bytes.push_back(std::to_string(0x40 + ts));
    }
    ASSERT_EQ(feldan->Control(load), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        results = Results();
        return Values(results, "2M:DATA") == bytes;
    })) << results;

    // 100 CRC-4 errors a tick: 1000 a second, more than 914.
    ASSERT_EQ(feldan->Control("script clear"), "ok\n");
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kCrc4Err) + " 2 100"), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        results = Results();
        return Values(results, "2M:LOF:CUR") == std::vector<std::string>{"TRUE"};
    })) << results;

    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
}

}  // namespace
