// The two worker threads beside the user-interface thread: units from the
// ring parsed while the tab reads copies, and the stand-in daemon driven
// through the init script from a check test to a phone call.
#include "platform-ui/voip/tests/support/VoipTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {

using voiptest::eventually;
using voiptest::phoneUnit;
using voiptest::statusUnit;
using voiptest::VoipFixture;

using VoipThreads = VoipFixture;

TEST_F(VoipThreads, UnitsParsedWhileTheTabReadsCopies)
{
    makeEngine().setCurrentMode(eVoipServer);
    // The test has to be started before the first unit comes, since units that arrive before a
    // start are not stored.
    ASSERT_EQ(0, m_engine->StartTest());
    ASSERT_EQ(0, m_engine->Open());
    CVoipResultManager* manager = m_engine->getResult();
    constexpr int kUnits = 10000;
    // In the reader's place, without its pause between slots; the pool is
    // kept short so that it never holds more than a few units.
    std::thread feeder([&] {
        for (int i = 0; i < kUnits; ++i) {
            // The feeder goes on at exactly 8 units, so the pool peaks at 9 of them, 5256 bytes.
            while (m_engine->getPoolLength() > 8 * 584)
                std::this_thread::yield();
            // The status changes with each unit, so that the event list is written all the time
            // too. Neither code ends a test. The last index, 9999, is odd and gives the 5 expected
            // at the end.
            const stVoipRetUnit u = statusUnit(i % 2 ? 5 : 3);
            m_engine->AddtoPool(u.wire, 584);
        }
    });
    // The count is raised on the parser's thread, so it is read under the same lock that guards
    // the posted codes.
    auto reports = [&] {
        std::lock_guard<std::mutex> hold(m_postedLock);
        return m_reports;
    };
    // Caps the loop, so that reports that stop coming do not keep it running for ever.
    int reads = 0;
    while (reports() < kUnits && reads < 10000000) {
        // The values do not matter. The calls are here to meet the parser in the middle of its
        // writes.
        const stVoipRet copy = manager->getTestResult();
        (void)copy;
        (void)manager->getEventCount();
        (void)manager->getLastResultStatus();
        {
            // result() hands out the record itself and not a copy, so the reader must hold the
            // record lock for as long as it looks at a field.
            std::lock_guard<std::mutex> hold(manager->recordLock());
            (void)result(eVoipServer).moslq_up();
        }
        ++reads;
        std::this_thread::yield();
    }
    // A thread that is still joinable when its object is destroyed ends the whole program, so the
    // join comes before the last checks.
    feeder.join();
    EXPECT_TRUE(eventually([&] { return reports() == kUnits; }));
    // 10000 units went in, but the array holds 1024; the newest status must still be the last one.
    EXPECT_EQ(1024, manager->getUnitCount());
    EXPECT_EQ(5, manager->getLastResultStatus());
    m_engine->Close();
}

TEST_F(VoipThreads, CloseEndsTheThreadsAtOnce)
{
    makeEngine();
    ASSERT_EQ(0, m_engine->Open());
    const auto start = std::chrono::steady_clock::now();
    m_engine->Close();
    // Two seconds leave room for a slow machine, yet fail the test if a thread first sleeps out a
    // long wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Nothing of the pool may be left allocated once the threads are gone.
    EXPECT_EQ(0, m_engine->getPoolSize());
}

class VoipDaemon : public VoipFixture {
protected:
    std::vector<std::string> packages()
    {
        std::vector<std::string> lines;
        std::ifstream in(m_root + "/var/log/voip-engine.packages");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(VoipDaemon, ACheckTestAndACallAgainstTheStandIn)
{
    // Must come before Open, which runs the init script that starts the daemon.
    installDaemon("--incoming sip:carol@example.net");
    makeEngine(&makeNet("192.168.1.20", "192.168.1.1", "eth1")).setCurrentMode(eVoipCheck);
    setup(eVoipCheck).set_serveraddr("10.9.9.9");
    setup(eVoipCheck).set_duration(20);
    setup(eVoipCheck).set_jitter(60);
    ASSERT_EQ(0, m_engine->Open());
    ASSERT_EQ(0, m_engine->StartTest());
    CVoipResultManager* manager = m_engine->getResult();
    // The test is not stopped from here: the closing unit has to travel through the ring and the
    // parser to end it.
    ASSERT_TRUE(eventually([&] { return !m_engine->isTesting(); })) << "the stand-in completes the check";
    EXPECT_EQ(13, manager->getLastResultStatus());
    // The texts depend on the current mode, so they are read before the switch to the phone below.
    EXPECT_EQ((std::vector<std::string>{"Connecting to Server...", "Server Pass", "File - Upstream", "File Pass",
                                        "Rx Results", "Measuring - Done", "Test Complete"}),
              [&] {
                  std::vector<std::string> texts;
                  stIPC_VOIP_Event e;
                  for (int i = 0; manager->getEventResultUnit(i, &e) == 0; ++i)
                      texts.push_back(CVoipResultManager::getStatusMeans(eVoipEventText, e.status()));
                  return texts;
              }());
    {
        // The inner block gives the lock back at once; the parser needs it for the units that
        // follow.
        std::lock_guard<std::mutex> hold(manager->recordLock());
        EXPECT_EQ("4.05", result(eVoipCheck).moslq()) << "1037/256";
    }

    m_engine->setCurrentMode(eVoipIpPhone);
    phone().set_username("alice");
    phone().set_password("secret-pw");
    phone().set_jitterswitch(1);
    phone().set_autoanswer(1);
    phone().set_peeraddr("sip:bob@example.net");
    ASSERT_EQ(0, m_engine->Register(1));
    // The answers come by way of the daemon and two threads, so each step waits for its effect
    // before the next one is taken.
    EXPECT_TRUE(eventually([&] { return manager->getIpPhoneRegisterStatusStr() == "Registration Online"; }));
    EXPECT_TRUE(eventually([&] { return m_engine->getIncomingCaller() == "sip:carol@example.net"; }));
    m_engine->voipCall();
    EXPECT_TRUE(eventually([&] { return m_engine->isAbleVoIPMOSOn(); })) << "connected";
    // The ready word is checked before the text is read, as the text is complete only once the
    // word is set.
    EXPECT_TRUE(eventually([&] { return voipSlotReady(g_traceMsg + VOIP_TRACE_SLOT_SIZE) != 0; }));
    EXPECT_EQ("INVITE sip:bob@example.net", record_get_text(g_traceMsg + VOIP_TRACE_SLOT_SIZE + 4, 80));
    m_engine->voipHangup();
    EXPECT_TRUE(eventually([&] { return manager->getIpPhoneCallStatusStr() == "Status Call disconnected(BYE)"; }));
    m_engine->UnRegister();
    // Waits for all five commands, the check's start, register, call, hang-up and unregister,
    // because Close stops the daemon and would leave untaken ones in the ring.
    EXPECT_TRUE(eventually([&] { return packages().size() == 5; }));
    m_engine->Close();

    const std::vector<std::string> lines = packages();
    ASSERT_EQ(5u, lines.size());
    // The check test's settings have to arrive in the package along with the server's address and
    // the device that makeNet gave.
    EXPECT_EQ("slot=0 cmd=1 port=1002 mode=3 pesq=0 duration=20 jitter=60 codec=0 orig=4588 term=4588 server=10.9.9.9 "
              "device=eth1",
              lines[0]);
    EXPECT_EQ("slot=1 cmd=6 port=1002 protocol=0 user=alice peer=sip:bob@example.net", lines[1]);
    EXPECT_EQ("slot=4 cmd=11 port=1002 protocol=0 user=alice peer=sip:bob@example.net", lines[4]);
    struct stat st;
    ASSERT_EQ(0, ::stat((m_root + "/var/log/voip-engine.packages").c_str(), &st));
    // The log names the user and the peer, so no one but its owner may read it. The mask removes
    // the file type from the mode.
    EXPECT_EQ(0600u, st.st_mode & 0777);
    std::ifstream all(m_root + "/var/log/voip-engine.packages");
    // The extra parentheses keep this line from being taken for the declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(all)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::string::npos, text.find("secret-pw"));
    EXPECT_FALSE(::access((m_root + "/var/run/voipd.pid").c_str(), F_OK) == 0) << "stopped by its pid";
}

TEST_F(VoipDaemon, ADeafDaemonLeavesTheCommandsWaiting)
{
    installDaemon("--deaf");
    makeEngine().setCurrentMode(eVoipServer);
    ASSERT_EQ(0, m_engine->Open());
    // A waiting command is not an error: the slot was free, so the start succeeds although nobody
    // takes the command.
    ASSERT_EQ(0, m_engine->StartTest());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(slotReady(0));
    // No answer has come, so the test runs with an empty event list, and Close must still return.
    EXPECT_EQ(0, m_engine->getResult()->getEventCount());
    m_engine->Close();
}

}  // namespace
