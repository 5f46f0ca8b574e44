// The hardware tick and the scripted per-tick changes, stepped by hand.

#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using usbsim::CTickChange;
using usbsim::test::Bytes;
using usbsim::test::CServerFixture;

class UsbTick : public ::testing::Test, public CServerFixture {
protected:
    // Both transmit areas' tick registers, read over the wire in one batch.
    Bytes WireTicks() { return Exchange({0x91, 0x00, 0x00, 0x91, 0x80, 0x00, 0x87}, 2); }

    uint32_t Read(uint16_t address, uint8_t width)
    {
        Bytes b;
        server->Module().GetRead(address, width, &b);
        uint32_t v = 0;
        for (size_t i = 0; i < b.size(); ++i)
            v |= static_cast<uint32_t>(b[i]) << (8 * i);
        return v;
    }

    void Add(CTickChange::EKind kind, uint16_t address, uint8_t width, std::vector<uint32_t> values)
    {
        CTickChange c;
        c.kind = kind;
        c.address = address;
        c.width = width;
        if (kind == CTickChange::EKind::Add || kind == CTickChange::EKind::Xor)
            c.operand = values.at(0);
        else
            c.values = std::move(values);
        std::string why;
        ASSERT_TRUE(server->Module().AddTickChange(c, &why)) << why;
    }
};

TEST_F(UsbTick, StepAdvancesTheTickOfEachTransmitArea)
{
    EXPECT_EQ(WireTicks(), (Bytes{0, 0}));
    server->Step();
    EXPECT_EQ(WireTicks(), (Bytes{1, 1}));
    server->Step(3);
    EXPECT_EQ(WireTicks(), (Bytes{4, 4}));
    // An 8-bit number: 255 is followed by 0.
    server->Module().SetRead(0x0000, {0xFE});
    server->Step(2);
    EXPECT_EQ(WireTicks(), (Bytes{0x00, 6}));
}

TEST_F(UsbTick, SkipMovesTheNumberWithoutTheScriptedChanges)
{
    Add(CTickChange::EKind::Add, 0x4100, 1, {1});
    server->Module().SetRead(0x0000, {10});
    server->Skip(3);  // the engine sees 10 -> 13
    EXPECT_EQ(WireTicks()[0], 13);
    EXPECT_EQ(Read(0x4100, 1), 0u);
    server->Step(3);
    EXPECT_EQ(WireTicks()[0], 16);
    EXPECT_EQ(Read(0x4100, 1), 3u);
}

TEST_F(UsbTick, ScriptedChangesRunOncePerTick)
{
    server->Module().SetRead(0x4200, {0xFE, 0xFF});
    Add(CTickChange::EKind::Add, 0x4200, 2, {1});           // 16-bit counter, wraps
    Add(CTickChange::EKind::Add, 0x4210, 4, {0x01000000});  // 32-bit, little-endian
    Add(CTickChange::EKind::Xor, 0x4220, 1, {0x81});        // flags toggling
    Add(CTickChange::EKind::Sequence, 0x4230, 1, {5, 6, 7});
    Add(CTickChange::EKind::Cycle, 0x4240, 1, {1, 0});
    // The byte analyser's bit errors count in 28 bits.
    server->Module().SetRead(0xCB01, {0xF0, 0xFF, 0xFF, 0x0F});
    Add(CTickChange::EKind::Add, 0xCB01, 4, {0x10});
    const uint32_t counter[] = {0xFFFF, 0x0000, 0x0001, 0x0002};
    const uint32_t byteBitErrors[] = {0x00000000, 0x00000010, 0x00000020, 0x00000030};
    const uint32_t flags[] = {0x81, 0x00, 0x81, 0x00};
    const uint32_t seq[] = {5, 6, 7, 7};
    const uint32_t cycle[] = {1, 0, 1, 0};
    for (int t = 0; t < 4; ++t) {
        server->Step();
        EXPECT_EQ(Read(0x4200, 2), counter[t]) << "tick " << t;
        EXPECT_EQ(Read(0x4210, 4), 0x01000000u * (t + 1)) << "tick " << t;
        EXPECT_EQ(Read(0xCB01, 4), byteBitErrors[t]) << "tick " << t;
        EXPECT_EQ(Read(0x4220, 1), flags[t]) << "tick " << t;
        EXPECT_EQ(Read(0x4230, 1), seq[t]) << "tick " << t;
        EXPECT_EQ(Read(0x4240, 1), cycle[t]) << "tick " << t;
    }
    // The finished sequence is gone; the others stay until cleared.
    EXPECT_EQ(server->Module().TickChanges().size(), 5u);
    server->Module().ClearTickChanges();
    server->Step();
    EXPECT_EQ(Read(0x4200, 2), 0x0002u);
    // And the engine reads them like any register.
    EXPECT_EQ(Exchange({0x91, 0x42, 0x00, 0x90, 0x01, 0x87}, 2), (Bytes{0x02, 0x00}));
}

TEST_F(UsbTick, BadScriptsAreRefused)
{
    struct CBad {
        CTickChange::EKind kind;
        uint32_t address;
        uint8_t width;
        uint32_t operand;
        std::vector<uint32_t> values;
    } const bad[] = {
        {CTickChange::EKind::Add, 0x10, 3, 1, {}},      {CTickChange::EKind::Add, 0xFFFF, 2, 1, {}},
        {CTickChange::EKind::Add, 0x10000, 1, 1, {}},   {CTickChange::EKind::Xor, 0x10, 1, 0x100, {}},
        {CTickChange::EKind::Sequence, 0x10, 1, 0, {}}, {CTickChange::EKind::Cycle, 0x10, 2, 0, {1, 0x10000}},
    };
    for (const CBad& b : bad) {
        CTickChange c;
        c.kind = b.kind;
        c.address = b.address;
        c.width = b.width;
        c.operand = b.operand;
        c.values = b.values;
        std::string why;
        EXPECT_FALSE(server->Module().AddTickChange(c, &why)) << usbsim::describeTickChange(c);
        EXPECT_FALSE(why.empty());
    }
    EXPECT_TRUE(server->Module().TickChanges().empty());
}

TEST_F(UsbTick, FreezeStopsTheClockAndStepStillWorks)
{
    EXPECT_TRUE(server->Frozen());
    server->Resume();
    EXPECT_FALSE(server->Frozen());
    // The running clock moves on its own (100 ms a tick; the wait is only a bound).
    const uint8_t start = server->Module().TickValues()[0];
    for (int i = 0; i < 1000 && server->Module().TickValues()[0] == start; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(server->Module().TickValues()[0], start);
    server->Freeze();
    const uint8_t frozen = server->Module().TickValues()[0];
    server->Step();
    EXPECT_EQ(server->Module().TickValues()[0], static_cast<uint8_t>(frozen + 1));
}

// Ticks that come due while nobody looks are run, each whole, by the next
// look: the VCXO counter moved by its rate once for every tick the tick
// number moved, and as many ticks as the time that passed holds.
TEST_F(UsbTick, TicksNobodySawAreRunWholeByTheNextLook)
{
    using Clock = std::chrono::steady_clock;
    constexpr uint32_t kRate = 1000;
    ASSERT_TRUE(server->Module().SetVcxoRate(0, kRate));
    const uint32_t count0 = Read(usbsim::transmitAddress(0, usbsim::kVcxoCount), 4);
    const uint8_t tick0 = server->Module().TickValues()[0];
    const auto from = Clock::now();
    server->Resume();
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    server->Freeze();
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from).count();
    const uint8_t ticks = static_cast<uint8_t>(server->Module().TickValues()[0] - tick0);
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, passed / 100);
    EXPECT_EQ(Read(usbsim::transmitAddress(0, usbsim::kVcxoCount), 4) - count0, ticks * kRate);
}

// A freeze holds from the moment it returns, also when it comes just as the
// running clock's next tick falls due (a period after the clock was run):
// freezes timed around that moment, each watched for longer than a period.
TEST_F(UsbTick, NoTickFollowsAFreeze)
{
    using Clock = std::chrono::steady_clock;
    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto run = Clock::now();
        server->Resume();
        std::this_thread::sleep_until(run + std::chrono::microseconds(100000 + 20 * attempt));
        server->Freeze();
        const uint8_t frozen = server->Module().TickValues()[0];
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        EXPECT_EQ(server->Module().TickValues()[0], frozen);
    }
}

}  // namespace
