// The transmit clock synthesis drivers against the stand-in's log: the PLL's
// serial words for every rate and clock type with its reference select, lock
// waits and resynchronisation, the DDS words of an offset, the VCXO
// references and the 1 pps synthesiser, and which drivers each test mode builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/tests/support/GenTestSupport.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"

namespace {

using blocktest::CBlockEngine;
using gentest::operator+;
using gentest::W;
using Trace = std::vector<std::string>;

// Module addresses of the first port.
constexpr uint16_t kPllSetup = 0x0000;  // reference select: bits 0-1, the rest stays 0x24
constexpr uint16_t kCalReg = 0x0060;    // bit 2: resynchronisation
constexpr uint16_t kSerial = 0x0030;
// Byte addresses: the base takes four bytes from 0x4070, the multiplier and the divider two each,
// so one prefix, "W 407", catches them all.
constexpr uint16_t k1ppsBase = 0x4070, k1ppsMultiplier = 0x4074, k1ppsDivider = 0x4076;
// The serial registers of the PLL, DDS and VCXO PLL.
enum { kPllReg = 1, kDdsReg = 2, kVcxoReg = 3 };

// Builds the log entry expected for one serial word, so its format must match the log character
// for character: the area and the word in padded upper-case hex, the register in decimal.
// S(kPllReg, 0x404C02) gives "serial 0030 1 00404C02", 22 characters.
std::string S(unsigned reg, uint32_t word, uint16_t area = kSerial)
{
    char text[32];
    std::snprintf(text, sizeof text, "serial %04X %u %08X", area, reg, word);
    return text;
}

// The entries of a trace that begin with one of the prefixes.
Trace Only(const Trace& trace, std::initializer_list<std::string> prefixes)
{
    // Order and repeats are kept, so a comparison with the result also pins the sequence and the
    // number of entries.
    Trace kept;
    for (const std::string& t : trace) {
        for (const std::string& p : prefixes) {
            // An entry shorter than the prefix simply compares unequal. The break below keeps an
            // entry that matches two prefixes from being added twice.
            if (t.compare(0, p.size(), p) == 0) {
                kept.push_back(t);
                break;
            }
        }
    }
    return kept;
}

// A transmit PLL over the same ports that notes every wait instead of
// sleeping (it still ends the batch, as the real one does before it sleeps).
class CNotingPllDriver : public CPllDriver {
public:
    // Uses the same global port slots as the built driver, so an engine must have filled slot s
    // first. The PLL port is also kept here because Wait() needs it.
    explicit CNotingPllDriver(int s)
        : CPllDriver(ppPortPll[s], ppPortPllRefSel[s], ppPortTx2MResync[s], ppPortPllLocked[s],
                     ppPortTxDataClkPllUnlocked[s]),
          m_pPll(ppPortPll[s])
    {
    }
    // Milliseconds asked for, in call order. Nothing empties the list by itself, so a test that
    // runs a second operation clears it first.
    std::vector<unsigned long> waits;

protected:
    // Records the wait and returns at once, which lets the lock procedure run through all its
    // retries without taking real time.
    void Wait(unsigned long ms) override
    {
        waits.push_back(ms);
        // Ending the batch here keeps the "end" entries of the trace where a real wait would put
        // them.
        m_pPll->FlushBeforeWait(0);
    }

private:
    // Borrowed from the global slot and not deleted here.
    CPort32* m_pPll;
};

// gtest makes a new fixture object for each test, so each one starts with its own engine and newly
// built drivers.
class GenTxDrivers : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, which would otherwise call through driver slots
    // that may be empty.
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }

    // Runs one operation on the PLL and returns what it printed, with the traffic it caused in
    // *trace. The operation is a plain function pointer, so only lambdas without captures can be
    // passed.
    std::string Captured(void (*f)(CPllDriver&), CPllDriver& pll, Trace* trace)
    {
        const uint64_t mark = engine.Mark();
        // Text buffered earlier has to leave before the capture starts, or it could be counted as
        // the driver's. The second flush brings the driver's own buffered text into the capture.
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        f(pll);
        std::fflush(stdout);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        *trace = engine.Traffic(mark);
        return printed;
    }

    // One instance in test mode 0, so only the first slot of the transmit drivers is used by these
    // tests.
    CBlockEngine engine{1, 0, true, {BLOCK_OF(GenTx)}};
};

TEST_F(GenTxDrivers, PllWordsFollowTheRateAndTheClockTypesSet)
{
    // Offset set (type 1) and normal set, first and second word; the third
    // word is one per rate except for SDH.
    struct SRate {
        // The offset words are expected for clock type 1, the normal words for every other type
        // tried.
        const char* rate;
        void (CPllDriver::*set)(ePllClockType);
        uint32_t offset1, offset2, offset3, normal1, normal2, normal3;
    };
    // The first word differs between the two sets in every row. The second differs only for E1 and
    // SDH, for example 0x04B920 against 0x027920 for E1.
    const SRate rates[] = {
        {"DS1", &CPllDriver::SetDs1, 0x200061, 0x0DB920, 0x425B06, 0x200301, 0x0DB920, 0x425B06},
        {"DS3", &CPllDriver::SetDs3, 0x200021, 0x0DB920, 0x40CB1E, 0x200101, 0x0DB920, 0x40CB1E},
        {"E1", &CPllDriver::SetE1, 0x20000D, 0x04B920, 0x404C02, 0x200061, 0x027920, 0x404C02},
        {"E2", &CPllDriver::SetE2, 0x200021, 0x027920, 0x40C602, 0x200101, 0x027920, 0x40C602},
        {"E3", &CPllDriver::SetE3, 0x200021, 0x0DB920, 0x40C90E, 0x200101, 0x0DB920, 0x40C90E},
        {"E4", &CPllDriver::SetE4, 0x200031, 0x0B7920, 0x411002, 0x200181, 0x0B7920, 0x411002},
        {"SDH", &CPllDriver::SetSdh, 0x200021, 0x027920, 0x40CA12, 0x210041, 0x0FF120, 0x403216},
        {"OTN1", &CPllDriver::SetOtn1, 0x200071, 0xFF920, 0x42F70E, 0x200381, 0xFF920, 0x42F70E},
    };
    // Reference select per type: INT 3, OFF 0, RX, EXT and SYS:1PPS 2, anything else none.
    const struct {
        int type;
        // Value of bits 0-1, or -1 when no select write is expected. Type 5 lies outside the
        // listed types: it leaves the reference alone but still loads the normal words.
        int refSel;
    } types[] = {{0, 3}, {1, 0}, {2, 2}, {3, 2}, {4, 2}, {5, -1}};
    for (const SRate& r : rates) {
        for (const auto& t : types) {
            SCOPED_TRACE(std::string(r.rate) + " type " + std::to_string(t.type));
            // Traffic(mark) returns what was logged after this point, so each combination is
            // judged on its own entries.
            const uint64_t mark = engine.Mark();
            (ppTxPllDriver[0]->*r.set)(static_cast<ePllClockType>(t.type));
            Trace expected;
            // The select is OR-ed into the fixed 0x24: type 0 writes 0x27, type 1 writes 0x24,
            // types 2 to 4 write 0x26.
            if (t.refSel >= 0)
                expected.push_back(W(kPllSetup, static_cast<uint8_t>(0x24 | t.refSel)));
            const bool offset = t.type == 1;
            expected =
                expected + Trace{S(kPllReg, offset ? r.offset1 : r.normal1), S(kPllReg, offset ? r.offset2 : r.normal2),
                                 S(kPllReg, offset ? r.offset3 : r.normal3)};
            // Locked at once: no rewrite; then the resynchronisation pulse.
            expected = expected + Trace{W(kCalReg, 0x04), W(kCalReg, 0x00)};
            // The filter drops the lock reads and batch ends but keeps the order of select, words
            // and pulse. An extra function word, as a lock retry would send, fails the comparison.
            EXPECT_EQ(Only(engine.Traffic(mark), {"W 0000", "serial", "W 0060"}), expected);
            // The driver remembers the last third word it loaded, and Update() sends that word
            // again.
            EXPECT_EQ(ppTxPllDriver[0]->getFunctionWord(), offset ? r.offset3 : r.normal3);
        }
    }
}

TEST_F(GenTxDrivers, LockedPllIsCheckedOnceAfterItsSettleAndResynchronised)
{
    CNotingPllDriver pll(0);
    EXPECT_EQ(pll.getFunctionWord(), 0x404C02u) << "E1's function word before any rate";
    Trace trace;
    // No output means that neither lock check reported a failure.
    EXPECT_EQ(Captured([](CPllDriver& p) { p.SetE1(PLL_CLOCK_INT); }, pll, &trace), "");
    // Each read answers what was sent before it; the waits end the batch.
    const Trace words = {S(kPllReg, 0x200061), S(kPllReg, 0x027920), S(kPllReg, 0x404C02)};
    // The fixed number of reads, three of 0x0001 and two of 0x0010, shows that a locked PLL is not
    // polled in a loop.
    const Trace reads = {"R 0001", "end", "R 0001", "end", "R 0001", "end", "R 0010", "end", "R 0010", "end"};
    // The "end" between the two writes to the calibration register comes from the 1 ms wait, so
    // the resynchronisation bit is held for that time before it is cleared.
    EXPECT_EQ(Only(trace, {"serial", "R ", "W 0060", "end"}),
              words + reads + Trace({W(kCalReg, 0x04), "end", W(kCalReg, 0x00)}));
    EXPECT_EQ(pll.waits, (std::vector<unsigned long>{30, 1})) << "31 ms in all";

    // Update: the function word alone, then the same waits.
    pll.waits.clear();
    EXPECT_EQ(Captured([](CPllDriver& p) { p.Update(); }, pll, &trace), "");
    // "W 0000" is in the filter so that a reference select write during Update() would fail the
    // test.
    EXPECT_EQ(Only(trace, {"serial", "W 0000", "W 0060"}),
              (Trace{S(kPllReg, 0x404C02), W(kCalReg, 0x04), W(kCalReg, 0x00)}));
    EXPECT_EQ(pll.waits, (std::vector<unsigned long>{30, 1}));
}

TEST_F(GenTxDrivers, PllThatNeverLocksGivesUpAfterTwentyRetriesOfEachWaitAndStillResynchronises)
{
    struct SCase {
        const char* what;
        // A set bit means not locked: 0x01 at address 0x0001 for the transmit PLL, 0x40 at 0x0010
        // for the data clock.
        uint8_t pllStatus, lockReg;  // the status bits, set for good
        // Only the transmit PLL's retries send the function word again; the data clock's retries
        // just wait.
        int rewrites;
        size_t waitsOf10;
        const char* printed;
    };
    const SCase cases[] = {
        {"transmit PLL", 0x01, 0x00, 20, 20, "A PDH PLL lock failed\n"},
        {"data clock", 0x00, 0x40, 0, 20, "B PDH PLL lock failed\n"},
        {"both", 0x01, 0x40, 20, 40, "A PDH PLL lock failed\nB PDH PLL lock failed\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both registers are poked in every case, zeros included, so a bit left by the previous
        // case is cleared. The value goes out in decimal: 0x40 is sent as 64.
        ASSERT_EQ(engine.Server().Control("poke 0x0001 " + std::to_string(c.pllStatus)), "ok\n");
        ASSERT_EQ(engine.Server().Control("poke 0x0010 " + std::to_string(c.lockReg)), "ok\n");
        // A new driver for each case starts with an empty list of waits.
        CNotingPllDriver pll(0);
        Trace trace;
        EXPECT_EQ(Captured([](CPllDriver& p) { p.SetE3(PLL_CLOCK_EXT); }, pll, &trace), c.printed);
        Trace expected = {S(kPllReg, 0x200101), S(kPllReg, 0x0DB920), S(kPllReg, 0x40C90E)};
        // Each retry repeats the third word alone. With 20 rewrites the trace holds 23 serial
        // words before the pulse.
        for (int k = 0; k < c.rewrites; ++k)
            expected.push_back(S(kPllReg, 0x40C90E));
        const Trace pulse = {W(kCalReg, 0x04), W(kCalReg, 0x00)};
        EXPECT_EQ(Only(trace, {"serial", "W 0060"}), expected + pulse);
        // The settle wait, then 10 ms for each retry, then the pulse. With both bits set that is
        // 30 + 40 * 10 + 1 = 431 ms, the lower bound of the real wait test.
        std::vector<unsigned long> waits = {30};
        waits.insert(waits.end(), c.waitsOf10, 10);
        waits.push_back(1);
        EXPECT_EQ(pll.waits, waits);
    }
}

TEST_F(GenTxDrivers, RealPllWaitEndsWithinItsBound)
{
    // Neither status bit ever shows lock: the procedure sleeps about 431 ms
    // and returns.
    ASSERT_EQ(engine.Server().Control("poke 0x0001 0x01"), "ok\n");
    ASSERT_EQ(engine.Server().Control("poke 0x0010 0x40"), "ok\n");
    // The lower bound below can only hold if the driver really sleeps. This test therefore uses
    // the built driver and not the noting one.
    engine.RealWaits();
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    ppTxPllDriver[0]->Update();
    const auto took = std::chrono::steady_clock::now() - start;
    ::testing::internal::GetCapturedStdout();
    // 30 ms settle, 20 retries of 10 ms for each of the two locks, and 1 ms for the pulse. The
    // upper bound is loose to allow for a busy machine.
    EXPECT_GE(took, std::chrono::milliseconds(431));
    EXPECT_LT(took, std::chrono::seconds(5));
}

TEST_F(GenTxDrivers, DdsIsLoadedWithTheFrequencyWordOfTheOffset)
{
    // The Part's steps, each rounded to single precision.
    auto word = [](float ppm) {
        // volatile makes each step a stored float, so wider intermediate precision cannot change
        // the low bits. For 50 ppm, 1.00005 rounds to 1 + 419 / 2^23, and the word becomes 2^25 +
        // 1676 = 33556108.
        volatile float v = ppm / 1000000.0f;
        v = v + 1.0f;
        v = v / 8.0f;
        v = v * 268435456.0f;
        // The conversion drops any fraction, rounding toward zero.
        return static_cast<uint32_t>(static_cast<int64_t>(v));
    };
    auto words = [](uint32_t f) {
        // The 28-bit word is sent as two 14-bit halves, low half first, once tagged 0x8000 and
        // once 0x4000. For 50 ppm the halves are 0x068C and 0x0800, so the first two words are
        // 0x868C and 0x8800.
        const uint32_t lo = f & 0x3FFF, hi = (f >> 14) & 0x3FFF;
        return Trace{S(kDdsReg, 0x8000 | lo), S(kDdsReg, 0x8000 | hi), S(kDdsReg, 0x2838),
                     S(kDdsReg, 0x4000 | lo), S(kDdsReg, 0x4000 | hi), S(kDdsReg, 0x2038)};
    };
    // The Part's example: no offset.
    uint64_t mark = engine.Mark();
    ppTxDdsDriver[0]->Set(0.0f);
    EXPECT_EQ(Only(engine.Traffic(mark), {"serial"}),
              (Trace{S(kDdsReg, 0x8000), S(kDdsReg, 0x8800), S(kDdsReg, 0x2838), S(kDdsReg, 0x4000), S(kDdsReg, 0x4800),
                     S(kDdsReg, 0x2038)}));
    // 2^25 is 0x2000000: its low 14 bits are 0, bits 14-27 0x800.
    EXPECT_EQ(word(0.0f), 1u << 25);
    // Just above 1 a float moves in steps of 2^-23, which is 4 in the final word; hence the
    // tolerance. An offset of 0.001 ppm is lost in the addition and gives the same word as no
    // offset.
    for (float ppm : {50.0f, -50.0f, 0.001f, 4.6f, 25000.0f, -25000.0f}) {
        SCOPED_TRACE(ppm);
        // Near 2^25 (1 + ppm / 10^6), to the float's resolution there.
        EXPECT_NEAR(static_cast<double>(word(ppm)), 33554432.0 * (1.0 + ppm / 1e6), 4.0);
        mark = engine.Mark();
        ppTxDdsDriver[0]->Set(ppm);
        EXPECT_EQ(Only(engine.Traffic(mark), {"serial"}), words(word(ppm)));
    }
}

TEST_F(GenTxDrivers, DdsWritesNoWordForAnOffsetThatIsNoNumber)
{
    // The largest float is finite, but multiplying by 2^28 in the steps above would overflow it to
    // infinity.
    for (float ppm : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(ppm);
        const uint64_t mark = engine.Mark();
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        ppTxDdsDriver[0]->Set(ppm);
        std::fflush(stdout);
        // Only the presence of a message is checked, not its wording.
        EXPECT_NE(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(Only(engine.Traffic(mark), {"serial", "W "}), Trace{});
    }
}

TEST_F(GenTxDrivers, VcxoSelectsItsReferenceThenLoadsItsWords)
{
    // Shared by E1, the 2M inputs, the optical and SDH rates and the 1 pps source; these rows
    // differ only in the reference.
    const std::vector<uint32_t> sdh = {0x48092, 0x20, 0x6001};
    struct SCase {
        const char* operation;
        void (CVcxoPllDriver::*set)();
        int reference;  // -1: none written
        // Empty for E4, which selects its reference but loads no words. SetFromRxSdh is the
        // reverse case: words and no reference.
        std::vector<uint32_t> words;
    };
    const SCase cases[] = {
        {"SetFromRxDs1", &CVcxoPllDriver::SetFromRxDs1, 1, {0x92, 0x4, 0x4001}},
        {"SetFromRxE1", &CVcxoPllDriver::SetFromRxE1, 2, sdh},
        {"SetFromRxE2", &CVcxoPllDriver::SetFromRxE2, 3, {0x92, 0x2C, 0x8001}},
        {"SetFromRxE3", &CVcxoPllDriver::SetFromRxE3, 4, {0x1F8092, 0x2CC, 0x20001}},
        {"SetFromRxDs3", &CVcxoPllDriver::SetFromRxDs3, 5, {0x1F8092, 0x3A4, 0x20001}},
        {"SetFromRxE4", &CVcxoPllDriver::SetFromRxE4, 6, {}},
        {"SetFromRxStm0e", &CVcxoPllDriver::SetFromRxStm0e, 7, {0xA2, 0x21C, 0x10001}},
        {"SetFromRxStm0o", &CVcxoPllDriver::SetFromRxStm0o, 8, sdh},
        {"SetFromRxStm1e", &CVcxoPllDriver::SetFromRxStm1e, 9, sdh},
        {"SetFromRxStm1o", &CVcxoPllDriver::SetFromRxStm1o, 10, sdh},
        {"SetFromRxStm4o", &CVcxoPllDriver::SetFromRxStm4o, 11, sdh},
        {"SetFromRxStm16o", &CVcxoPllDriver::SetFromRxStm16o, 12, sdh},
        {"SetFromRxOtn1", &CVcxoPllDriver::SetFromRxOtn1, 13, sdh},
        {"SetExt1m5Unbal", &CVcxoPllDriver::SetExt1m5Unbal, 27, {0x92, 0x4, 0x4001}},
        {"SetExt2mUnbal", &CVcxoPllDriver::SetExt2mUnbal, 28, sdh},
        {"SetExtDs1", &CVcxoPllDriver::SetExtDs1, 33, {0x92, 0x4, 0x4001}},
        {"SetExt1m5Bal", &CVcxoPllDriver::SetExt1m5Bal, 33, {0x92, 0x4, 0x4001}},
        {"SetExtE1", &CVcxoPllDriver::SetExtE1, 34, sdh},
        {"SetExt2mBal", &CVcxoPllDriver::SetExt2mBal, 34, sdh},
        {"SetSystem1pps", &CVcxoPllDriver::SetSystem1pps, 37, sdh},
        {"SetFromRxSdh", &CVcxoPllDriver::SetFromRxSdh, -1, sdh},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.operation);
        const uint64_t mark = engine.Mark();
        (ppVxcoPllDriver[0]->*c.set)();
        Trace expected;
        for (uint32_t w : c.words)
            expected.push_back(S(kVcxoReg, w));
        Trace seen;
        std::vector<int> references;
        // The reference sits in the low six bits of register 0x0007. The value starts at character
        // 7, after "W 0007 ", and is parsed as hex.
        for (const std::string& t : Only(engine.Traffic(mark), {"W 0007", "serial"})) {
            if (t[0] == 'W')
                references.push_back(std::stoi(t.substr(7), nullptr, 16) & 0x3F);
            else
                seen.push_back(t);
        }
        // Comparing whole lists also catches a reference that is written twice.
        EXPECT_EQ(references, c.reference < 0 ? std::vector<int>{} : std::vector<int>{c.reference});
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(GenTxDrivers, System1ppsSynthesiserTakesBaseFrequencyMultiplierAndDivider)
{
    struct SCase {
        const char* rate;
        void (CSystem1ppsDriver::*set)();
        // The products are multiplied out before the division and fit in 32 bits: DS3 is 313152000
        // / 2 = 156576000.
        uint32_t base;
        uint16_t multiplier, divider;
    };
    const SCase cases[] = {
        {"DS1", &CSystem1ppsDriver::SetDs1, 100 * 1544000u, 1, 2},
        {"DS3", &CSystem1ppsDriver::SetDs3, 7 * 44736000u / 2, 1, 2},
        {"E1", &CSystem1ppsDriver::SetE1, 76 * 2048000u, 1, 2},
        {"E2", &CSystem1ppsDriver::SetE2, 18 * 8448000u, 1, 2},
        {"E3", &CSystem1ppsDriver::SetE3, 9 * 34368000u / 2, 1, 2},
        {"E4", &CSystem1ppsDriver::SetE4, 139264000u, 1, 2},
        {"SDH", &CSystem1ppsDriver::SetSdh, 155520000u, 1, 2},
        {"OTN1", &CSystem1ppsDriver::SetOtn1, 155520000u, 14, 30},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.rate);
        const uint64_t mark = engine.Mark();
        (ppSystem1ppsDriver[0]->*c.set)();
        Trace expected;
        // Least significant byte first: 155520000 is 0x09450C00, so 0x4070 to 0x4073 receive 00,
        // 0C, 45 and 09.
        for (int b = 0; b < 4; ++b)
            expected.push_back(W(static_cast<uint16_t>(k1ppsBase + b), static_cast<uint8_t>(c.base >> (8 * b))));
        for (int b = 0; b < 2; ++b)
            expected.push_back(
                W(static_cast<uint16_t>(k1ppsMultiplier + b), static_cast<uint8_t>(c.multiplier >> (8 * b))));
        for (int b = 0; b < 2; ++b)
            expected.push_back(W(static_cast<uint16_t>(k1ppsDivider + b), static_cast<uint8_t>(c.divider >> (8 * b))));
        // Exactly eight writes are expected; one more anywhere from 0x4070 to 0x407F would fail.
        EXPECT_EQ(Only(engine.Traffic(mark), {"W 407"}), expected);
    }
}

TEST(GenTxDriversJitter, JitterPllActsOnTheSecondPortsPllWithoutALockWait)
{
    // Built here and not taken from the fixture, whose engine runs in test mode 0 and so has no
    // jitter PLL.
    CBlockEngine engine(1, kJitterTestMode, true, {BLOCK_OF(GenTx)});
    ASSERT_TRUE(engine.IsReady());
    ASSERT_NE(ppJitterPllDriver[0], nullptr);
    EXPECT_EQ(ppJitterPllDriver[1], nullptr);
    EXPECT_EQ(ppTxPllDriver[1], nullptr) << "one instance";
    // Words to the second port's serial PLL register, then its reference select.
    constexpr uint16_t kSerial2 = 0x8030, kPllSetup2 = 0x8000;
    struct SCase {
        const char* operation;
        void (CJitterPllDriver::*set)();
        uint32_t w1, w2, w3;
        // OR-ed into 0x24 as for the transmit PLL, 3 giving 0x27 and 2 giving 0x26. SetAdcJitter
        // and SetAdcWander load the same words and differ only in this value.
        uint8_t refSel;
    };
    const SCase cases[] = {
        {"SetPdhUnbalJitter", &CJitterPllDriver::SetPdhUnbalJitter, 0x200101, 0x027920, 0x40BF0E, 3},
        {"SetAdcJitter", &CJitterPllDriver::SetAdcJitter, 0x200101, 0x093920, 0x40C002, 3},
        {"SetAdcWander", &CJitterPllDriver::SetAdcWander, 0x200101, 0x093920, 0x40C002, 2},
        {"SetSdhJitter", &CJitterPllDriver::SetSdhJitter, 0x200139, 0x04B920, 0x41011E, 3},
        {"Set34mWander", &CJitterPllDriver::Set34mWander, 0x200101, 0x0DB920, 0x40C90E, 2},
        {"Set45mWander", &CJitterPllDriver::Set45mWander, 0x200101, 0x0DB920, 0x40CB1E, 2},
        {"SetSdhWander", &CJitterPllDriver::SetSdhWander, 0x210041, 0x0FF120, 0x403216, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.operation);
        const uint64_t mark = engine.Mark();
        (ppJitterPllDriver[0]->*c.set)();
        const Trace trace = engine.Traffic(mark);
        // Here the reference select follows the words, the opposite of the transmit PLL's order.
        // "W 0000" is filtered in to prove that the first port's select is left untouched.
        EXPECT_EQ(Only(trace, {"serial", "W 8000", "W 0000"}),
                  (Trace{S(kPllReg, c.w1, kSerial2), S(kPllReg, c.w2, kSerial2), S(kPllReg, c.w3, kSerial2),
                         W(kPllSetup2, static_cast<uint8_t>(0x24 | c.refSel))}));
        EXPECT_EQ(Only(trace, {"R "}), Trace{}) << "no lock wait";
    }
}

TEST(GenTxDriverSlots, EachTestModeBuildsItsDrivers)
{
    struct SCase {
        const char* mode;
        int instances;
        int testMode;
        bool slot1;        // a second instance's drivers
        bool jitterExtra;  // the second port's VCXO, slicer and jitter PLL
    };
    const SCase cases[] = {
        {"single", 1, 0, false, false},
        {"single, second port", 1, 1, false, false},
        {"dual", 2, 2, true, false},
        {"jitter", 1, kJitterTestMode, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // The engine lives for one pass of the loop, so its teardown runs before the next mode is
        // built and the slots show only the current mode's drivers.
        CBlockEngine engine(c.instances, c.testMode, false, {BLOCK_OF(GenTx)});
        EXPECT_NE(ppTxPllDriver[0], nullptr);
        EXPECT_NE(ppSlicerDriver[0], nullptr);
        EXPECT_EQ(ppTxPllDriver[1] != nullptr, c.slot1);
        EXPECT_EQ(ppTxDdsDriver[1] != nullptr, c.slot1);
        // Jitter mode fills the second VCXO and slicer slots although it has one instance, while
        // the second transmit PLL and DDS slots stay empty.
        EXPECT_EQ(ppVxcoPllDriver[1] != nullptr, c.slot1 || c.jitterExtra);
        EXPECT_EQ(ppSlicerDriver[1] != nullptr, c.slot1 || c.jitterExtra);
        EXPECT_EQ(ppJitterPllDriver[0] != nullptr, c.jitterExtra);
    }
    // The last case was jitter mode, which had filled all three slots checked here, so a driver
    // left behind would show.
    EXPECT_EQ(ppTxPllDriver[0], nullptr) << "the teardown empties every slot";
    EXPECT_EQ(ppJitterPllDriver[0], nullptr);
    EXPECT_EQ(ppVxcoPllDriver[1], nullptr);
}

}  // namespace
