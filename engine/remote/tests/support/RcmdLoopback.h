// A plain TCP client on the loopback address for line-server tests, and a free
// loopback port to serve on.
#pragma once

#include <cstdint>
#include <string>

// A port that nothing listens on right now.
uint16_t RcmdFreePort();

class CRcmdLoopbackClient {
public:
    CRcmdLoopbackClient() = default;
    ~CRcmdLoopbackClient() { Close(); }
    CRcmdLoopbackClient(const CRcmdLoopbackClient&) = delete;
    CRcmdLoopbackClient& operator=(const CRcmdLoopbackClient&) = delete;

    // Connects, retrying while the server is not yet listening (up to waitMs).
    bool Connect(uint16_t port, int waitMs = 10000);
    bool Send(const std::string& bytes);
    // Exactly count bytes; fewer when the peer closes or nothing comes within waitMs.
    std::string Read(size_t count, int waitMs = 10000);
    // Bytes up to and including the first occurrence of end.
    std::string ReadUntil(const std::string& end, int waitMs = 10000);
    // True when the peer closed (end of stream) within waitMs.
    bool WaitClosed(int waitMs = 10000);
    // True when at least one byte is waiting after waitMs.
    bool HasData(int waitMs);
    void Close();

private:
    int m_fd = -1;
};
