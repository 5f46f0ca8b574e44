// CClientOBJ_base: the IPC tunnel to the daemons.
#include "client/ClientOBJ_base.h"

#include "base/qolog.h"
#include "client/IPCDeadline.h"
#include "client/IPCTunnelPeer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

sockaddr_in* CClientOBJ_base::g_pClientAddr = nullptr;
sockaddr_in* CClientOBJ_base::g_pEngineAddr = nullptr;
sockaddr_in* CClientOBJ_base::g_pNetworkAddr = nullptr;

namespace {

// The one buffer every tunnel send builds its unit in: it grows to the
// largest payload so far and lives as long as the process, so a send
// allocates nothing once it has seen its size.
std::mutex s_sendLock;
unsigned char* s_pSendUnit = nullptr;
int s_iSendCapacity = 0;

constexpr int kWaitSlice = 100000;       // µs between deadline checks
constexpr int kDefaultTimeout = 500000;  // µs, for a negative time-out

bool isLoopback(const sockaddr_in& address)
{
    return (ntohl(address.sin_addr.s_addr) >> 24) == 127;
}

// Whether a tunnel to daemon (none: to every daemon set) binds to loopback.
bool bindLoopback(const sockaddr_in* daemon)
{
    if (daemon)
        return isLoopback(*daemon);
    for (const sockaddr_in* a : {CClientOBJ_base::g_pEngineAddr, CClientOBJ_base::g_pNetworkAddr})
        if (a && !isLoopback(*a))
            return false;
    return true;
}

}  // namespace

bool CClientOBJ_base::isNetworkCmd(int, int type)
{
    return type >= 10100 && type <= 10299;
}

bool CClientOBJ_base::isEngineCmd(int port, int type)
{
    return type >= 10000 && type <= 19999 && !isNetworkCmd(port, type);
}

const sockaddr_in* CClientOBJ_base::daemonOf(int type)
{
    if (g_pEngineAddr && isEngineCmd(0, type))
        return g_pEngineAddr;
    if (g_pNetworkAddr && isNetworkCmd(0, type))
        return g_pNetworkAddr;
    return nullptr;
}

int CClientOBJ_base::openIPCTunnel(const sockaddr_in* daemon)
{
    int ret = 0;
    int sk = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sk < 0) {
        ret = 11;
    } else {
        sockaddr_in local;
        std::memset(&local, 0, sizeof local);
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(bindLoopback(daemon) ? INADDR_LOOPBACK : INADDR_ANY);
        socklen_t len = sizeof local;
        if (bind(sk, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            getsockname(sk, reinterpret_cast<sockaddr*>(&local), &len) != 0) {
            close(sk);
            sk = -1;
            ret = 21;
        } else {
            char host[INET_ADDRSTRLEN] = "?";
            inet_ntop(AF_INET, &local.sin_addr, host, sizeof host);
            quorlog(QOIPC_DBGLEVEL, "UI -> Engine tunnel bound to %s:%u", host, ntohs(local.sin_port));
        }
    }
    quorlog(QOIPC_DBGLEVEL, "done!(skIPC=%d, ret=%d)", sk, ret);
    return sk;
}

int CClientOBJ_base::closeIPCTunnel(int socket)
{
    if (socket >= 0)
        close(socket);
    return 0;
}

int CClientOBJ_base::sendIPCTunnel(int socket, int type, int port, uint32_t cookie, const void* data, int size)
{
    int ret = 0;
    const sockaddr_in* to = nullptr;
    const bool engine = g_pEngineAddr && isEngineCmd(port, type);
    if (socket < 0)
        ret = 1;
    else if (!(to = daemonOf(type)))
        ret = 2;
    else if (port < 0)
        ret = 3;
    else if (size < 0 || (size > 0 && !data) || size > KESTA_IPC_MAX_PAYLOAD)
        ret = 4;
    if (ret == 0) {
        std::lock_guard<std::mutex> hold(s_sendLock);
        if (!s_pSendUnit || s_iSendCapacity < size) {
            void* grown = std::realloc(s_pSendUnit, static_cast<size_t>(size) + KESTA_IPC_HEADER_SIZE);
            if (!grown) {
                ret = 21;
            } else {
                s_pSendUnit = static_cast<unsigned char*>(grown);
                s_iSendCapacity = size;
                quorlog(1, "Tunnel IPC send unit expanded %d bytes.", size);
            }
        }
        if (ret == 0) {
            kesta_ipc_put_header(s_pSendUnit, type, port, cookie, static_cast<uint32_t>(size));
            if (size > 0)
                std::memcpy(s_pSendUnit + KESTA_IPC_HEADER_SIZE, data, static_cast<size_t>(size));
            quorlog(QOIPC_DBGLEVEL, "send %s tunnel command(type=%d, port=%d, size=%d, recv=%p)",
                    engine ? "engine" : "network", type, port, size,
                    reinterpret_cast<void*>(static_cast<uintptr_t>(cookie)));
            // A daemon that is not there is no error here: the wait for its
            // report says so.
            sendto(socket, s_pSendUnit, static_cast<size_t>(size) + KESTA_IPC_HEADER_SIZE, 0,
                   reinterpret_cast<const sockaddr*>(to), sizeof *to);
        }
    }
    quorlog(QOIPC_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CClientOBJ_base::waitIPCTunnel(int socket, int timeout, int* ready)
{
    if (ready)
        *ready = 0;
    if (socket < 0)
        return 0;
    pollfd p = {socket, POLLIN, 0};
    const int ms = timeout <= 0 ? 0 : (timeout + 999) / 1000;
    int n;
    do
        n = poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    if (ready)
        *ready = n >= 1 && (p.revents & POLLIN) ? 1 : 0;
    return 0;
}

int CClientOBJ_base::recvIPCTunnel(int socket, void* buffer, int size, int* type, int* port, uint32_t* cookie,
                                   void** payload, int* payloadSize, sockaddr_in* from)
{
    if (type)
        *type = 0;
    if (port)
        *port = 0;
    if (cookie)
        *cookie = 0;
    if (payload)
        *payload = nullptr;
    if (payloadSize)
        *payloadSize = 0;
    if (from)
        std::memset(from, 0, sizeof *from);
    int ret = 0;
    kesta_ipc_unit unit{};
    if (socket < 0) {
        ret = 1;
    } else if (!buffer) {
        ret = 2;
    } else if (size < KESTA_IPC_HEADER_SIZE) {
        ret = 3;
    } else {
        sockaddr_in source{};
        socklen_t len = sizeof source;
        const ssize_t n = recvfrom(socket, buffer, static_cast<size_t>(size), MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&source), &len);
        if (from)
            *from = source;
        ret =
            n < 0 ? 21 : kesta_ipc_get_header(static_cast<const unsigned char*>(buffer), static_cast<size_t>(n), &unit);
    }
    if (ret == 0) {
        if (type)
            *type = unit.type;
        if (port)
            *port = unit.port;
        if (cookie)
            *cookie = unit.cookie;
        if (payload)
            *payload = static_cast<unsigned char*>(buffer) + KESTA_IPC_HEADER_SIZE;
        if (payloadSize)
            *payloadSize = static_cast<int>(unit.length) - KESTA_IPC_HEADER_SIZE;
        quorlog(QOIPC_DBGLEVEL, "recv tunnel report(type=%d, port=%d, size=%d, recv=%p)", unit.type, unit.port,
                static_cast<int>(unit.length) - KESTA_IPC_HEADER_SIZE,
                reinterpret_cast<void*>(static_cast<uintptr_t>(unit.cookie)));
    }
    quorlog(QOIPC_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CClientOBJ_base::recvIPCTunnelFrom(int socket, CIPCTunnelPeer& peer, const CIPCDeadline& deadline, void* buffer,
                                       int size, int* type, int* port, void** payload, int* payloadSize)
{
    for (;;) {
        const int64_t left = deadline.left();
        if (left < 0)
            return 101;
        int ready = 0;
        waitIPCTunnel(socket, static_cast<int>(left < kWaitSlice ? left : kWaitSlice), &ready);
        sockaddr_in from{};
        if (ready && recvIPCTunnel(socket, buffer, size, type, port, nullptr, payload, payloadSize, &from) == 0 &&
            peer.accept(from))
            return 0;
    }
}

int CClientOBJ_base::sendrecvIPCTunnel(int level, int timeout, int type, int port, const void* data, int size,
                                       void* buffer, int bufferSize, int* reportType, int* reportPort, void** payload,
                                       int* payloadSize)
{
    if (reportType)
        *reportType = 0;
    if (reportPort)
        *reportPort = 0;
    if (payload)
        *payload = nullptr;
    if (payloadSize)
        *payloadSize = 0;
    int ret = 0;
    if (type < 1 || port < 0)
        ret = 1;
    else if (size < 0)
        ret = 2;
    else if (size >= 1 && !data)
        ret = 3;
    else if (size > KESTA_IPC_MAX_PAYLOAD)
        ret = 4;
    else if (!buffer || bufferSize < KESTA_IPC_HEADER_SIZE)
        ret = 5;
    if (ret != 0) {
        quorlog(QOIPC_DBGLEVEL, "done!(ret=%d)", ret);
        return -1;
    }
    const sockaddr_in* daemon = daemonOf(type);
    const int sk = openIPCTunnel(daemon);
    if (sk < 0) {
        quorlog(QOIPC_DBGLEVEL, "done!(ret=%d)", 11);
        return -1;
    }
    quorlog(level, "send command(port=%d, type=%d)", port, type);
    if (sendIPCTunnel(sk, type, port, 0, data, size) != 0) {
        ret = 4;
    } else {
        const CIPCDeadline deadline(timeout < 0 ? kDefaultTimeout : timeout);
        CIPCTunnelPeer peer(daemon);
        int t = 0, p = 0, n = 0;
        void* at = nullptr;
        ret = recvIPCTunnelFrom(sk, peer, deadline, buffer, bufferSize, &t, &p, &at, &n);
        if (ret != 0) {
            quorlog(1, "wait report timeout!");
        } else {
            if (reportType)
                *reportType = t;
            if (reportPort)
                *reportPort = p;
            if (payload)
                *payload = at;
            if (payloadSize)
                *payloadSize = n;
            quorlog(level, "report(port=%d, type=%d) received!", p, t);
        }
    }
    closeIPCTunnel(sk);
    quorlog(QOIPC_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}
