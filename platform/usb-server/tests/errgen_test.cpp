// The error-rate generators of the stand-in: what the engine programmed, as
// `errgen` shows it, and the error-in-progress register each burst start
// raises for its busy ticks or, held, until the burst is cleared.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;
using usbsim::test::operator+;
using usbsim::test::Read;
using usbsim::test::Write;

Bytes Write32(uint16_t address, uint32_t value)
{
    Bytes b;
    for (int i = 0; i < 4; ++i)
        b = b + Write(static_cast<uint16_t>(address + i), static_cast<uint8_t>(value >> (8 * i)));
    return b;
}

// A burst as the engine's driver programs it on the generator at base:
// rate mode off, N, D, the length, the source, then the start bit.
Bytes Burst(uint16_t base, uint32_t n, uint32_t d, uint16_t length, uint8_t source)
{
    return Write(base + 9, 0x00) + Write32(base, n) + Write32(base + 4, d) + Write(base + 10, uint8_t(length)) +
           Write(base + 11, uint8_t(length >> 8)) + Write(base + 8, source) + Write(base + 9, 0x01);
}

class UsbErrGen : public ::testing::Test, public CServerFixture {
protected:
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }

    int Busy(uint16_t address)
    {
        const Bytes r = Exchange(Read(address) + Bytes{0x87}, 1);
        return r.empty() ? -1 : r[0];
    }
};

TEST_F(UsbErrGen, ShowsWhatEachGeneratorWasProgrammedWith)
{
    EXPECT_EQ(Status("errgen 0 1"), "ok n=0x00000000 d=0x00000000 source=0 length=0 rate=0 starts=0");
    ASSERT_TRUE(Synced(Burst(0x0110, 0x00200000, 0x83200000, 1000, 25), 0).empty());
    EXPECT_EQ(Status("errgen 0 1"), "ok n=0x00200000 d=0x83200000 source=25 length=1000 rate=0 starts=1");
    // The second generator and the other set keep their own.
    EXPECT_EQ(Status("errgen 0 2"), "ok n=0x00000000 d=0x00000000 source=0 length=0 rate=0 starts=0");
    ASSERT_TRUE(Synced(Write(0x8149, 0x02) + Write(0x8148, 7), 0).empty());
    EXPECT_EQ(Status("errgen 1 2"), "ok n=0x00000000 d=0x00000000 source=7 length=0 rate=1 starts=0");
    EXPECT_EQ(Status("errgen 1 1"), "ok n=0x00000000 d=0x00000000 source=0 length=0 rate=0 starts=0");
}

TEST_F(UsbErrGen, CountsRisesOfTheStartBitOnly)
{
    const struct {
        const char* what;
        Bytes batch;
        int starts;
    } steps[] = {
        {"a start", Write(0x0119, 0x01), 1},
        {"written 1 again", Write(0x0119, 0x01), 1},
        {"the rate bit beside it", Write(0x0119, 0x03), 1},
        {"cleared and started in one batch", Write(0x0119, 0x00) + Write(0x0119, 0x01), 2},
        {"cleared", Write(0x0119, 0x02), 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(Synced(s.batch, 0).empty());
        EXPECT_EQ(Status("errgen 0 1").substr(Status("errgen 0 1").rfind("starts=")),
                  "starts=" + std::to_string(s.starts));
    }
}

TEST_F(UsbErrGen, BusyForItsTicksAfterEachStart)
{
    // The default: one tick.
    EXPECT_EQ(Busy(0x0110), 0);
    ASSERT_TRUE(Synced(Burst(0x0110, 1, 2, 1, 23), 0).empty());
    EXPECT_EQ(Busy(0x0110), 1);
    EXPECT_EQ(Busy(0x0140), 0);  // the other generator is idle
    ASSERT_EQ(Status("step").rfind("ok", 0), 0u);
    EXPECT_EQ(Busy(0x0110), 0);

    ASSERT_EQ(Status("errgen 1 2 busy 3"), "ok");
    ASSERT_TRUE(Synced(Burst(0x8140, 1, 2, 12, 0), 0).empty());
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(Busy(0x8140), 1);
        ASSERT_EQ(Status("step").rfind("ok", 0), 0u);
    }
    EXPECT_EQ(Busy(0x8140), 0);
    // A clear ends a burst early; busy 0 never shows one.
    ASSERT_TRUE(Synced(Write(0x8149, 0x00) + Write(0x8149, 0x01), 0).empty());
    EXPECT_EQ(Busy(0x8140), 1);
    ASSERT_TRUE(Synced(Write(0x8149, 0x00), 0).empty());
    EXPECT_EQ(Busy(0x8140), 0);
    ASSERT_EQ(Status("errgen 1 2 busy 0"), "ok");
    ASSERT_TRUE(Synced(Write(0x8149, 0x01), 0).empty());
    EXPECT_EQ(Busy(0x8140), 0);
}

TEST_F(UsbErrGen, HoldKeepsItBusyUntilCleared)
{
    ASSERT_EQ(Status("errgen 0 1 busy hold"), "ok");
    ASSERT_TRUE(Synced(Burst(0x0110, 1, 2, 1, 23), 0).empty());
    ASSERT_EQ(Status("step 50").rfind("ok", 0), 0u);
    EXPECT_EQ(Busy(0x0110), 1);
    ASSERT_TRUE(Synced(Write(0x0119, 0x00), 0).empty());
    EXPECT_EQ(Busy(0x0110), 0);
    // A new setting takes over a held burst at once: two more ticks.
    ASSERT_TRUE(Synced(Write(0x0119, 0x01), 0).empty());
    ASSERT_EQ(Status("errgen 0 1 busy 2"), "ok");
    ASSERT_EQ(Status("step").rfind("ok", 0), 0u);
    EXPECT_EQ(Busy(0x0110), 1);
    ASSERT_EQ(Status("step").rfind("ok", 0), 0u);
    EXPECT_EQ(Busy(0x0110), 0);
    ASSERT_TRUE(Synced(Write(0x0119, 0x00), 0).empty());
    // While idle the register reads the read plane, as before.
    ASSERT_EQ(Status("poke 0x0110 0x5A"), "ok");
    EXPECT_EQ(Busy(0x0110), 0x5A);
}

TEST_F(UsbErrGen, RefusesWhatItDoesNotKnow)
{
    const std::string usage = "fail usage: errgen SET 1|2 | errgen SET 1|2 busy [TICKS]|hold, TICKS 0..1000000";
    for (const char* line : {"errgen 0", "errgen 0 3", "errgen 0 0", "errgen 0 1 busy 1000001", "errgen 0 1 busy x",
                             "errgen 0 1 idle", "errgen 0 1 busy 2 3"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Status(line), usage);
    }
    EXPECT_EQ(Status("errgen 2 1").rfind("fail", 0), 0u);
    // Nothing refused was set: a start still keeps it busy for one tick.
    ASSERT_TRUE(Synced(Write(0x0119, 0x01), 0).empty());
    ASSERT_EQ(Status("step").rfind("ok", 0), 0u);
    EXPECT_EQ(Busy(0x0110), 0);
}

}  // namespace
