// The VoIP engine under test: ring keys of the test's own (removed again),
// a temporary root with the route tool and the init script as recorders or
// the daemon's stand-in, the port's VoIP sub-client with its records, and
// the daemon's side of the rings played by hand.
#pragma once

#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "store/KestaStoreManager.h"
#include "store/StoreOBJ_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace voiptest {

// Seen within a few seconds; false when it never is.
bool eventually(const std::function<bool()>& seen);

class VoipFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The engine on port 1002 with the posted codes recorded.
    CVoipEngine& makeEngine(CKestaNetClient* net = nullptr);
    // A network client of port 1002 connected on IPv4 with these values.
    CKestaNetClient& makeNet(const char* address, const char* gateway, const char* device);
    // The init script: the real one with the stand-in, or the recorder.
    void installDaemon(const std::string& options = "");

    stIPC_VOIP_Setup& setup(int mode);
    stIPC_VOIP_PhoneSetup& phone();
    stIPC_VOIP_Result& result(int mode);

    // Command slot i as the daemon finds it.
    stVoipCmdPackage slot(int i) const;
    bool slotReady(int i) const;
    // The daemon takes slot i.
    void take(int i);
    // A unit into result slot i, ready last.
    void putUnit(int i, const stVoipRetUnit& unit);
    bool unitReady(int i) const;
    std::vector<std::string> toolCalls() const;

    std::string m_root;
    int32_t m_keys[3] = {};
    CKestaStoreManager m_store;
    std::unique_ptr<CKestaNetTestClient_voip> m_voip;
    std::unique_ptr<CKestaNetClient> m_net;
    std::unique_ptr<CVoipEngine> m_engine;
    std::vector<std::pair<int, int>> m_posted;  // guarded by m_postedLock
    std::mutex m_postedLock;
    int m_reports = 0;

public:
    std::vector<int> postedCodes();
};

// A test-mode unit of that status (type 0) or a phone unit.
stVoipRetUnit statusUnit(int status);
stVoipRetUnit phoneUnit(int type, int registerStatus, int callStatus, const char* message = "");

}  // namespace voiptest
