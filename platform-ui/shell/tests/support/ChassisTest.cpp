#include "platform-ui/shell/tests/support/ChassisTest.h"

#include "client/KestaClient.h"
#include "platform/daemons/IpcUnit.h"

#include <chrono>

namespace shelltest {

void ChassisTest::forgetChassisClients()
{
    for (CKestaClientOBJ_base** chassis : {&g_pLumoClientPanel, &g_pLumoClientModes})
        CClientOBJ_base::cleanSubOBJ(chassis);
}

void ChassisTest::prepare()
{
    m_daemons->Stop();
    m_daemons = std::make_unique<daemonsim::test::CDaemonsProcess>(m_root.path(), chassis());
    m_daemons->SetExtraArgs({"--panel"});
    std::string error;
    ASSERT_TRUE(m_daemons->Start(&error)) << error;
    forgetChassisClients();
}

void ChassisTest::TearDown()
{
    // The frame closes first, so it can no longer use the clients dropped next.
    closeFrame();
    forgetChassisClients();
    ShellTest::TearDown();
}

bool ChassisTest::stepUntil(const std::function<bool()>& done, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        m_frame->onReceiveIPC(10000);
        pump();
    }
    return true;
}

std::vector<ChassisTest::SQuery> ChassisTest::queries()
{
    std::vector<SQuery> out;
    for (const auto& u : m_daemons->Received()) {
        if (u.malformed || u.type != 10084)
            continue;
        const std::vector<uint8_t> bytes = m_daemons->UnitBytes(u.seq);
        const size_t size = bytes.size() - daemonsim::kUnitHeader;
        const uint8_t* p = bytes.data() + daemonsim::kUnitHeader;
        // The last field read starts at offset 12 and is four bytes long, so shorter payloads are
        // passed over.
        if (size < 16)
            continue;
        out.push_back({static_cast<int>(daemonsim::getLe32(p + 8)), static_cast<int>(daemonsim::getLe32(p + 12)),
                       static_cast<int>(daemonsim::getLe32(p + 4)), static_cast<int>(size)});
    }
    return out;
}

}  // namespace shelltest
