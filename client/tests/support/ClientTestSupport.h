// Test support for the client objects: kesta-daemons as a child on free
// ports, a temporary root prefix, the daemons' addresses put where the
// clients look, every client area logging, and what the process-wide
// objects were put back afterwards.
#pragma once

#include "base/tests/support/BaseTestSupport.h"
#include "client/tools/ProbeClient.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace clienttest {

using daemonsim::test::CDaemonsProcess;
using daemonsim::test::SReceivedUnit;
using storetest::Outcome;
using storetest::runLogged;

using daemonsim::test::msSince;

using Clock = std::chrono::steady_clock;

// kesta-daemons' options that serve store connections with this build's
// kesta-store-service, each connection given timeoutMs.
std::vector<std::string> storeServiceArgs(int timeoutMs = 5000);

class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Scenario lines for the daemons of this test (before SetUp's start).
    virtual std::vector<std::string> scenario() const { return {}; }
    // Options for the daemons of this test (before SetUp's start).
    virtual std::vector<std::string> daemonArgs() const { return {}; }

public:
    // A root client initialised as the frame does, with the network on.
    std::unique_ptr<CProbeClient> startRoot(int withNetwork = 1);
    // Deletes the process-wide objects a root client made.
    static void forgetProcessObjects();
    // The units of a type the daemons received from seq from on.
    std::vector<SReceivedUnit> receivedOf(int32_t type, uint64_t from = 1);
    std::string at(const std::string& rel) const { return m_root / rel; }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
};

// The payload of a unit the daemons received.
std::vector<uint8_t> payloadOf(CDaemonsProcess& daemons, const SReceivedUnit& unit);
// A record of size bytes: the words little-endian, then zeros.
std::vector<uint8_t> record(size_t size, const std::vector<int32_t>& words);

}  // namespace clienttest
