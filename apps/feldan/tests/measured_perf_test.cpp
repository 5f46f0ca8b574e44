// feldan's G.826 out-of-service evaluation over the loop cable: an E1
// framed PCM31C (31 timeslots: 1,984,000 pattern bits a second, so blocks of
// 1000 bits are 1984 a second) carries PRBS15 with pattern errors injected at 1E-4, then for
// twelve seconds at 1E-3, then none. With the stand-in's clock stepped by
// hand, every second's bit errors are read back and turned into errored
// blocks by the block size, and the G.826 counts, ratios and verdict are
// checked second by second against the standard's annex, worked out here
// over the seconds so far. And a test without an available second.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

constexpr double kBitRate = 31 * 64000;  // the pattern of an E1 framed PCM31C
constexpr double kBlockBits = 1000;
constexpr unsigned kPerfBitErr = 0x4D08;  // instance 0: the main analyser's bit errors

const char* const kKeys[] = {"G826:NR:ES",  "G826:NR:SES",  "G826:NR:BE",   "G826:NR:BBE", "G826:NR:UAS",
                             "G826:NR:ESR", "G826:NR:SESR", "G826:NR:BBER", "G826:NR:EFS", "G826:PASS",
                             "BIT:CNT",     "BIT:BLK:CNT",  "LSS:CUR",      "2M:LOF:CUR"};

// The receiver's result line as key and value.
std::map<std::string, std::string> Results(feldantest::CFeldan& feldan)
{
    std::map<std::string, std::string> out;
    const Replies reply = feldan.Remote(":RX:RESULT?;");
    if (reply.size() != 2 || reply[0].empty() || reply[0].back() != ';')
        return out;
    const std::string line = reply[0].substr(0, reply[0].size() - 1);
    std::vector<std::string> fields;
    for (size_t from = 0;;) {
        const size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
        out[fields[i]] = fields[i + 1];
    return out;
}

uint64_t Number(const std::map<std::string, std::string>& r, const std::string& key)
{
    const auto it = r.find(key);
    return it == r.end() ? 0 : std::strtoull(it->second.c_str(), nullptr, 10);
}

// G.826 Annex A over the seconds so far, each given by its errored blocks:
// a second is severely errored from 30 % of its blocks; unavailable time
// begins with the first of ten consecutive SES and ends with the first of
// ten consecutive seconds that are not, both runs belonging to the time
// they begin; ES, SES and the block counts are kept in available time only,
// BBE without the blocks of SES.
struct SAnnexA {
    uint64_t es = 0, ses = 0, be = 0, bbe = 0, uas = 0, as = 0;
    double esr = 0, sesr = 0, bber = 0;
    bool pass = false;
};

SAnnexA AnnexA(const std::vector<uint64_t>& blocks, double blocksPerSecond)
{
    const size_t n = blocks.size();
    std::vector<bool> severe(n), unavailable(n);
    for (size_t i = 0; i < n; ++i)
        severe[i] = static_cast<double>(blocks[i]) >= 0.3 * blocksPerSecond;
    const auto tenOf = [&](size_t from, bool kind) {
        if (from + 10 > n)
            return false;
        return std::all_of(severe.begin() + static_cast<long>(from), severe.begin() + static_cast<long>(from + 10),
                           [kind](bool s) { return s == kind; });
    };
    bool down = false;
    for (size_t i = 0; i < n;) {
        if (tenOf(i, !down)) {
            down = !down;
            std::fill(unavailable.begin() + static_cast<long>(i), unavailable.begin() + static_cast<long>(i + 10),
                      down);
            i += 10;
        } else {
            unavailable[i++] = down;
        }
    }
    SAnnexA a;
    for (size_t i = 0; i < n; ++i) {
        if (unavailable[i]) {
            ++a.uas;
            continue;
        }
        ++a.as;
        a.be += blocks[i];
        if (severe[i]) {
            ++a.ses;
            ++a.es;
        } else if (blocks[i] > 0) {
            ++a.es;
            a.bbe += blocks[i];
        }
    }
    if (a.as > 0) {
        a.esr = static_cast<double>(a.es) / a.as;
        a.sesr = static_cast<double>(a.ses) / a.as;
        a.bber = static_cast<double>(a.bbe) / (static_cast<double>(a.as - a.ses) * blocksPerSecond);
        // The end-to-end objectives of a path of up to 2,048 kbit/s, all allocated.
        a.pass = a.esr < 0.04 && a.sesr < 0.002 && a.bber < 0.0002;
    }
    return a;
}

void ExpectRatio(const std::map<std::string, std::string>& r, const std::string& key, double expected)
{
    const auto it = r.find(key);
    ASSERT_NE(it, r.end()) << key;
    const double shown = feldantest::ShownRatio(it->second);
    EXPECT_NEAR(shown, expected, feldantest::ShownRatioStep(shown) + 1e-12) << key << " " << it->second;
}

class FeldanMeasuredPerf : public feldantest::FeldanSession {
protected:
    // feldan on the loop cable: an E1 framed PCM31C both ways, the receiver
    // expecting PRBS15 and the transmitter sending sent, G.826 out of
    // service, and the keys on the result line.
    void StartOnE1(const std::string& sent, const std::vector<std::string>& keys)
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
        ASSERT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31C;"
                                 ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM31C;"
                                 ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT " +
                                 sent + ";"),
                  Replies{"OK"});
        ASSERT_EQ(feldan->Remote(":RX:PERF:TYPE G826;:RX:PERF:G826:TYPE OOS;"), Replies{"OK"});
        for (const std::string& key : keys)
            ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"" + key + "\";"), Replies{"OK"}) << key;
    }

    // The first generator as the stand-in shows it: "n=... d=... ... rate=R".
    bool GeneratorRate(bool on)
    {
        return Eventually(
            [&] { return feldan->Control("errgen 0 1").find(on ? "rate=1" : "rate=0") != std::string::npos; });
    }
};

TEST_F(FeldanMeasuredPerf, G826OutOfServiceOnInjectedPatternErrorsFollowsTheAnnex)
{
    ASSERT_NO_FATAL_FAILURE(StartOnE1("PRBS15", std::vector<std::string>(std::begin(kKeys), std::end(kKeys))));
    ASSERT_EQ(feldan->Remote(":RX:PERF:TYPE?;:RX:PERF:G826:TYPE?;"), (Replies{"G826;", "OOS;", "OK"}));
    ASSERT_EQ(feldan->Remote(":TX:ERROR:MODE PATT;:TX:ERROR:PATT:TYPE BIT;:TX:ERROR:FLOW RATE;"), Replies{"OK"});

    // The clock by hand: the test's seconds are ten steps each. The frame
    // and the pattern are found before the test starts.
    ASSERT_TRUE(Freeze());
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::map<std::string, std::string> now = Results(*feldan);
            return now.count("2M:LOF:CUR") && now.at("2M:LOF:CUR") == "FALSE" && now.at("LSS:CUR") == "FALSE";
        },
        kPerfBitErr));
    ASSERT_TRUE(StartStepped());
    // The seconds closed so far: all available or unavailable, none excluded.
    const auto closed = [](const std::map<std::string, std::string>& r) {
        return Number(r, "G826:NR:EFS") + Number(r, "G826:NR:ES") + Number(r, "G826:NR:UAS");
    };
    std::map<std::string, std::string> r;
    ASSERT_TRUE(StepUntil(
        [&] {
            r = Results(*feldan);
            return r["G826:NR:EFS"] == "1";
        },
        kPerfBitErr));
    ASSERT_EQ(Number(r, "BIT:CNT"), 0u) << "a clean first second";

    const double blocksPerSecond = kBitRate / kBlockBits;
    std::vector<uint64_t> blocks = {0};
    uint64_t bitsBefore = 0, blocksBefore = 0;
    const auto second = [&](double rate) {
        for (int tick = 0; tick < 10; ++tick)
            ASSERT_TRUE(StepPassed(kPerfBitErr));
        const uint64_t k = blocks.size() + 1;
        ASSERT_TRUE(Eventually([&] { return closed(Results(*feldan)) == k; }));
        r = Results(*feldan);
        SCOPED_TRACE(testing::Message() << "second " << k << " at " << rate);
        // The second's bit errors, and its errored blocks from them: errors
        // a block or more apart err one block each, closer ones every block.
        const uint64_t bits = Number(r, "BIT:CNT") - bitsBefore;
        EXPECT_NEAR(static_cast<double>(bits), rate * kBitRate, 1.0);
        const uint64_t errored =
            rate * kBlockBits <= 1.0 ? bits : std::min<uint64_t>(bits, static_cast<uint64_t>(blocksPerSecond));
        EXPECT_EQ(Number(r, "BIT:BLK:CNT") - blocksBefore, errored);
        bitsBefore = Number(r, "BIT:CNT");
        blocksBefore = Number(r, "BIT:BLK:CNT");
        blocks.push_back(errored);

        const SAnnexA a = AnnexA(blocks, blocksPerSecond);
        EXPECT_EQ(Number(r, "G826:NR:ES"), a.es);
        EXPECT_EQ(Number(r, "G826:NR:SES"), a.ses);
        EXPECT_EQ(Number(r, "G826:NR:BE"), a.be);
        EXPECT_EQ(Number(r, "G826:NR:BBE"), a.bbe);
        EXPECT_EQ(Number(r, "G826:NR:UAS"), a.uas);
        EXPECT_EQ(Number(r, "G826:NR:EFS"), a.as - a.es);
        ExpectRatio(r, "G826:NR:ESR", a.esr);
        ExpectRatio(r, "G826:NR:SESR", a.sesr);
        ExpectRatio(r, "G826:NR:BBER", a.bber);
        EXPECT_EQ(r["G826:PASS"], a.pass ? "TRUE" : "FALSE");
    };
    const auto inject = [&](const char* rate) {
        ASSERT_EQ(feldan->Remote(std::string(":TX:ERROR:RATE ") + rate + ";:TX:ERROR START;"), Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":TX:ERROR:RATE?;")[0] == std::string(rate) + ";"; }));
    };

    inject("1E-4");
    ASSERT_TRUE(GeneratorRate(true));
    for (int s = 0; s < 5; ++s)
        second(1e-4);
    ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), Replies{"OK"});
    ASSERT_TRUE(GeneratorRate(false));
    inject("1E-3");
    ASSERT_TRUE(GeneratorRate(true));
    for (int s = 0; s < 12; ++s)
        second(1e-3);
    ASSERT_EQ(feldan->Remote(":TX:ERROR STOP;"), Replies{"OK"});
    ASSERT_TRUE(GeneratorRate(false));
    for (int s = 0; s < 12; ++s)
        second(0.0);
    ASSERT_EQ(feldan->Control("run"), "ok\n");
    Stop();

    // The twelve severe seconds are unavailable time, counted back from
    // their tenth; the ten clean ones after them are available again; the
    // errored seconds at 1E-4 fail the path.
    EXPECT_EQ(Number(r, "G826:NR:UAS"), 12u);
    EXPECT_EQ(Number(r, "G826:NR:SES"), 0u);
    EXPECT_EQ(Number(r, "G826:NR:ES"), 5u);
    EXPECT_EQ(r["G826:PASS"], "FALSE");
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

// A test of severely errored seconds only: the receiver expects another
// pattern than the one sent, so LSS makes every second severe for G.821
// and G.826 alike. Ten consecutive SES from the start are unavailable time
// (G.821, G.826 Annex A), and so is every SES after them: no second is
// available, none was error-free, the ratios over the available seconds
// are 0/0, and both verdicts fail.
TEST_F(FeldanMeasuredPerf, WithNoAvailableSecondCountsReadZeroRatiosNaNAndBothVerdictsFail)
{
    constexpr unsigned kSeconds = 12;
    ASSERT_NO_FATAL_FAILURE(StartOnE1("PRBS23", {"G821:AS", "G821:UAS", "G821:ES", "G821:SES", "G821:EFS", "G821:ESR",
                                                 "G821:SESR", "G821:PASS", "G826:NR:UAS", "G826:NR:ES", "G826:NR:EFS",
                                                 "G826:NR:ESR", "G826:NR:BBER", "G826:PASS", "LSS:CUR"}));
    ASSERT_TRUE(Eventually([&] { return Results(*feldan)["LSS:CUR"] == "TRUE"; }));

    ASSERT_TRUE(Freeze());
    ASSERT_EQ(feldan->Remote(":TRIG TIMED," + std::to_string(kSeconds) + ",SEC;"), Replies{"OK"});
    ASSERT_TRUE(StartStepped());
    ASSERT_TRUE(StepUntil(
        [&] {
            return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
        },
        kPerfBitErr, 10 * kSeconds + 20));
    ASSERT_EQ(feldan->Control("run"), "ok\n");

    const std::map<std::string, std::string> r = Results(*feldan);
    EXPECT_EQ(Number(r, "G821:UAS"), kSeconds);
    EXPECT_EQ(Number(r, "G826:NR:UAS"), kSeconds);
    for (const char* count : {"G821:AS", "G821:ES", "G821:SES", "G821:EFS", "G826:NR:ES", "G826:NR:EFS"})
        EXPECT_EQ(r.at(count), "0") << count;
    for (const char* ratio : {"G821:ESR", "G821:SESR", "G826:NR:ESR", "G826:NR:BBER"})
        EXPECT_EQ(r.at(ratio), "NA") << ratio;
    EXPECT_EQ(r.at("G821:PASS"), "FALSE");
    EXPECT_EQ(r.at("G826:PASS"), "FALSE");
}

}  // namespace
