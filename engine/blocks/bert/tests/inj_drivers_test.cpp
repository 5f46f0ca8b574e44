// The injection's rate generators and multi-error drivers: the step and
// start words of the worked spacings and of every whole spacing the
// generator can count, the floor logarithm, the masks and counts of each
// width, and the words, order and enables they send to the stand-in.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/blocks/bert/ErrorRateDriver.h"
#include "engine/blocks/bert/InjTxDrivers.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/bert/tests/support/InjTestSupport.h"
#include "engine/hw/RegisterMap.h"

namespace {

using berttest::CInjEngine;

// Words turns the spacing s between two errors into a step n and a start d. The rows keep n * (s -
// 1) + d = 2^32, except where d would not fit in 32 bits. At s = 1000, n is 2^21, 999 * 2^21 is
// 2,095,054,848, and the remainder to 2^32 is 0x83200000. At s = 1 the remainder would be 2^32
// itself, so d stops at 0xFFFFFFFF, and shorter spacings give the same words.
TEST(InjRateWords, WorkedSpacings)
{
    const struct {
        float spacing;
        uint32_t n;
        uint32_t d;
    } cases[] = {
        {0.5f, 0x80000000u, 0xFFFFFFFFu},
        {1.0f, 0x80000000u, 0xFFFFFFFFu},
        {1.5f, 0x80000000u, 0xC0000000u},
        {2.0f, 0x80000000u, 0x80000000u},
        {3.0f, 0x20000000u, 0xC0000000u},
        {256.0f, 0x00800000u, 0x80800000u},
        {1000.0f, 0x00200000u, 0x83200000u},
        {125000.0f, 0x00004000u, 0x85EE4000u},  // "1E-6" on a unit factor of 0.125
        {1e6f, 0x00000800u, 0x85EE0800u},
        {1e9f, 2u, 0x88CA6C00u},
        // 2 Mbit/s FAS at "2E-9": seven units per bit, 3.5e9 units, a step of 1.
        {static_cast<float>(500000000.0 * 7.0), 1u, 0x2F623D00u},
        // From 2^31 units on the step stays 1.
        {2147483649.0f, 1u, 0x80000000u},
        // Beyond what 32 bits count ("1E-9" on 2M FAS), or no number: the
        // longest spacing, or every unit.
        {7e9f, 1u, 1u},
        {std::numeric_limits<float>::infinity(), 1u, 1u},
        {std::numeric_limits<float>::quiet_NaN(), 0x80000000u, 0xFFFFFFFFu},
        {-5.0f, 0x80000000u, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        const CErrorRateDriver::SWords w = CErrorRateDriver::Words(c.spacing);
        EXPECT_EQ(w.n, c.n);
        EXPECT_EQ(w.d, c.d);
    }
}

TEST(InjRateWords, StepIsAPowerOfTwoAndCoversTheSpacing)
{
    // Whole spacings s - 1 that single precision holds exactly, up to 2^32 - 256.
    std::vector<uint64_t> units;
    // Starting at 2 matters: for a whole spacing of 1 the step is 2^31 and the product reaches
    // 2^31, which the strict bound further down would reject. The sequence runs 2, 7, 22, 67 and
    // so on, mixing odd and even values below 2^24.
    for (uint64_t u = 2; u < (1ull << 24); u = u * 3 + 1)
        units.push_back(u);
    // Around each power of two the step has to change, so the power and its neighbours are tried.
    // From 2^24 on single precision no longer holds every whole number: between 2^k and 2^(k+1)
    // its values lie 2^(k-23) apart, so that distance replaces 1. At k = 31 the last value is 2^32
    // - 256.
    for (int k = 1; k < 32; ++k) {
        units.push_back(1ull << k);
        units.push_back((1ull << k) + (k < 24 ? 1 : (1ull << (k - 23))));
        units.push_back((1ull << (k + 1)) - (k < 24 ? 1 : (1ull << (k - 23))));
    }
    for (uint64_t u : units) {
        SCOPED_TRACE(u);
        // Guards the list itself: a value that single precision rounds would test another spacing
        // than the one named in the trace.
        ASSERT_EQ(static_cast<uint64_t>(static_cast<float>(u)), u);
        const CErrorRateDriver::SWords w = CErrorRateDriver::Words(static_cast<float>(u) + 1.0f);
        // For example, 2^24 + 1 rounds back to 2^24, and taking 1 away then gives 16,777,215
        // instead of 2^24. The identity below cannot be expected to hold for such a value.
        if (static_cast<float>(static_cast<float>(u) + 1.0f) - 1.0f != static_cast<float>(u))
            continue;  // s itself does not hold s - 1 exactly
        // A step of 0 would pass this bit test too, but not the next line, because d alone cannot
        // reach 2^32.
        EXPECT_EQ(w.n & (w.n - 1), 0u) << "N " << w.n;
        // The sum is formed in 64 bits, since 2^32 would wrap to 0 in 32.
        EXPECT_EQ(static_cast<uint64_t>(w.n) * u + w.d, 1ull << 32);
        // The largest such step: twice N would pass 2^31 (N is 1 from there on).
        if (u < (1ull << 31)) {
            // Together the two bounds put n * u between 2^30 and 2^31, which leaves just one power
            // of two for each u. For u = 2 that is 2^29.
            EXPECT_LT(static_cast<uint64_t>(w.n) * u, 1ull << 31);
            EXPECT_GE(2 * static_cast<uint64_t>(w.n) * u, 1ull << 31);
        } else {
            EXPECT_EQ(w.n, 1u);
        }
    }
}

TEST(InjRateWords, FloorLogarithm)
{
    // Zero has no logarithm and is expected to give 0, the same as 1. 1000 gives 9, as it lies
    // between 512 and 1024.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0}, {1, 0}, {2, 1}, {3, 1}, {1000, 9}, {0x80000000u, 31}, {0xFFFFFFFFu, 31}, {1u << 20, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(CErrorRateDriver::log2(c.first), c.second) << c.first;
}

TEST(InjMultiErrorMasks, BipMasksAndCountsSaturateAtTheirWidth)
{
    // The BIP drivers turn a number of errors into that many low bits set, so 3 becomes 0x07,
    // while the count drivers pass the number through. At the full width the mask cannot come from
    // a plain shift: shifting a 32-bit value by 32 is undefined in C++, hence the cases on both
    // sides of the limit.
    EXPECT_EQ(CMultiBip8ErrorDriver::Value(0), 0u);
    EXPECT_EQ(CMultiBip8ErrorDriver::Value(3), 0x07u);
    EXPECT_EQ(CMultiBip8ErrorDriver::Value(7), 0x7Fu);
    EXPECT_EQ(CMultiBip8ErrorDriver::Value(8), 0xFFu);
    EXPECT_EQ(CMultiBip8ErrorDriver::Value(19), 0xFFu);
    EXPECT_EQ(CMultiBip16ErrorDriver::Value(122), 0xFFFFu);
    EXPECT_EQ(CMultiBip16ErrorDriver::Value(15), 0x7FFFu);
    EXPECT_EQ(CMultiBip32ErrorDriver::Value(31), 0x7FFFFFFFu);
    EXPECT_EQ(CMultiBip32ErrorDriver::Value(32), 0xFFFFFFFFu);
    EXPECT_EQ(CMultiBip32ErrorDriver::Value(312), 0xFFFFFFFFu);
    EXPECT_EQ(CMultiCount8ErrorDriver::Value(122), 122u);
    EXPECT_EQ(CMultiCount8ErrorDriver::Value(255), 255u);
    EXPECT_EQ(CMultiCount8ErrorDriver::Value(256), 255u);  // saturates, no wrap to 0
    EXPECT_EQ(CMultiCount8ErrorDriver::Value(0xFFFFFFFFu), 255u);
    EXPECT_EQ(CMultiCount16ErrorDriver::Value(123), 123u);
    EXPECT_EQ(CMultiCount16ErrorDriver::Value(70000), 0xFFFFu);
    EXPECT_EQ(CMultiCount32ErrorDriver::Value(0xFFFFFFFFu), 0xFFFFFFFFu);
}

class InjDrivers : public ::testing::Test {
protected:
    CInjEngine e;
};

TEST_F(InjDrivers, OneInstanceFillsSlotZeroOnly)
{
    ASSERT_TRUE(e.IsReady());
    // The arrays hold pointers to different driver classes, so they are viewed as untyped pointers
    // to be checked in one loop.
    for (void* const* slots :
         {reinterpret_cast<void* const*>(ppErrorRateDriver), reinterpret_cast<void* const*>(ppSpErrorRateDriver),
          reinterpret_cast<void* const*>(ppStm1MultiErrorDriver),
          reinterpret_cast<void* const*>(ppVc3ReiMultiErrorDriver),
          reinterpret_cast<void* const*>(ppOtu1CountMultiErrorDriver),
          reinterpret_cast<void* const*>(ppStm0B2MultiErrorDriver)}) {
        EXPECT_NE(slots[0], nullptr);
        EXPECT_EQ(slots[1], nullptr);
    }
}

TEST_F(InjDrivers, BurstWritesStepStartThenLength)
{
    ASSERT_TRUE(e.IsReady());
    const uint64_t mark = e.Mark();
    // Twelve errors at spacing 1: step 0x80000000, start 0xFFFFFFFF and length 0x000C, each logged
    // with its lowest byte first.
    ppErrorRateDriver[0]->SetBurst(12, 1);
    // No write transaction is open here to end the batch, so the test sends it itself.
    ppPortTxInjNVal[0]->SendNow();
    std::vector<std::string> expected = {"W 0110 00", "W 0111 00", "W 0112 00", "W 0113 80", "W 0114 FF",
                                         "W 0115 FF", "W 0116 FF", "W 0117 FF", "W 011A 0C", "W 011B 00"};
    // The log is filtered by address but keeps its order, so the comparison checks the sequence as
    // well as the values. Register 0x119, with the rate and burst bits, is left out.
    EXPECT_EQ(e.Generic().Writes(mark, {0x110, 0x111, 0x112, 0x113, 0x114, 0x115, 0x116, 0x117, 0x11A, 0x11B}),
              expected);

    // The second generator: source, mode and start on its own control register.
    ppSpErrorRateDriver[0]->SetSource(0x1FF & 0xFF);
    ppSpErrorRateDriver[0]->SetMode(true);
    ppSpErrorRateDriver[0]->StartBurst();
    EXPECT_EQ(injtest::Generator(e, 2), "n=0x00000000 d=0x00000000 source=255 length=0 rate=1 starts=1");
    ppSpErrorRateDriver[0]->ClearBurst();
    ppSpErrorRateDriver[0]->SetMode(false);
    EXPECT_EQ(injtest::Generator(e, 2), "n=0x00000000 d=0x00000000 source=255 length=0 rate=0 starts=1");
    EXPECT_EQ(injtest::Written(e, "SpInjBurstStart"), 0u);
}

TEST_F(InjDrivers, MultiDriversWriteTheMaskThenEnable)
{
    ASSERT_TRUE(e.IsReady());
    const struct {
        const char* what;
        CMultiErrorDriver* driver;
        uint32_t n;
        const char* mask;
        const char* enable;
        // What the mask register must hold: for 3 errors 0x07 with a BIP driver, but plain 3 with
        // a count driver.
        uint32_t value;
        uint32_t multiplier;
    } cases[] = {
        {"VC-4 B3", ppVc4B3MultiErrorDriver[0], 3, "TxVc4MultiMask", "TxVc4MultiEn", 0x07, 1},
        {"VC-4 REI", ppVc4ReiMultiErrorDriver[0], 3, "TxVc4MultiMask", "TxVc4MultiEn", 3, 1},
        {"VC-3 B3", ppVc3B3MultiErrorDriver[0], 19, "TxVc3MultiMask", "TxVc3MultiEn", 0xFF, 1},
        {"STM-0 B1", ppStm0B1MultiErrorDriver[0], 0, "TxStm0MultiMask", "TxStm0MultiEn", 0, 1},
        {"STM-1", ppStm1MultiErrorDriver[0], 32, "TxStm1MultiMask", "TxStm1MultiEn", 0xFFFFFFFF, 1},
        {"STM-1 REI", ppStm1ReiMultiErrorDriver[0], 20, "TxStm1MultiMask", "TxStm1MultiEn", 20, 1},
        {"STM-4 B2", ppStm4B2MultiErrorDriver[0], 312, "TxStm4MultiMask", "TxStm4MultiEn", 0xFFFFFFFF, 4},
        {"STM-16 B2", ppStm16B2MultiErrorDriver[0], 5, "TxStm16MultiMask", "TxStm16MultiEn", 0x1F, 16},
        {"STM-16 REI", ppStm16ReiMultiErrorDriver[0], 7, "TxStm16MultiMask", "TxStm16MultiEn", 7, 1},
        {"OTU1 count", ppOtu1CountMultiErrorDriver[0], 123, "TxOtu1MultiMask", "TxOtu1MultiEn", 123, 1},
        {"OTU1 BIP", ppOtu1BipMultiErrorDriver[0], 122, "TxOtu1MultiMask", "TxOtu1MultiEn", 0xFFFF, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const injtest::SField mask = injtest::MapField(c.mask);
        const injtest::SField enable = injtest::MapField(c.enable);
        // Some rows share their registers, such as VC-4 B3 and VC-4 REI, so the enable left by the
        // row before must be off before Set can be seen to raise it.
        c.driver->Disable();
        ppPortTxInjNVal[0]->SendNow();
        ASSERT_EQ(injtest::Written(e, enable), 0u);
        const uint64_t mark = e.Mark();
        c.driver->Set(c.n);
        ppPortTxInjNVal[0]->SendNow();
        EXPECT_EQ(injtest::Written(e, mask), c.value);
        // The enable is expected even for the STM-0 B1 row, where zero errors give an empty mask.
        EXPECT_EQ(injtest::Written(e, enable), 1u);
        EXPECT_EQ(c.driver->GetMultiplier(), c.multiplier);
        // The enable comes after the mask's last byte.
        const std::vector<std::string> w = e.Generic().Writes(mark, {mask.offset, enable.offset});
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // logged.
        ASSERT_FALSE(w.empty());
        char last[16];
        std::snprintf(last, sizeof last, "W %04X", enable.offset);
        // Six characters cover the "W " and the four address digits. The value is left out of the
        // comparison, having been checked through the enable field above.
        EXPECT_EQ(w.back().substr(0, 6), last);
        // Disable leaves the mask.
        c.driver->Disable();
        ppPortTxInjNVal[0]->SendNow();
        EXPECT_EQ(injtest::Written(e, enable), 0u);
        EXPECT_EQ(injtest::Written(e, mask), c.value);
    }
}

}  // namespace
