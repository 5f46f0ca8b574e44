/*
 * Builds and clears the process-wide state that client tests run in: fake root and home paths,
 * environment variables, running daemons and the globals that hold their addresses. SetUp has to
 * run before startRoot, which takes the addresses from the started daemons, and TearDown puts the
 * shared state back for the next test. The remaining helpers pick out units the daemons received
 * and build or cut byte buffers to compare with them.
 */
#include "client/tests/support/ClientTestSupport.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "platform/daemons/LoopbackSockets.h"
#include "store/KestaStoreManager.h"
#include "store/KestaUnitOptions.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace clienttest {

namespace {

const char* const kAreas[] = {"QOIPC_DBGLEVEL", "KESTAAPPS_DBGLEVEL", "NETPORT_DBGLEVEL", "NETCONN_DBGLEVEL"};

}  // namespace

std::vector<std::string> storeServiceArgs(int timeoutMs)
{
    return {"--store-service", KESTA_STORE_SERVICE_PROGRAM, "--store-timeout-ms", std::to_string(timeoutMs)};
}

void ClientFixture::SetUp()
{
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_root.path().c_str());
    ::setenv("TMPDIR", m_root.path().c_str(), 1);
    for (const char* v : kAreas)
        ::setenv(v, "dbg0", 1);
    m_daemons.reset(new CDaemonsProcess(m_root.path(), scenario()));
    m_daemons->SetExtraArgs(daemonArgs());
    std::string error;
    ASSERT_TRUE(m_daemons->Start(&error)) << error;
    CKestaClient::g_stEngineAddr = m_daemons->EngineAddress();
    CKestaClient::g_stNetworkAddr = m_daemons->NetworkAddress();
    // These point at the globals rather than copying them, so a test that later assigns
    // g_stEngineAddr changes what is seen through here too.
    CClientOBJ_base::g_pEngineAddr = &CKestaClient::g_stEngineAddr;
    CClientOBJ_base::g_pNetworkAddr = &CKestaClient::g_stNetworkAddr;
    CClientOBJ_base::QOIPC_DBGLEVEL = 3;
}

void ClientFixture::TearDown()
{
    // Cleared but not deleted, because startRoot gave ownership to the caller, who has to destroy
    // the root first.
    g_pKestaClient = nullptr;
    forgetProcessObjects();
    CKestaClient::g_buffGlobalSetting = nullptr;
    CKestaClient::g_stEngineAddr = daemonsim::loopbackAddress(6001);
    CKestaClient::g_stNetworkAddr = daemonsim::loopbackAddress(6011);
    CClientOBJ_base::g_pEngineAddr = nullptr;
    CClientOBJ_base::g_pNetworkAddr = nullptr;
    CClientOBJ_base::setTestCommandHook(nullptr);
    if (m_daemons) {
        // A non-zero exit of the daemons fails the test and prints their log.
        EXPECT_EQ(0, m_daemons->Stop()) << m_daemons->Log();
    }
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
    ::unsetenv("TMPDIR");
    for (const char* v : kAreas)
        ::unsetenv(v);
}

std::unique_ptr<CProbeClient> ClientFixture::startRoot(int withNetwork)
{
    std::unique_ptr<CProbeClient> root(new CProbeClient());
    const sockaddr_in engine = m_daemons->EngineAddress(), network = m_daemons->NetworkAddress();
    stKestaClient_InitArgs args = {withNetwork, 0, nullptr, &engine, &network};
    // Set before initOBJ, so code that looks up the global root during initialisation finds this
    // one. The args point at locals, which live until this function returns.
    g_pKestaClient = root.get();
    root->initOBJ(&args);
    return root;
}

void ClientFixture::forgetProcessObjects()
{
    for (CKestaClientOBJ_base** chassis : {&g_pLumoClientPanel, &g_pLumoClientModes})
        CClientOBJ_base::cleanSubOBJ(chassis);
    delete g_pKestaUnitOptions;
    // Nulling after the delete makes a repeated call harmless for this object.
    g_pKestaUnitOptions = nullptr;
    delete g_pKestaStoreManager;
    g_pKestaStoreManager = nullptr;
    CStoreManager_base::resetStoreStrMAP();
}

std::vector<SReceivedUnit> ClientFixture::receivedOf(int32_t type, uint64_t from)
{
    std::vector<SReceivedUnit> units;
    for (const SReceivedUnit& u : m_daemons->Received(from))
        if (!u.malformed && u.type == type)
            units.push_back(u);
    return units;
}

std::vector<uint8_t> payloadOf(CDaemonsProcess& daemons, const SReceivedUnit& unit)
{
    std::vector<uint8_t> bytes = daemons.UnitBytes(unit.seq);
    // Drops the first 32 bytes: a 40-byte unit gives 8, and one of 32 bytes or fewer gives an
    // empty vector.
    return bytes.size() < 32 ? std::vector<uint8_t>{} : std::vector<uint8_t>(bytes.begin() + 32, bytes.end());
}

std::vector<uint8_t> record(size_t size, const std::vector<int32_t>& words)
{
    std::vector<uint8_t> r = daemonsim::test::wordsLe(words);
    // Pads with zeros or cuts to size: 12 bytes of words become 20 with 8 zeros added, or lose
    // their last 4 at size 8.
    r.resize(size, 0);
    return r;
}

}  // namespace clienttest
