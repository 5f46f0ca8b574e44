// The rings between the engine and the daemon: slots cleared by a new
// engine, commands that wait for a slot the daemon has not taken, the reader
// that keeps ring order, the pool's growth, segments that are not ours, and
// the route and the daemon's init script around Open and Close.
#include "platform-ui/voip/tests/support/VoipTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <thread>
#include <unistd.h>

namespace {

using voiptest::eventually;
using voiptest::VoipFixture;

using VoipRings = VoipFixture;

// Sets the command code alone, as these tests look at slots and their order. The package carries
// no port from here, yet the first test finds 1002 in the slot.
stVoipCmdPackage command(int cmd)
{
    stVoipCmdPackage p;
    p.set_cmd(cmd);
    return p;
}

TEST_F(VoipRings, ANewEngineClearsEveryReadyWordAndWritesFromSlotZero)
{
    makeEngine();
    ASSERT_NE(nullptr, g_traceMsg);
    ASSERT_NE(nullptr, g_engineCmd);
    ASSERT_NE(nullptr, g_engineResult);
    // Five commands move the write position on to slot 5, so that the new engine below can show
    // that it begins at slot 0 again.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(0, m_engine->SendCommand(command(26), 1140));
    uint8_t* const rings[] = {g_traceMsg, g_engineCmd, g_engineResult};
    const int sizes[] = {1284, 1140, 584};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 30; ++i) {
            // The ready word opens the slot and byte 9 lies behind it. The marker 0x5A would be
            // lost if a new engine zeroed whole slots instead of their ready words.
            voipSetSlotReady(rings[r] + i * sizes[r], 7);
            rings[r][i * sizes[r] + 9] = 0x5A;
        }
    makeEngine();
    uint8_t* const again[] = {g_traceMsg, g_engineCmd, g_engineResult};
    for (int r = 0; r < 3; ++r) {
        // The checks below still read through the pointers of the first engine, which hold good
        // only if the segment is mapped at the same address.
        EXPECT_EQ(rings[r], again[r]) << "the same segment";
        for (int i = 0; i < 30; ++i) {
            // Names ring and slot in one number: 214 is slot 14 of the third ring.
            SCOPED_TRACE(r * 100 + i);
            EXPECT_EQ(0u, voipSlotReady(rings[r] + i * sizes[r]));
            EXPECT_EQ(0x5A, rings[r][i * sizes[r] + 9]) << "only the ready words";
        }
    }
    // Had the write position been kept, this command would land in slot 5 and slot(0) would still
    // show an old one.
    ASSERT_EQ(0, m_engine->SendCommand(command(25), 1140));
    EXPECT_EQ(25, slot(0).cmd());
    EXPECT_EQ(1002, slot(0).port_id());
}

TEST_F(VoipRings, ACommandWaitsForItsSlotAndOverwritesNothing)
{
    makeEngine();
    // Slot i holds code 100 + i, so a slot that was written twice shows by its code.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(0, m_engine->SendCommand(command(100 + i), 1140));
    // The daemon has taken none: the 31st finds slot 0 still ready.
    EXPECT_EQ(-1, m_engine->SendCommand(command(26), 1140));
    EXPECT_EQ(100, slot(0).cmd());
    EXPECT_TRUE(slotReady(0));
    // Plays the daemon's part: the slot is free again once its ready word is down.
    take(0);
    // The refused send must not have moved the write position. If it had, this command would meet
    // slot 1, which is still ready, and fail too.
    ASSERT_EQ(0, m_engine->SendCommand(command(26), 1140));
    EXPECT_EQ(26, slot(0).cmd());
    EXPECT_EQ(101, slot(1).cmd());
}

TEST_F(VoipRings, APackageOfAnotherSizeIsRefused)
{
    makeEngine();
    // One byte less than the slot size of 1140 is enough for a refusal, and the slot must not be
    // marked ready.
    EXPECT_EQ(-1, m_engine->SendCommand(command(26), 1139));
    EXPECT_FALSE(slotReady(0));
}

TEST_F(VoipRings, TheReaderKeepsRingOrder)
{
    makeEngine().setCurrentMode(eVoipCheck);
    ASSERT_EQ(0, m_engine->Open());
    // Slot 3 is left out on purpose, to put a gap in front of slot 4.
    for (int i : {0, 1, 2, 4})
        putUnit(i, voiptest::statusUnit(i));
    ASSERT_TRUE(eventually([&] { return !unitReady(0) && !unitReady(1) && !unitReady(2); }));
    // That slot 4 is not read can only be seen by giving the reader time to do it wrongly. A slow
    // machine may hide a mistake here but cannot make the test fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(unitReady(4)) << "slot 4 waits for slot 3";
    // Filling the gap must release both slots, 3 and then 4, without a new write to slot 4.
    putUnit(3, voiptest::statusUnit(3));
    EXPECT_TRUE(eventually([&] { return !unitReady(3) && !unitReady(4); }));
    m_engine->Close();
}

TEST_F(VoipRings, ThePoolGrowsInStepsOf1024)
{
    makeEngine();
    const stVoipRetUnit unit = voiptest::statusUnit(0);
    // Sizes after each unit of 584 bytes: 584 fits 1024, 1168 needs 2048, 1752 still fits, 2336
    // needs 3072.
    const int sizes[] = {1024, 2048, 2048, 3072};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Open was not called, so nothing takes units out of the pool and the lengths add up.
        m_engine->AddtoPool(unit.wire, 584);
        EXPECT_EQ(sizes[i], m_engine->getPoolSize());
        EXPECT_EQ(584 * (i + 1), m_engine->getPoolLength());
    }
}

TEST_F(VoipRings, ASegmentOfAnotherSizeStaysUnattached)
{
    // The segment has to exist before the engine does. IPC_EXCL makes the call fail if the key is
    // already in use, so the size is surely 4096 and not that of an older segment.
    const int id = ::shmget(m_keys[1], 4096, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(id, 0);
    makeEngine();
    EXPECT_EQ(nullptr, g_engineCmd);
    EXPECT_NE(nullptr, g_engineResult);
    // Without its ring the engine must report the failure instead of writing through a null
    // pointer.
    EXPECT_EQ(-1, m_engine->SendCommand(command(26), 1140));
    m_engine->setCurrentMode(eVoipServer);
    EXPECT_EQ(-1, m_engine->StartTest());
    // A start whose command could not be sent must not leave the engine in the testing state.
    EXPECT_FALSE(m_engine->isTesting());
}

TEST_F(VoipRings, ASegmentOfAnotherOwnerStaysUnattached)
{
    // The size is the right one, 30 slots of 584 bytes, so the owner is the one thing the engine
    // can object to.
    const int id = ::shmget(m_keys[2], 30 * 584, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(id, 0);
    shmid_ds st{};
    ASSERT_EQ(0, ::shmctl(id, IPC_STAT, &st));
    st.shm_perm.uid = 65534;
    // Where the system refuses the change of owner there is nothing to test, so the test is
    // skipped and not failed.
    if (::shmctl(id, IPC_SET, &st) != 0)
        GTEST_SKIP() << "only root hands a segment to another user";
    makeEngine().setCurrentMode(eVoipCheck);
    EXPECT_EQ(nullptr, g_engineResult);
    EXPECT_NE(nullptr, g_engineCmd);
    ASSERT_EQ(0, m_engine->Open()) << "the reader ends at once";
    m_engine->Close();
}

TEST_F(VoipRings, OpenAddsTheDefaultRouteAndCloseDeletesExactlyIt)
{
    makeEngine(&makeNet("192.168.1.20", "192.168.1.1", "eth1"));
    ASSERT_EQ(0, m_engine->Open());
    m_engine->Close();
    // The second Close must find nothing left to undo; otherwise the route and the daemon would be
    // in the list twice.
    m_engine->Close();
    // The order counts too: the route is there before the daemon starts, and is deleted before the
    // daemon is told to stop.
    EXPECT_EQ((std::vector<std::string>{"route add default gw 192.168.1.1 dev eth1", "voipd start",
                                        "route del default gw 192.168.1.1 dev eth1", "voipd stop"}),
              toolCalls());
}

TEST_F(VoipRings, ARefusedDeviceNameRunsNoRoute)
{
    // A shell separator, an empty name, 16 characters where Linux allows 15 and a closing zero,
    // and a space that would add an argument to the route command.
    for (const char* device : {"eth0;x", "", "a-name-of-16-chr", "eth0 up"}) {
        SCOPED_TRACE(device);
        ::unlink((m_root + "/tools.log").c_str());
        // A refused name costs the route alone: Open still returns 0 and the daemon is still
        // started and stopped.
        makeEngine(&makeNet("192.168.1.20", "192.168.1.1", device));
        ASSERT_EQ(0, m_engine->Open());
        m_engine->Close();
        EXPECT_EQ((std::vector<std::string>{"voipd start", "voipd stop"}), toolCalls());
    }
}

TEST_F(VoipRings, ARouteThatFailedIsNotDeleted)
{
    // A route tool that fails: nothing was added, so nothing is deleted.
    const std::string tool = m_root + "/sbin/route";
    ::unlink(tool.c_str());
    // This program ignores its arguments and exits with a failure, so Open has to carry on without
    // the route.
    ASSERT_EQ(0, ::symlink("/bin/false", tool.c_str()));
    makeEngine(&makeNet("192.168.1.20", "192.168.1.1", "eth1"));
    ASSERT_EQ(0, m_engine->Open());
    m_engine->Close();
    EXPECT_EQ((std::vector<std::string>{"voipd start", "voipd stop"}), toolCalls());
}

}  // namespace
