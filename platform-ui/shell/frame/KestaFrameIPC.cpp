/*
 * Carries commands from the user interface to the daemons and brings their reports back to
 * windows. Engine and network commands leave as datagrams on one UDP socket, module commands on a
 * TCP stream, and send picks the route from the command number. The receive method polls both
 * sockets and the signal pipe, then passes data through the frame's handlers back into engineData
 * or moduleData, which end in deliver. A reply token in each unit's header names the window that
 * gets the report. connectEngine also allocates the buffers that the module path shares, so it has
 * to come first.
 */
#include "platform-ui/shell/frame/KestaFrameIPC.h"

#include "client/IPCTunnelPeer.h"
#include "client/IpcUnit.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSendBuffSize = 65536;
constexpr int kRecvBuffSize = 131072;

bool isLoopback(const sockaddr_in& a)
{
    return (ntohl(a.sin_addr.s_addr) >> 24) == 127;
}

bool sameAddress(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

// Turns a step number into the caller's 0 or -1; the number itself reaches only the log. A failed
// bind, for example, logs ret=21 at level 0 and returns -1.
int ipcDone(int level, int ret)
{
    quorlog(ret == 0 ? level : 0, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

// Takes the address and port in host order and stores them in network order, which is why callers
// holding a sockaddr_in convert with ntohl first.
sockaddr_in ipv4(uint32_t hostAddr, int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(hostAddr);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return a;
}

}  // namespace

CKestaFrameIPC::CKestaFrameIPC(CKestaMainFrame& frame, uint32_t engineAddr, int enginePort, uint32_t networkAddr,
                               int networkPort)
    : m_frame(frame)
{
    m_stLocalAddr = ipv4(INADDR_ANY, 0);
    const uint32_t engine = engineAddr ? engineAddr : INADDR_LOOPBACK;
    m_stEngineAddr = ipv4(engine, enginePort > 0 ? enginePort : 6001);
    m_stNetworkAddr = ipv4(networkAddr ? networkAddr : engine, networkPort > 0 ? networkPort : 6011);
    m_stModuleAddr6015 = ipv4(ntohl(m_stNetworkAddr.sin_addr.s_addr), 6015);
    m_stModuleAddr6016 = ipv4(ntohl(m_stNetworkAddr.sin_addr.s_addr), 6016);
    // Receives the address of the member, which must therefore be filled before this line.
    m_pStrangers = new CIPCTunnelPeer(&m_stEngineAddr);
}

CKestaFrameIPC::~CKestaFrameIPC()
{
    disconnectModule();
    disconnectEngine();
    m_stream.release();
    expandIPCBuff(&m_stSendBuff, 0);
    expandIPCBuff(&m_stRecvBuff, 0);
    delete m_pStrangers;
}

// Plain callback for the stream's feed; ipc is the object that moduleData passed along.
int CKestaFrameIPC::deliverModuleUnit(void* ipc, const unsigned char* unit)
{
    return static_cast<CKestaFrameIPC*>(ipc)->m_frame.handleModuleIPC(unit);
}

// Grows a buffer by doubling, or frees it when size is 0 or less. Starting empty, a request for
// 70000 goes 64, 128 and so on up to 131072. It never shrinks a buffer that is already large
// enough.
int CKestaFrameIPC::expandIPCBuff(stKestaUI_IPCBUFF* buffer, int size)
{
    if (!buffer)
        return -1;
    if (size <= 0) {
        quorlog(quorAreaLine(CKestaMainFrame::KESTAIPC_DBGLEVEL, 1), "free %p buffer used for IPC",
                static_cast<void*>(buffer->data));
        std::free(buffer->data);
        buffer->data = nullptr;
        buffer->size = 0;
        return 0;
    }
    if (buffer->size >= size)
        return 0;
    // Counted in 64 bits so that the doubling cannot overflow an int.
    int64_t capacity = buffer->size < 1 ? 64 : buffer->size;
    while (capacity < size)
        capacity *= 2;
    void* grown = std::realloc(buffer->data, static_cast<size_t>(capacity));
    // The old block and its size are left as they were and 0 is still returned, so users must go
    // by buffer->size and not by the result.
    if (!grown)
        return 0;
    quorlog(quorAreaLine(CKestaMainFrame::KESTAIPC_DBGLEVEL, 1), "realloc %p(%d bytes) buffer for IPC", grown,
            static_cast<int>(capacity));
    buffer->data = static_cast<unsigned char*>(grown);
    buffer->size = static_cast<int32_t>(capacity);
    return 0;
}

int CKestaFrameIPC::connectEngine()
{
    const int level = quorAreaLine(CKestaMainFrame::KESTAIPC_DBGLEVEL, 0);
    quorlog(level, "start ...");
    disconnectEngine();
    expandIPCBuff(&m_stSendBuff, kSendBuffSize);
    expandIPCBuff(&m_stRecvBuff, kRecvBuffSize);
    if (m_stLocalAddr.sin_family != AF_INET)
        return ipcDone(level, 1);
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return ipcDone(level, 11);
    // The address of an earlier bind is kept but its port is cleared, so a reconnect gets a fresh
    // port from the system.
    sockaddr_in local = m_stLocalAddr;
    local.sin_port = 0;
    // Daemons on this host: nothing but this host may reach the socket.
    if (local.sin_addr.s_addr == htonl(INADDR_ANY) && isLoopback(m_stEngineAddr) && isLoopback(m_stNetworkAddr))
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof local;
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0) {
        close(fd);
        return ipcDone(level, 21);
    }
    m_stLocalAddr = local;
    m_iEngineSocket = fd;
    char host[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &local.sin_addr, host, sizeof host);
    quorlog(level, "UI <-> Engine socket bound to %s:%d", host, ntohs(local.sin_port));
    return ipcDone(level, 0);
}

int CKestaFrameIPC::disconnectEngine()
{
    if (m_iEngineSocket > 0)
        close(m_iEngineSocket);
    m_iEngineSocket = -1;
    return 0;
}

int CKestaFrameIPC::connectModule()
{
    const int level = quorAreaLine(CKestaMainFrame::MODIPC_DBGLEVEL, 0);
    disconnectModule();
    // m_stModuleAddr must hold an IPv4 address before this call; otherwise it fails with step 1
    // and no socket is opened.
    if (m_stModuleAddr.sin_family != AF_INET)
        return ipcDone(level, 1);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return ipcDone(level, 11);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&m_stModuleAddr), sizeof m_stModuleAddr) != 0) {
        close(fd);
        return ipcDone(level, 21);
    }
    m_iModuleSocket = fd;
    return ipcDone(level, 0);
}

int CKestaFrameIPC::disconnectModule()
{
    if (m_iModuleSocket >= 0)
        close(m_iModuleSocket);
    m_iModuleSocket = -1;
    // Drops a half-received unit, so that the next connection's bytes are read from the start of a
    // unit.
    m_stream.reset();
    return 0;
}

// ---- commands ----

int CKestaFrameIPC::send(const UICOMMAND_MSG_LPARAM* record)
{
    // Refuses a null record, a negative size, and a positive size without data; size 0 with null
    // data is a valid command without payload.
    if (!record || (record->size > 0 && !record->data) || record->size < 0)
        return 0;
    const int size = record->size;
    // The capacity is never negative, so this cannot overflow.
    if (size > m_stSendBuff.size - KESTA_IPC_HEADER_SIZE) {
        quorlog(0, "FATAL ERROR!!! command(cmd=%d, size=%d) size are too huge", record->command, size);
        return 0;
    }
    // The token of the sender, or of the frame without one, travels in the header and comes back
    // as the cookie that deliver resolves.
    CWnd* reply = record->sender ? record->sender : &m_frame;
    unsigned char* unit = m_stSendBuff.data;
    kesta_ipc_put_header(unit, record->command, record->port, reply->getReplyToken(), static_cast<uint32_t>(size));
    if (size > 0)
        std::memcpy(unit + KESTA_IPC_HEADER_SIZE, record->data, static_cast<size_t>(size));
    const size_t length = static_cast<size_t>(size) + KESTA_IPC_HEADER_SIZE;
    const int type = record->command;
    if (m_iEngineSocket >= 1 && type >= 10000 && type <= 19999) {
        // Within 10000 to 19999 the numbers 10100 to 10299 go to the network daemon: 10150 goes
        // there, 10300 to the engine.
        const bool network = type >= 10100 && type <= 10299;
        const sockaddr_in& to = network ? m_stNetworkAddr : m_stEngineAddr;
        quorlog(quorAreaLine(network ? CKestaMainFrame::NETIPC_DBGLEVEL : CKestaMainFrame::KESTAIPC_DBGLEVEL, 1),
                "send %s command(type=%d, port=%d, size=%d, recv=%p)", network ? "network" : "engine", type,
                record->port, size, static_cast<void*>(reply));
        // MSG_DONTWAIT keeps a full socket buffer from stalling the caller.
        sendto(m_iEngineSocket, unit, length, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    if (m_iModuleSocket >= 1 && type >= 30000 && type <= 39999) {
        quorlog(quorAreaLine(CKestaMainFrame::MODIPC_DBGLEVEL, 1),
                "send module command(type=%d, port=%d, size=%d, recv=%p)", type, record->port, size,
                static_cast<void*>(reply));
        ::send(m_iModuleSocket, unit, length, MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    // Says that the record was accepted, not that it was sent: a number outside both ranges or a
    // closed socket also ends here.
    return 1;
}

// ---- one receive step ----

bool CKestaFrameIPC::fromDaemon(const sockaddr_in& from)
{
    // The network daemon must match in address and port; any other sender is left to the tunnel
    // peer built on the engine's address.
    if (from.sin_family == AF_INET && sameAddress(from, m_stNetworkAddr))
        return true;
    return m_pStrangers && m_pStrangers->accept(from);
}

// Accepts a datagram by its content as well as its source: a token must be set, the sender must be
// on loopback, the type must be 20400 or 20401, and the cookie must equal the token and still name
// a window.
bool CKestaFrameIPC::fromAnalyser(const sockaddr_in& from, const unsigned char* data, size_t size) const
{
    if (!m_uAnalyserToken || from.sin_family != AF_INET || (ntohl(from.sin_addr.s_addr) >> 24) != 127)
        return false;
    kesta_ipc_unit unit{};
    if (kesta_ipc_get_header(data, size, &unit) != 0 || (unit.type != 20400 && unit.type != 20401))
        return false;
    return unit.cookie == m_uAnalyserToken && CWnd::fromReplyToken(unit.cookie);
}

int CKestaFrameIPC::receive(int wait)
{
    pollfd fds[3];
    // The indexes stay -1 for descriptors that are not polled, and the tests after ppoll rely on
    // that.
    int n = 0, engine = -1, module = -1, wake = -1;
    // Inside a delivery (a modal loop in a report's handler) no unit is read.
    if (!m_bDelivering) {
        if (m_iEngineSocket > 0) {
            engine = n;
            fds[n++] = {m_iEngineSocket, POLLIN, 0};
        }
        if (m_iModuleSocket > 0) {
            module = n;
            fds[n++] = {m_iModuleSocket, POLLIN, 0};
        }
    }
    if (CKestaMainFrame::signalPipe() >= 0) {
        wake = n;
        fds[n++] = {CKestaMainFrame::signalPipe(), POLLIN, 0};
    }
    // A negative wait is no wait: the loop never blocks for good.
    const int us = wait > 0 ? wait : 0;
    // The wait is in microseconds: 1500000 becomes 1 second and 500000000 nanoseconds.
    const timespec timeout{us / 1000000, static_cast<long>(us % 1000000) * 1000};
    const int ready = ppoll(fds, static_cast<nfds_t>(n), &timeout, nullptr);
    if (ready > 0 && wake >= 0 && (fds[wake].revents & POLLIN)) {
        char drain[64];
        // Empties the pipe so that old wake-up bytes don't end the next poll at once. The pipe has
        // to be non-blocking, or the last read would hang.
        while (read(CKestaMainFrame::signalPipe(), drain, sizeof drain) > 0) {
        }
    }
    // Runs before the ready test, so signals are handled even when ppoll timed out or was
    // interrupted.
    m_frame.runPendingSignals();
    if (ready <= 0)
        return 0;
    // The socket is tested again because a signal handler may have disconnected it since the poll;
    // the module socket below could also be closed by an engine report.
    if (engine >= 0 && (fds[engine].revents & POLLIN) && m_iEngineSocket > 0) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t got = recvfrom(m_iEngineSocket, m_stRecvBuff.data, static_cast<size_t>(m_stRecvBuff.size),
                                     MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len);
        if (got > 0 && (fromAnalyser(from, m_stRecvBuff.data, static_cast<size_t>(got)) || fromDaemon(from)))
            m_frame.handleEngineData(m_stRecvBuff.data, static_cast<int>(got));
    }
    // A hang-up or error is taken up too, so that recv can tell a lost connection from remaining
    // data.
    if (module >= 0 && (fds[module].revents & (POLLIN | POLLHUP | POLLERR)) && m_iModuleSocket > 0) {
        const ssize_t got =
            recv(m_iModuleSocket, m_stRecvBuff.data, static_cast<size_t>(m_stRecvBuff.size), MSG_DONTWAIT);
        if (got > 0)
            m_frame.handleModuleData(m_stRecvBuff.data, static_cast<int>(got));
        else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            m_frame.handleModuleIPCErr();
    }
    return 0;
}

// One datagram is one unit, so nothing is kept between calls. Null or short data returns -1, as
// does header result 22; any other header error drops the unit and returns 0.
int CKestaFrameIPC::engineData(const unsigned char* data, int size)
{
    const int level = quorAreaLine(CKestaMainFrame::KESTAIPC_DBGLEVEL, 1);
    if (!data)
        return ipcDone(level, 1);
    if (size < KESTA_IPC_HEADER_SIZE)
        return ipcDone(level, 2);
    kesta_ipc_unit unit{};
    const int bad = kesta_ipc_get_header(data, static_cast<size_t>(size), &unit);
    if (bad == 22)
        return ipcDone(level, 11);
    if (bad != 0) {
        quorlog(level, "engine IPC unit dropped(length=%u, size=%d)", unit.length, size);
        return 0;
    }
    return deliver(data, "engine");
}

int CKestaFrameIPC::moduleData(const unsigned char* data, int size)
{
    const int level = quorAreaLine(CKestaMainFrame::MODIPC_DBGLEVEL, 1);
    const int32_t before = m_stream.capacity();
    // A stream has no unit borders: one read may hold part of a unit or several. The feed calls
    // deliverModuleUnit for the units it puts together.
    const int ret = m_stream.feed(data, size, deliverModuleUnit, this);
    if (m_stream.capacity() > before && before > 0)
        quorlog(0, "do realloc module IPC buffer to %d bytes", m_stream.capacity());
    if (ret == 0)
        return 0;
    if (m_stream.tooLong()) {
        // A unit this long is no unit of the module: the stream is lost.
        quorlog(0, "module IPC unit too long(step=%d), now disconnect module IPC!", m_stream.step());
        disconnectModule();
        return -1;
    }
    return ipcDone(level, m_stream.step());
}

int CKestaFrameIPC::moduleUnit(const unsigned char* unit)
{
    if (!unit)
        return ipcDone(quorAreaLine(CKestaMainFrame::MODIPC_DBGLEVEL, 1), 1);
    return deliver(unit, "module");
}

int CKestaFrameIPC::moduleError()
{
    quorlog(0, "module IPC error detected, now disconnect module IPC!");
    return disconnectModule();
}

int CKestaFrameIPC::deliver(const unsigned char* data, const char* source)
{
    const int level =
        quorAreaLine(source[0] == 'm' ? CKestaMainFrame::MODIPC_DBGLEVEL : CKestaMainFrame::KESTAIPC_DBGLEVEL, 1);
    kesta_ipc_unit unit{};
    // The callers checked the header; the length field is read as it is.
    kesta_ipc_get_header(data, UINT32_MAX, &unit);
    // The record lives on this stack and its data in the caller's buffer, so a handler must copy
    // whatever it wants to keep. The size passed on leaves out the header.
    UIREPORT_MSG_LPARAM record{unit.type, unit.port, const_cast<unsigned char*>(data) + KESTA_IPC_HEADER_SIZE,
                               static_cast<int>(unit.length) - KESTA_IPC_HEADER_SIZE};
    CWnd* target = &m_frame;
    // Cookie 0 means the frame itself. A token that no longer resolves to a window drops the
    // report and still returns 0.
    if (unit.cookie != 0) {
        target = CWnd::fromReplyToken(unit.cookie);
        if (!target) {
            quorlog(source[0] == 'm' ? 0 : level, "receive a %s IPC unit to invalid wnd(type=%d, wnd=%#x, port_id=%d)",
                    source, unit.type, unit.cookie, unit.port);
            return 0;
        }
        quorlog(level, "receive a %s IPC unit to valid wnd(type=%d, wnd=%p, port_id=%d)", source, unit.type,
                static_cast<void*>(target), unit.port);
    } else {
        quorlog(level, "receive a %s IPC unit to default wnd(type=%d, port_id=%d)", source, unit.type, unit.port);
    }
    // While this is above 0, receive reads no sockets, so a handler that runs its own loop cannot
    // have the data under its record overwritten. It is a counter so that nested deliveries unwind
    // correctly.
    ++m_bDelivering;
    CWnd::sendWndMessage(target, MSG_TESTREPORT, static_cast<WPARAM>(unit.type), reinterpret_cast<LPARAM>(&record));
    --m_bDelivering;
    return 0;
}

// ---- the frame's IPC operations ----

int CKestaMainFrame::connectEngineIPC()
{
    return m_ipc.connectEngine();
}

int CKestaMainFrame::disconnectEngineIPC()
{
    return m_ipc.disconnectEngine();
}

int CKestaMainFrame::connectModuleIPC()
{
    return m_ipc.connectModule();
}

int CKestaMainFrame::disconnectModuleIPC()
{
    return m_ipc.disconnectModule();
}

// The first argument is ignored; the route depends on record->command alone.
int CKestaMainFrame::onTestCommand(int, UICOMMAND_MSG_LPARAM* record)
{
    return m_ipc.send(record);
}

int CKestaMainFrame::onReceiveIPC(int wait)
{
    return m_ipc.receive(wait);
}

// Called from receive, so a datagram passes through the frame before its header is checked.
int CKestaMainFrame::handleEngineData(const unsigned char* data, int size)
{
    return m_ipc.engineData(data, size);
}

int CKestaMainFrame::handleModuleData(const unsigned char* data, int size)
{
    return m_ipc.moduleData(data, size);
}

int CKestaMainFrame::handleModuleIPC(const unsigned char* unit)
{
    return m_ipc.moduleUnit(unit);
}

int CKestaMainFrame::handleModuleIPCErr()
{
    return m_ipc.moduleError();
}
