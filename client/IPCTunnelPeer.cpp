/*
 * Decides for each incoming unit whether its source is the awaited daemon, and remembers refused
 * sources to limit logging.
 */
#include "client/IPCTunnelPeer.h"

#include "base/qolog.h"

#include <arpa/inet.h>

CIPCTunnelPeer::CIPCTunnelPeer(const sockaddr_in* daemon) : m_bWithDaemon(daemon != nullptr)
{
    if (daemon)
        m_daemon = *daemon;
}

bool CIPCTunnelPeer::accept(const sockaddr_in& from)
{
    if (m_bWithDaemon && from.sin_family == AF_INET && from.sin_addr.s_addr == m_daemon.sin_addr.s_addr &&
        from.sin_port == m_daemon.sin_port)
        return true;
    // Address and port both count, so the same host on another port gets its own line.
    for (int i = 0; i < m_iLogged; ++i)
        if (m_loggedAddr[i] == from.sin_addr.s_addr && m_loggedPort[i] == from.sin_port)
            return false;
    // The bound also keeps the index inside both arrays; a ninth source is refused silently.
    if (m_iLogged < kLogged) {
        m_loggedAddr[m_iLogged] = from.sin_addr.s_addr;
        m_loggedPort[m_iLogged] = from.sin_port;
        ++m_iLogged;
        char source[INET_ADDRSTRLEN] = "?", daemon[INET_ADDRSTRLEN] = "?";
        inet_ntop(AF_INET, &from.sin_addr, source, sizeof source);
        inet_ntop(AF_INET, &m_daemon.sin_addr, daemon, sizeof daemon);
        quorlog(0, "unit from %s:%u dropped: the tunnel takes units only from %s:%u", source, ntohs(from.sin_port),
                daemon, ntohs(m_daemon.sin_port));
    }
    return false;
}
