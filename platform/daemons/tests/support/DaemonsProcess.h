#pragma once
// Test support: kesta-daemons as a child process on free loopback ports,
// its global-settings key file under a test's root, and its control port.
// The child ends with the test process at the latest (SIGTERM), so that it
// leaves neither segment nor key file behind.

#include "platform/daemons/Scenario.h"

#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace daemonsim::test {

// One "received" line.
struct SReceivedUnit {
    uint64_t seq = 0;
    std::string daemon;  // "engine" or "network"
    bool malformed = false;
    int32_t type = 0;
    int32_t port = 0;
    uint32_t cookie = 0;
    uint32_t length = 0;
    std::string source;  // "A.B.C.D:PORT"
};

class CDaemonsProcess {
public:
    // The scenario lines go into a file under root.
    explicit CDaemonsProcess(std::string root, std::vector<std::string> scenario = {});
    ~CDaemonsProcess();
    CDaemonsProcess(const CDaemonsProcess&) = delete;
    CDaemonsProcess& operator=(const CDaemonsProcess&) = delete;

    // Options given to the program after the ports, root and scenario.
    void SetExtraArgs(std::vector<std::string> args) { extraArgs_ = std::move(args); }
    // Starts the program and waits for its "up" line; false with the reason.
    bool Start(std::string* error = nullptr);
    // SIGTERM, then the exit status (-1 when it did not end by itself).
    int Stop();
    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    uint16_t EnginePort() const { return enginePort_; }
    uint16_t NetworkPort() const { return networkPort_; }
    uint16_t ControlPort() const { return controlPort_; }
    sockaddr_in EngineAddress() const;
    sockaddr_in NetworkAddress() const;
    const std::string& Root() const { return root_; }
    // What the program wrote to standard error so far.
    std::string Log() const;
    // The lines it wrote to standard output after the "up" line (read at Stop).
    const std::string& Output() const { return output_; }

    // One control line; its answer, the status line last.
    std::vector<std::string> Control(const std::string& line);
    // The status line alone.
    std::string Command(const std::string& line);
    std::vector<SReceivedUnit> Received(uint64_t from = 1);
    // The next sequence number "received" would give.
    uint64_t NextSeq();
    // Waits up to timeoutMs for a unit of the type from seq from on.
    bool WaitFor(int32_t type, int timeoutMs, SReceivedUnit* out = nullptr, uint64_t from = 1);
    // The bytes of a received unit.
    std::vector<uint8_t> UnitBytes(uint64_t seq);

private:
    std::string root_;
    std::vector<std::string> scenario_;
    std::vector<std::string> extraArgs_;
    pid_t pid_ = -1;
    int out_ = -1;
    int control_ = -1;
    std::string pendingControl_;
    std::string output_;
    uint16_t enginePort_ = 0;
    uint16_t networkPort_ = 0;
    uint16_t controlPort_ = 0;
};

// Milliseconds from start until now.
long msSince(std::chrono::steady_clock::time_point start);
// "HEX" of a status line "ok HEX" as bytes.
std::vector<uint8_t> hexBytes(const std::string& hex);
// Little-endian words of a record (its hexadecimal form for scenario lines:
// daemonsim::toHex, Scenario.h).
std::vector<uint8_t> wordsLe(const std::vector<int32_t>& words);

}  // namespace daemonsim::test
