/*
 * Gives each test case an isolated world for a VoIP engine and lets the test act as the daemon.
 * SetUp makes a temporary root, three free shared-memory keys passed through the environment, a
 * store manager and the VoIP client; makeEngine then hands that client to a new engine. From there
 * the two sides meet in the rings: the engine's commands are read with slot and released with
 * take, and answers go in with putUnit. TearDown undoes it in reverse, engine first.
 */
#include "platform-ui/voip/tests/support/VoipTestSupport.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <thread>
#include <unistd.h>

namespace voiptest {

namespace {

// An existing path is unlinked first because symlink fails on one. ASSERT ends only this function,
// so after a failure the caller carries on.
void link(const std::string& target, const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ::unlink(path.c_str());
    ASSERT_EQ(0, ::symlink(target.c_str(), path.c_str())) << path;
}

}  // namespace

// Sleeps 5 ms between up to 1000 tries, so about five seconds at least before giving up. The
// predicate runs repeatedly on the calling thread.
bool eventually(const std::function<bool()>& seen)
{
    for (int i = 0; i < 1000; ++i) {
        if (seen())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last look catches a condition that came true during the final sleep.
    return seen();
}

void VoipFixture::SetUp()
{
    // A writable array, since mkdtemp replaces the X's in place.
    char dir[] = "/tmp/voiptest.XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(dir));
    m_root = dir;
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.c_str());
    // Keys of this process alone (every case runs in a process of its own),
    // past any that are taken.
    int32_t base = 0x7E000000 | ((::getpid() & 0xFFFFF) << 2);
    // Without IPC_CREAT this is a pure lookup and creates no segment.
    auto taken = [](int32_t key) { return ::shmget(key, 0, 0) >= 0; };
    // The shift by 2 gives each pid four keys: pid 5 starts at 0x7E000014, pid 6 at 0x7E000018.
    // The pid part stays below 0x400000, so one step leaves the whole range of pids behind.
    while (taken(base) || taken(base + 1) || taken(base + 2))
        base += 0x400000;
    const char* names[3] = {"KESTA_VOIP_TRACE_KEY", "KESTA_VOIP_CMD_KEY", "KESTA_VOIP_RESULT_KEY"};
    for (int i = 0; i < 3; ++i) {
        m_keys[i] = base + i;
        ::setenv(names[i], std::to_string(m_keys[i]).c_str(), 1);
    }
    ::setenv("KESTA_VOIP_CMD_WAIT_MS", "20", 1);
    ::setenv("DCARD_TOOL_LOG", (m_root + "/tools.log").c_str(), 1);
    link(DCARD_TOOL_RECORDER, m_root + "/sbin/route");
    link(DCARD_TOOL_RECORDER, m_root + "/usr/etc/init.d/voipd");

    // The global borrows a member of the fixture, so TearDown has to clear it before the fixture
    // is gone.
    g_pKestaStoreManager = &m_store;
    m_store.initManager();
    m_voip = std::make_unique<CKestaNetTestClient_voip>(1002);
    m_voip->initOBJ(nullptr);
}

void VoipFixture::TearDown()
{
    // The engine holds plain pointers to the network and VoIP clients, so it is closed and
    // destroyed before either of them.
    if (m_engine)
        m_engine->Close();
    m_engine.reset();
    m_net.reset();
    m_voip.reset();
    g_pKestaStoreManager = nullptr;
    for (uint8_t** ring : {&g_traceMsg, &g_engineCmd, &g_engineResult}) {
        if (*ring)
            ::shmdt(*ring);
        *ring = nullptr;
    }
    // System V segments outlive their process; without IPC_RMID they would stay behind and occupy
    // the keys.
    for (int32_t key : m_keys) {
        const int id = ::shmget(key, 0, 0);
        if (id >= 0)
            ::shmctl(id, IPC_RMID, nullptr);
    }
    // remove_all deletes the symlinks themselves and leaves the programs they point to alone.
    std::filesystem::remove_all(m_root);
    kesta_fakeroot[0] = '\0';
}

CVoipEngine& VoipFixture::makeEngine(CKestaNetClient* net)
{
    m_engine = std::make_unique<CVoipEngine>(1002, nullptr, net, m_voip.get());
    // The hooks capture this and take the lock, so they may run on a thread other than the test's.
    // m_reports is under the same lock as m_posted.
    m_engine->setTabHooks(
        [this](int code, int data) {
            std::lock_guard<std::mutex> hold(m_postedLock);
            m_posted.emplace_back(code, data);
        },
        [this] {
            std::lock_guard<std::mutex> hold(m_postedLock);
            ++m_reports;
        });
    return *m_engine;
}

std::vector<int> VoipFixture::postedCodes()
{
    std::lock_guard<std::mutex> hold(m_postedLock);
    std::vector<int> codes;
    for (const auto& p : m_posted)
        codes.push_back(p.first);
    return codes;
}

CKestaNetClient& VoipFixture::makeNet(const char* address, const char* gateway, const char* device)
{
    m_net = std::make_unique<CKestaNetClient>(1002);
    m_net->initOBJ(nullptr);
    // EXPECT with an if, because ASSERT cannot be used in a function that returns a value.
    CKestaResult_NetStat* stat = m_net->getStoreOBJ_NetStat();
    EXPECT_NE(nullptr, stat);
    if (stat) {
        stIPC_IPV4_result* v4 = stat->getPtr_IPv4();
        v4->set_allstep(KESTA_STEP_PASS);
        v4->set_iptype(1);
        uint8_t a[4];
        inet_pton(AF_INET, address, a);
        v4->set_ipaddr(a);
        inet_pton(AF_INET, gateway, a);
        v4->set_gwaddr(a);
        v4->set_devname(device);
    }
    return *m_net;
}

void VoipFixture::installDaemon(const std::string& options)
{
    // SetUp left a symlink here. It must go first: copy_file throws on an existing target.
    const std::string script = m_root + "/usr/etc/init.d/voipd";
    ::unlink(script.c_str());
    std::filesystem::copy_file(VOIPD_INIT_SCRIPT, script);
    ::chmod(script.c_str(), 0755);
    link(VOIP_ENGINE_PROGRAM, m_root + "/usr/bin/voip-engine");
    ::setenv("VOIPD_OPTIONS", ("--period 2 " + options).c_str(), 1);
}

// Any mode but client and check gets the hadrel profile. The reference points into the store's
// buffer, so writes change the record itself.
stIPC_VOIP_Setup& VoipFixture::setup(int mode)
{
    CStoreOBJ_base* s = mode == eVoipClient  ? m_voip->getProfileOBJ_client()
                        : mode == eVoipCheck ? m_voip->getProfileOBJ_check()
                                             : m_voip->getProfileOBJ_hadrel();
    return *static_cast<stIPC_VOIP_Setup*>(s->getStoreBuffPtr());
}

stIPC_VOIP_PhoneSetup& VoipFixture::phone()
{
    return *static_cast<stIPC_VOIP_PhoneSetup*>(m_voip->getProfileOBJ_ipphone()->getStoreBuffPtr());
}

stIPC_VOIP_Result& VoipFixture::result(int mode)
{
    CStoreOBJ_base* r = mode == eVoipClient   ? m_voip->getResultOBJ_client()
                        : mode == eVoipCheck  ? m_voip->getResultOBJ_check()
                        : mode == eVoipServer ? m_voip->getResultOBJ_server()
                                              : m_voip->getResultOBJ_hadrel();
    return *static_cast<stIPC_VOIP_Result*>(r->getStoreBuffPtr());
}

// A copy, not a view; without a command ring it is a default package. The index is not checked.
stVoipCmdPackage VoipFixture::slot(int i) const
{
    stVoipCmdPackage p;
    if (g_engineCmd) {
        p.set_ready(voipSlotReady(g_engineCmd + i * VOIP_CMD_SLOT_SIZE));
        std::memcpy(p.wire + 4, g_engineCmd + i * VOIP_CMD_SLOT_SIZE + 4, p.kSize - 4);
    }
    return p;
}

bool VoipFixture::slotReady(int i) const
{
    return g_engineCmd && voipSlotReady(g_engineCmd + i * VOIP_CMD_SLOT_SIZE) != 0;
}

// Clears the ready word only; the body stays readable through slot. The ring must be attached.
void VoipFixture::take(int i)
{
    voipSetSlotReady(g_engineCmd + i * VOIP_CMD_SLOT_SIZE, 0);
}

void VoipFixture::putUnit(int i, const stVoipRetUnit& unit)
{
    // The unit's own ready word is skipped. The slot's is set after the body, so a reader waiting
    // for it finds the body complete.
    uint8_t* slot = g_engineResult + i * VOIP_RESULT_SLOT_SIZE;
    std::memcpy(slot + 4, unit.wire + 4, unit.kSize - 4);
    voipSetSlotReady(slot, 1);
}

bool VoipFixture::unitReady(int i) const
{
    return voipSlotReady(g_engineResult + i * VOIP_RESULT_SLOT_SIZE) != 0;
}

std::vector<std::string> VoipFixture::toolCalls() const
{
    std::vector<std::string> lines;
    // A log that does not exist yet simply gives an empty list.
    std::ifstream in(m_root + "/tools.log");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

stVoipRetUnit statusUnit(int status)
{
    stVoipRetUnit u;
    u.set_ready(1);
    u.body(0)->set_status(status);
    return u;
}

stVoipRetUnit phoneUnit(int type, int registerStatus, int callStatus, const char* message)
{
    stVoipRetUnit u;
    u.set_ready(1);
    u.set_type(type);
    u.set_registerStatus(registerStatus);
    u.set_callStatus(callStatus);
    u.set_szMsg(message);
    return u;
}

}  // namespace voiptest
