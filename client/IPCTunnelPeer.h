// The daemon a tunnel waits for. A unit from any other source is dropped
// with one error line per source (the first kLogged sources of a wait), so
// that a stray or hostile sender can neither end the wait nor flood the log.
#pragma once

#include <cstdint>
#include <netinet/in.h>

class CIPCTunnelPeer {
public:
    static constexpr int kLogged = 8;

    // No daemon: nothing is accepted.
    explicit CIPCTunnelPeer(const sockaddr_in* daemon);

    bool accept(const sockaddr_in& from);

private:
    sockaddr_in m_daemon{};
    bool m_bWithDaemon;
    uint32_t m_loggedAddr[kLogged] = {};
    uint16_t m_loggedPort[kLogged] = {};
    int m_iLogged = 0;
};
