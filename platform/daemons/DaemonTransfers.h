#pragma once
// The network daemon's FTP download (10116, report 20114), FTP upload
// (10117, 20115) and HTTP get (10119, 20116): real transfers, to loopback
// only. A target that is not in 127.0.0.0/8 or ::1 fails the connection
// step and no socket is opened. One run per port and kind, on a thread of
// its own; its reports go from the network daemon's socket to the
// command's source. A run word 0 aborts the port's run of that kind.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace daemonsim {

struct STransferSettings {
    int periodMs = 1000;               // between the running reports
    int waitMs = 5000;                 // one connect or read at most
    int limitMs = 60000;               // one transfer at most
    uint64_t limitBytes = 1ull << 30;  // one transfer at most
    uint16_t ftpPort = 21;             // where a server without a port listens
    uint16_t httpPort = 80;            // where a URL without a port goes
};

class CDaemonTransfers {
public:
    CDaemonTransfers() = default;
    ~CDaemonTransfers() { StopAll(); }
    CDaemonTransfers(const CDaemonTransfers&) = delete;
    CDaemonTransfers& operator=(const CDaemonTransfers&) = delete;

    // A command's payload. `address` is the target resolved by the caller
    // (16 bytes, IPv4 in the first 4), null when the name did not resolve.
    void Command(int32_t type, int32_t port, uint32_t cookie, const sockaddr_in& to, int fd,
                 const std::vector<uint8_t>& payload, const uint8_t* address, const STransferSettings& settings);
    // Aborts every run and waits for its thread.
    void StopAll();

    // The target name of a payload (the FTP server or the URL's host) and
    // whether it asks for IPv6.
    static std::string TargetOf(int32_t type, const std::vector<uint8_t>& payload, bool* v6);

    struct SRun;

private:
    void Reap();

    std::mutex mutex_;
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<SRun>> runs_;
};

}  // namespace daemonsim
