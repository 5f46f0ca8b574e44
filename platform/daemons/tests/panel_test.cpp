// kesta-daemons --panel: the chassis panel segment with the scenario's
// boards and port sets, its removal at exit, the board about query and the
// test-mode query's series of reports, and the health counters on the
// control port.
#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>

namespace {

using daemonsim::test::CDaemonsProcess;
using daemonsim::test::CUdpPeer;
using daemonsim::test::le32At;
using daemonsim::test::msSince;
using daemonsim::test::SDatagram;
using daemonsim::test::unitBytes;

using Clock = std::chrono::steady_clock;

class Panel : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario)
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        m_daemons->SetExtraArgs({"--panel"});
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    int segment() const
    {
        const key_t key = ftok((m_root.path() + "/usr/local/kesta/share/res/keys/appres").c_str(), 117);
        return key == -1 ? -1 : shmget(key, 0, 0);
    }
    std::vector<uint8_t> query(int board, int portset, int app, const char* serial)
    {
        std::vector<uint8_t> q(48, 0);
        daemonsim::putLe32(&q[0], static_cast<uint32_t>(portset | board << 16));
        daemonsim::putLe32(&q[4], static_cast<uint32_t>(app));
        daemonsim::putLe32(&q[8], static_cast<uint32_t>(board));
        daemonsim::putLe32(&q[12], static_cast<uint32_t>(portset));
        std::memcpy(&q[16], serial, std::strlen(serial));
        return q;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
};

TEST_F(Panel, KeepsTheScenariosBoardsInAPrivateSegmentUntilItEnds)
{
    start({"board 2 4 SNUJ000000000002", "portset 2 1 3 status 4 elapsed 61 rate 2.5G", "panel-valid 1"});
    const int id = segment();
    ASSERT_GE(id, 0);
    shmid_ds st{};
    ASSERT_EQ(0, shmctl(id, IPC_STAT, &st));
    EXPECT_EQ(8732u, st.shm_segsz);
    EXPECT_EQ(0600u, st.shm_perm.mode & 0777);
    auto* p = static_cast<const uint8_t*>(shmat(id, nullptr, SHM_RDONLY));
    ASSERT_NE(reinterpret_cast<const uint8_t*>(-1), p);
    const uint8_t* board = p + 764 + 1328 * 2;
    EXPECT_EQ(1u, daemonsim::getLe32(p + 500));
    EXPECT_EQ(1u, daemonsim::getLe32(board + 4));
    EXPECT_EQ(4u, daemonsim::getLe32(board + 8));
    EXPECT_EQ(0, std::memcmp(board + 12, "SNUJ000000000002", 16));
    EXPECT_EQ(2u, daemonsim::getLe32(board + 268));
    const uint8_t* set = board + 272 + 264;
    EXPECT_EQ(3u, daemonsim::getLe32(set + 4));
    EXPECT_EQ(4, set[88]);
    EXPECT_EQ(1, set[94]);
    EXPECT_EQ(61u, daemonsim::getLe32(set + 100));
    EXPECT_EQ(0, std::memcmp(set + 104, "2.5G", 5));
    shmdt(p);
    EXPECT_EQ("ok 0 cause=0 app=3", m_daemons->Command("health 2 1"));
    EXPECT_EQ("ok 4", m_daemons->Command("portstatus 2 1")) << "the status type as a word";
    for (const char* bad : {"portstatus 6 0", "portstatus 2 4", "portstatus 2", "portstatus 2 1 1"})
        EXPECT_EQ(0u, m_daemons->Command(bad).rfind("fail", 0)) << bad;
    EXPECT_EQ(0u, m_daemons->Command("board 5 none").rfind("ok", 0));
    EXPECT_EQ(0u, m_daemons->Command("board 6 1 X").rfind("fail", 0));
    EXPECT_EQ(0u, m_daemons->Command("board 1 1 SERIAL-OF-17-CHARS").rfind("fail", 0));
    EXPECT_EQ(0, m_daemons->Stop());
    EXPECT_EQ(-1, segment()) << "removed at exit";
}

TEST_F(Panel, AnswersTheTestModeQueryWithASeriesEndingInTheEndOfList)
{
    start({"board 1 3 SNUK000000000001", "mode 1 0 sonet oc192 OC-192 Test", "mode 1 0 otn otu2 dual OTU2",
           "mode 1 1 sdh stm64 STM-64"});
    CUdpPeer client;
    const auto sent = Clock::now();
    ASSERT_TRUE(client.Send(m_daemons->EngineAddress(), unitBytes(10084, 0, 77, query(1, 0, 2, "SNUK000000000001"))));
    std::vector<long> at;
    std::vector<std::vector<uint8_t>> got;
    SDatagram d;
    while (got.size() < 3 && client.Receive(&d, 2000)) {
        at.push_back(msSince(sent));
        got.push_back(d.bytes);
    }
    ASSERT_EQ(3u, got.size());
    EXPECT_LT(at[0], 200) << "the first within 0.2 s";
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_LT(at[i] - at[i - 1], 400) << "gaps under 0.4 s";
    const char* names[] = {"oc192", "otu2", ""};
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<uint8_t>& u = got[i];
        ASSERT_EQ(32u + 828u, u.size());
        EXPECT_EQ(20084u, le32At(u, 12));
        EXPECT_EQ(77u, le32At(u, 16)) << "the cookie";
        EXPECT_EQ(static_cast<uint32_t>(1 << 16), le32At(u, 32)) << "the magic echoed";
        EXPECT_EQ(i == 2 ? 1u : 0u, le32At(u, 36)) << "flag_endnull";
        EXPECT_EQ(2u, le32At(u, 40));
        EXPECT_EQ(1u, le32At(u, 44));
        EXPECT_EQ(0u, le32At(u, 48));
        EXPECT_EQ(std::string(names[i]), reinterpret_cast<const char*>(&u[32 + 244]));
    }
    EXPECT_EQ(1u, le32At(got[1], 32 + 436)) << "dual-port";
    EXPECT_FALSE(client.Receive(&d, 300)) << "nothing after the end of the list";
}

TEST_F(Panel, StallsTheSeriesAsScripted)
{
    start({"board 0 7 SNUP000000000000", "mode 0 0 fc fc16 16G FC", "mode-gap 10 600"});
    CUdpPeer client;
    ASSERT_TRUE(client.Send(m_daemons->EngineAddress(), unitBytes(10084, 0, 1, query(0, 0, 1, ""))));
    SDatagram d;
    ASSERT_TRUE(client.Receive(&d, 1000));
    const auto first = Clock::now();
    ASSERT_TRUE(client.Receive(&d, 2000));
    EXPECT_GE(msSince(first), 500) << "the end of the list 0.6 s later";
    EXPECT_EQ(1u, le32At(d.bytes, 36));
}

TEST_F(Panel, AnswersTheAboutQueryWithItsMagic)
{
    start({"board 4 9 SNUE000000000004"});
    CUdpPeer client;
    std::vector<uint8_t> q(24, 0);
    daemonsim::putLe32(&q[0], 4u << 16);
    daemonsim::putLe32(&q[4], 4);
    ASSERT_TRUE(client.Send(m_daemons->EngineAddress(), unitBytes(10082, 0, 5, q)));
    SDatagram d;
    ASSERT_TRUE(client.Receive(&d, 1000));
    ASSERT_EQ(32u + 872u, d.bytes.size());
    EXPECT_EQ(20082u, le32At(d.bytes, 12));
    EXPECT_EQ(4u << 16, le32At(d.bytes, 32));
    EXPECT_EQ(4u, le32At(d.bytes, 36));
    EXPECT_STREQ("SNUE000000000004", reinterpret_cast<const char*>(&d.bytes[40]));
}

TEST(PanelOff, RefusesThePanelLinesWithoutTheOption)
{
    qotest::TempDir root;
    CDaemonsProcess daemons(root.path());
    std::string error;
    ASSERT_TRUE(daemons.Start(&error)) << error;
    EXPECT_EQ("fail no panel segment (start with --panel)", daemons.Command("board 0 1 X"));
    EXPECT_EQ("fail no panel segment (start with --panel)", daemons.Command("health 0 0"));
    EXPECT_EQ("fail no panel segment (start with --panel)", daemons.Command("portstatus 0 0"));
    EXPECT_EQ(0, daemons.Stop());
}

}  // namespace
