// The robbed-bit signalling of the 1.5 Mbit/s transmitter over the stand-in:
// the 96 cells of each state and channel, the AB user value repeated into C
// and D, the wink's timed steps with its status event writing ONHOOK back,
// a transaction that meets a running wink, and the move between the ABCD
// and AB executables with the framing.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1TxExecutables.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds1TxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterPorts.h"

namespace {

using namespace blocktest::values;
using namespace ds1txtest;

// The 96 cells with channel c (1 to 24) holding its ABCD value, A first:
// bit k of the value's A-first order at cell (c - 1) + 24 k.
std::string Signalling(const std::vector<std::pair<int, int>>& channels)
{
    std::string cells(96, '0');
    for (const auto& ch : channels)
        for (int k = 0; k < 4; ++k)
            if ((ch.second >> (3 - k)) & 1)
                cells[(ch.first - 1) + 24 * k] = '1';
    return cells;
}

class Ds1TxSignalling : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    // The VF test on a DS1 line of the framing.
    void VfOn(int32_t framing)
    {
        ASSERT_TRUE(engine.Ds1Line(framing)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); })) << engine.Generic().Refusal();
        ASSERT_TRUE(ppParamTx1M5Vf[0]->Read(0));
    }
    CDs1TxEngine engine;
};

TEST_F(Ds1TxSignalling, EachStateOnTheVfChannelAndZeroElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(VfOn(DS1_ESF));
    ASSERT_TRUE(ppParamTx1M5VfABCDEn[0]->Read(0));
    ASSERT_FALSE(ppParamTx1M5VfABEn[0]->Read(0));
    const struct {
        const char* name;
        uint8_t channel;
        int32_t type;
        uint8_t user;
        int sent;
    } cases[] = {
        {"channel 24 off-hook", 24, DS1_SIG_OFFHOOK, 0, 15},
        {"channel 1 off-hook", 1, DS1_SIG_OFFHOOK, 0, 15},
        {"on-hook", 12, DS1_SIG_ONHOOK, 5, 0},
        {"user 0110", 3, DS1_SIG_USER, 6, 6},
        {"user 1001", 20, DS1_SIG_USER, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every channel written last with its value: mark the cells all on first.
        for (int cell = 0; cell < 96; ++cell)
            ppPortTx1M5VfAbcd[0]->Write(static_cast<uint8_t>(0x80 | cell));
        const uint64_t mark = engine.Generic().Mark();
        ASSERT_TRUE(engine.Write([&] {
            ppParamTx1M5VfChannel[0]->Write(c.channel, 0);
            ppParamTx1M5VfABCDType[0]->Write(c.type, 0);
            ppParamTx1M5VfABCD[0]->Write(c.user, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({{c.channel, c.sent}}));
        EXPECT_EQ(engine.Bytes(mark, kAbcd).size(), 96u) << "four writes for each of the 24 channels";
    }
    // Channel 24 off-hook: its cells 23, 47, 71 and 95 only.
    ASSERT_TRUE(engine.Write([] {
        ppParamTx1M5VfChannel[0]->Write(24, 0);
        ppParamTx1M5VfABCDType[0]->Write(DS1_SIG_OFFHOOK, 0);
    }));
    const std::string cells = engine.Cells(kAbcd, 96);
    for (int cell = 0; cell < 96; ++cell)
        EXPECT_EQ(cells[cell], (cell == 23 || cell == 47 || cell == 71 || cell == 95) ? '1' : '0') << cell;

    // Switching the VF test off leaves the cells as they are.
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(false, 0); }));
    EXPECT_TRUE(engine.Bytes(mark, kAbcd).empty());
    EXPECT_EQ(engine.Cells(kAbcd, 96), cells);
}

TEST_F(Ds1TxSignalling, AbUserValueRepeatsIntoCAndD)
{
    ASSERT_NO_FATAL_FAILURE(VfOn(DS1_SF));
    ASSERT_TRUE(ppParamTx1M5VfABEn[0]->Read(0));
    const struct {
        uint8_t user;
        int sent;
    } cases[] = {{2, 0xA}, {1, 0x5}, {3, 0xF}, {0, 0x0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.user));
        const uint64_t mark = engine.Generic().Mark();
        ASSERT_TRUE(engine.Write([&] {
            ppParamTx1M5VfChannel[0]->Write(5, 0);
            ppParamTx1M5VfABType[0]->Write(DS1_SIG_USER, 0);
            ppParamTx1M5VfAB[0]->Write(c.user, 0);
        })) << engine.Generic().Refusal();
        EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({{5, c.sent}}));
        // Channel 5's four writes: A (cell 4), B (28), C (52), D (76).
        const std::vector<int> bytes = engine.Bytes(mark, kAbcd);
        ASSERT_EQ(bytes.size(), 96u);
        EXPECT_EQ(std::vector<int>(bytes.begin() + 16, bytes.begin() + 20),
                  (std::vector<int>{(c.sent & 8 ? 0x80 : 0) | 4, (c.sent & 4 ? 0x80 : 0) | 28,
                                    (c.sent & 2 ? 0x80 : 0) | 52, (c.sent & 1 ? 0x80 : 0) | 76}));
    }
    // A user value beyond the AB bits is the parameter's to refuse.
    EXPECT_FALSE(engine.Write([] { ppParamTx1M5VfAB[0]->Write(4, 0); }));
    EXPECT_EQ(ppParamTx1M5VfAB[0]->Read(0), 0);
}

TEST_F(Ds1TxSignalling, FramingMovesTheSignallingBetweenTheExecutables)
{
    ASSERT_NO_FATAL_FAILURE(VfOn(DS1_ESF));
    ASSERT_TRUE(engine.Write([] {
        ppParamTx1M5VfChannel[0]->Write(2, 0);
        ppParamTx1M5VfABCDType[0]->Write(DS1_SIG_USER, 0);
        ppParamTx1M5VfABCD[0]->Write(0xC, 0);
        ppParamTx1M5VfABType[0]->Write(DS1_SIG_USER, 0);
        ppParamTx1M5VfAB[0]->Write(1, 0);
    })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({{2, 0xC}}));
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5Framing[0]->Write(DS1_SF, 0); }));
    EXPECT_FALSE(ppParamTx1M5VfABCDEn[0]->Read(0));
    ASSERT_TRUE(ppParamTx1M5VfABEn[0]->Read(0));
    EXPECT_EQ(engine.Bytes(mark, kAbcd).size(), 96u) << "the AB executable rewrites every channel";
    EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({{2, 0x5}}));
}

// The wink on channel 5 of an SF line. The status events run when the test
// runs them, so a wink's end is seen as its thread's end.
class Ds1TxWink : public Ds1TxSignalling {
protected:
    void SetUp() override
    {
        Ds1TxSignalling::SetUp();
        ASSERT_NO_FATAL_FAILURE(VfOn(DS1_SF));
        ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfChannel[0]->Write(5, 0); }));
    }
    // Waits, generously, for the wink thread to end (its last step fires the
    // event), then runs the event's transaction: whether on-hook again.
    bool BackOnHook()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ppVfAbExec[0]->IsRunning()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        engine.Generic().RunEvents();
        return ppParamTx1M5VfABType[0]->Read(0) == DS1_SIG_ONHOOK;
    }
    // Channel 5's A cell (4) writes from the mark on, with their times.
    std::vector<std::pair<double, int>> ChannelFive(uint64_t mark)
    {
        std::vector<std::pair<double, int>> a;
        for (const auto& w : engine.TimedBytes(mark, kAbcd))
            if ((w.second & 0x7F) == 4)
                a.push_back(w);
        return a;
    }
};

TEST_F(Ds1TxWink, OnHookThenOffHookThenOnHookAgain)
{
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_WINK, 0); }));
    ASSERT_TRUE(BackOnHook());
    const std::vector<std::pair<double, int>> a = ChannelFive(mark);
    // On-hook at once, off-hook by the wink thread, on-hook by the status event.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].second, 0x04);
    EXPECT_EQ(a[1].second, 0x84);
    EXPECT_EQ(a[2].second, 0x04);
    EXPECT_GE(a[1].first - a[0].first, 90.0) << "100 ms on-hook";
    EXPECT_GE(a[2].first - a[1].first, 90.0) << "at least 100 ms off-hook";
    EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({}));
}

TEST_F(Ds1TxWink, ATransactionDuringAWinkWaitsForItsEnd)
{
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_WINK, 0); }));
    ASSERT_TRUE(ppVfAbExec[0]->IsRunning());
    const uint64_t mark = engine.Generic().Mark();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_OFFHOOK, 0); }));
    const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The wink is over before the new state is written: the last write is
    // the new state's.
    EXPECT_FALSE(ppVfAbExec[0]->IsRunning());
    EXPECT_LT(waited, 80.0) << "the stop ends the wink's 100 ms sleep early";
    // A stopped wink leaves no end of its own behind.
    engine.Generic().RunEvents();
    const std::vector<std::pair<double, int>> a = ChannelFive(mark);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back().second, 0x84);
    EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_OFFHOOK);
    EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({{5, 15}}));
    // A wink after it runs to its end as usual.
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_WINK, 0); }));
    EXPECT_TRUE(BackOnHook());
}

TEST_F(Ds1TxWink, ASettingMadeWhileTheWinksEndIsQueuedStays)
{
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_WINK, 0); }));
    // The wink's thread has sent its off-hook step and queued its end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ppVfAbExec[0]->IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_FALSE(ppVfAbExec[0]->IsRunning());
    ASSERT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_WINK);
    const struct {
        const char* name;
        std::function<void()> write;
        int32_t type;
        int sent;
    } cases[] = {
        {"a new state", [] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_OFFHOOK, 0); }, DS1_SIG_OFFHOOK, 15},
        {"a user value",
         [] {
             ppParamTx1M5VfABType[0]->Write(DS1_SIG_USER, 0);
             ppParamTx1M5VfAB[0]->Write(1, 0);
         },
         DS1_SIG_USER, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Write(c.write)) << engine.Generic().Refusal();
        engine.Generic().RunEvents();
        EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), c.type) << "the wink's end does not undo it";
        EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({{5, c.sent}}));
        ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_WINK, 0); }));
        while (ppVfAbExec[0]->IsRunning() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_FALSE(ppVfAbExec[0]->IsRunning());
    }
    // With nothing set after it, the wink still ends on-hook.
    EXPECT_TRUE(BackOnHook());
    EXPECT_EQ(engine.Cells(kAbcd, 96), Signalling({}));
}

TEST_F(Ds1TxWink, SwitchedOffWhileItsEndIsQueuedTheWinkStillEndsOnHook)
{
    ASSERT_TRUE(engine.Write([] { ppParamTx1M5VfABType[0]->Write(DS1_SIG_WINK, 0); }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ppVfAbExec[0]->IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_FALSE(ppVfAbExec[0]->IsRunning());
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(false, 0); })) << engine.Generic().Refusal();
    ASSERT_FALSE(ppParamTx1M5Vf[0]->Read(0));
    engine.Generic().RunEvents();
    EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_ONHOOK) << "not a wink again when switched back on";
    ASSERT_TRUE(engine.Write([] { ppParamVf[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_FALSE(ppVfAbExec[0]->IsRunning());
}

}  // namespace
