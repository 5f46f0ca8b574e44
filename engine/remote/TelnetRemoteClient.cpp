#include "engine/remote/TelnetRemoteClient.h"

#include <arpa/inet.h>
#include <errno.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "Remote Control Enabled", LF, CR and a zero byte: 25 bytes in one send.
const char kGreeting[] = "Remote Control Enabled\n\r";
const int kGreetingLength = sizeof kGreeting;

const char kLineEnd[] = "\n\r";
const size_t kLineEndLength = sizeof kLineEnd - 1;

// How long, once stopping, a send waits for a peer that does not read.
const unsigned long kStoppingSendMs = 1000;
const double kLongestSendTimeoutSeconds = 86400.0;

// A longer answer (a description of every parameter) is sent as it grows.
const size_t kAnswerLimit = 65536;

}  // namespace

const char* const CTelnetRemoteClient::kBindAddressEnv = "OSTRUM_REMOTE_BIND";
const char* const CTelnetRemoteClient::kAllowedPeersEnv = "OSTRUM_REMOTE_PEERS";
const char* const CTelnetRemoteClient::kSendTimeoutEnv = "OSTRUM_REMOTE_SEND_TIMEOUT";

void CTelnetRemoteWriter::Write(const char* text)
{
    const char* reply = text ? text : "";
    m_pClient->AddReply(reply, std::strlen(reply));
}

void CTelnetRemoteWriter::Write(const std::string& text)
{
    m_pClient->AddReply(text.data(), text.size());
}

CTelnetRemoteClient::CTelnetRemoteClient(CRemoteProcessor* processor)
    : CRemoteClient(processor), m_pWriter(nullptr), m_pConnection(nullptr), m_pListener(nullptr), m_eIo(IO_BUSY),
      m_bPeerStalled(false), m_nPort(kDefaultPort), m_bPeersValid(true), m_nSendTimeoutMs(kDefaultSendTimeoutMs)
{
    m_pWriter = new CTelnetRemoteWriter(this);
    if (const char* bind = std::getenv(kBindAddressEnv))
        SetBindAddress(bind);
    if (const char* peers = std::getenv(kAllowedPeersEnv)) {
        if (!SetAllowedPeers(peers))
            std::printf("Remote peer list \"%s\" not understood: no peer is accepted\n", peers);
    }
    if (const char* timeout = std::getenv(kSendTimeoutEnv)) {
        if (!SetSendTimeout(timeout))
            std::printf("Remote send time-out \"%s\" not understood: %lu s kept\n", timeout, m_nSendTimeoutMs / 1000);
    }
}

CTelnetRemoteClient::~CTelnetRemoteClient()
{
    Stop(true);
    delete m_pWriter;
    m_pWriter = nullptr;
    DropConnection();
    DropListener();
}

void CTelnetRemoteClient::Stop(bool wait)
{
    CThread::Stop(false);
    {
        // Shut down, not closed: the thread closes its own sockets, so no
        // descriptor is closed under a blocked call. A line being processed
        // keeps its connection: its answer (":quit;" included) goes out
        // before the loop sees the stop.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_pListener && m_pListener->getSocket() != -1)
            ::shutdown(m_pListener->getSocket(), SHUT_RDWR);
        if (m_pConnection && m_eIo != IO_BUSY)
            m_pConnection->Shutdown();
    }
    if (wait)
        WaitForStop();
}

void CTelnetRemoteClient::Run(void* arg)
{
    if (arg)
        m_nPort = *static_cast<const uint16_t*>(arg);
    CRemoteClient::Run(arg);
    SendAnswers();
}

void CTelnetRemoteClient::AddReply(const char* text, size_t length)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!m_pConnection)
            return;
    }
    m_answer.append(text, length);
    m_answer.append(kLineEnd, kLineEndLength);
    if (m_answer.size() > kAnswerLimit)
        SendAnswers();
}

void CTelnetRemoteClient::SendAnswers()
{
    if (m_answer.empty())
        return;
    Send(m_answer.data(), static_cast<int>(m_answer.size()));
    m_answer.clear();
}

bool CTelnetRemoteClient::Send(const char* data, int length)
{
    if (length < 0 || (length > 0 && !data))
        return false;
    COSMutexGuard socket(m_socketLock);
    CClientSocket* connection = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        connection = m_pConnection;
    }
    // Only this client's own thread replaces the connection, and it does so
    // under the socket lock, so the object stays while it is used here.
    bool sent = connection != nullptr && !m_bPeerStalled;
    const int fd = connection ? connection->getSocket() : -1;
    size_t left = static_cast<size_t>(length);
    auto progress = std::chrono::steady_clock::now();
    while (sent && left > 0) {
        // MSG_NOSIGNAL: a peer that went away is an error result, not SIGPIPE.
        const ssize_t n = ::send(fd, data, left, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            left -= static_cast<size_t>(n);
            progress = std::chrono::steady_clock::now();
            continue;
        }
        if (n == -1 && errno == EINTR)
            continue;
        if (n != -1 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            sent = false;
            break;
        }
        // The peer does not read: only this wait may be cut short by Stop,
        // and it ends once nothing has gone out for the time-out.
        bool stopping = false;
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            stopping = !ShouldRun();
            if (!stopping)
                m_eIo = IO_SENDING;
        }
        const unsigned long limit = stopping && kStoppingSendMs < m_nSendTimeoutMs ? kStoppingSendMs : m_nSendTimeoutMs;
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - progress).count();
        const long long wait = static_cast<long long>(limit) - static_cast<long long>(waited);
        int ready = 0;
        if (wait > 0) {
            pollfd room{fd, POLLOUT, 0};
            ready = ::poll(&room, 1, static_cast<int>(wait));
        }
        {
            std::lock_guard<std::mutex> lock(m_stateMutex);
            m_eIo = IO_BUSY;
        }
        if (ready == 0 || (ready < 0 && errno != EINTR)) {
            // Given up: the rest of the answers would only wait as long again,
            // and the next client is waiting for the port.
            if (!stopping)
                std::printf("Remote client took no answer for %lu ms: connection closed\n", limit);
            connection->Shutdown();
            m_bPeerStalled = true;
            sent = false;
        }
    }
    return sent;
}

int CTelnetRemoteClient::Receive(char* buffer, int length)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!ShouldRun())
            return -1;
        m_eIo = IO_RECEIVING;
    }
    const int n = m_pConnection->Receive(buffer, length);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_eIo = IO_BUSY;
    return n;
}

void CTelnetRemoteClient::SetBindAddress(const char* address)
{
    m_bindAddress = address ? address : "";
}

bool CTelnetRemoteClient::SetSendTimeout(const char* seconds)
{
    if (!seconds)
        return false;
    char* rest = nullptr;
    const double value = std::strtod(seconds, &rest);
    if (rest == seconds || *rest != '\0' || !std::isfinite(value) || value <= 0.0 || value > kLongestSendTimeoutSeconds)
        return false;
    const double ms = std::ceil(value * 1000.0);
    m_nSendTimeoutMs = static_cast<unsigned long>(ms);
    return true;
}

bool CTelnetRemoteClient::SetAllowedPeers(const char* list)
{
    m_peers.clear();
    m_bPeersValid = true;
    std::string text = list ? list : "";
    for (char& c : text)
        if (c == ',' || c == '\t')
            c = ' ';
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string::npos)
            break;
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = text.substr(start, end - start);
        pos = end;

        std::string address = entry;
        int prefix = 32;
        const size_t slash = entry.find('/');
        if (slash != std::string::npos) {
            address = entry.substr(0, slash);
            const std::string bits = entry.substr(slash + 1);
            char* rest = nullptr;
            const long n = std::strtol(bits.c_str(), &rest, 10);
            if (bits.empty() || *rest != '\0' || n < 0 || n > 32) {
                m_bPeersValid = false;
                m_peers.clear();
                return false;
            }
            prefix = static_cast<int>(n);
        }
        in_addr parsed{};
        if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
            m_bPeersValid = false;
            m_peers.clear();
            return false;
        }
        SNetwork network;
        network.mask = prefix == 0 ? 0u : 0xFFFFFFFFu << (32 - prefix);
        network.address = ntohl(parsed.s_addr) & network.mask;
        m_peers.push_back(network);
    }
    return true;
}

bool CTelnetRemoteClient::PeerAllowed(const CClientSocket& connection) const
{
    if (!m_bPeersValid)
        return false;
    if (m_peers.empty())
        return true;
    const uint32_t peer = ntohl(connection.getPeer().sin_addr.s_addr);
    for (const SNetwork& network : m_peers)
        if ((peer & network.mask) == network.address)
            return true;
    return false;
}

bool CTelnetRemoteClient::ListenInit()
{
    CListenSocket* listener = new CListenSocket(m_nPort, m_bindAddress.empty() ? nullptr : m_bindAddress.c_str());
    bool ok = listener->Initialise();
    if (ok) {
        // A restarted server gets its port back while old connections linger.
        int on = 1;
        ::setsockopt(listener->getSocket(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ok = listener->Bind() && listener->Listen();
    }
    if (!ok) {
        listener->CloseSocket();
        listener->CleanUp();
        delete listener;
        return false;
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!ShouldRun()) {
        // Stop came first: it could not end an accept on this listener.
        listener->CloseSocket();
        listener->CleanUp();
        delete listener;
        return false;
    }
    m_pListener = listener;
    return true;
}

bool CTelnetRemoteClient::ClientInit()
{
    CClientSocket* connection = new CClientSocket();
    if (!connection->Accept(m_pListener)) {
        delete connection;
        // The listener may have been shut down; a fresh one is made next time.
        DropListener();
        return false;
    }
    if (!PeerAllowed(*connection)) {
        connection->CloseSocket();
        delete connection;
        return false;
    }
    connection->SetNoDelay(true);
    if (!connection->Send(kGreeting, kGreetingLength)) {
        connection->CloseSocket();
        delete connection;
        return false;
    }
    std::unique_lock<COSMutex> socket(m_socketLock);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (ShouldRun()) {
            m_pConnection = connection;
            connection = nullptr;
        }
    }
    socket.unlock();
    if (connection) {
        // Stopped while accepting: the new client is not served.
        connection->CloseSocket();
        delete connection;
        return false;
    }
    return true;
}

bool CTelnetRemoteClient::getLine()
{
    // The answers so far leave before the thread waits for more input.
    if (!m_reader.HasLine())
        SendAnswers();
    if (m_bPeerStalled) {
        // Its waiting lines go with it: nobody would read their answers.
        DropConnection();
        return false;
    }
    if (!m_pListener && !ListenInit()) {
        CThread::Sleep(kRetryPauseMs);
        return false;
    }
    if (!m_pConnection && !ClientInit()) {
        if (ShouldRun() && !m_pListener)
            CThread::Sleep(kRetryPauseMs);
        return false;
    }
    const int stored =
        m_reader.getLine(m_pLine, kLineSize, [this](char* buffer, int length) { return Receive(buffer, length); });
    if (stored > 0)
        return true;
    DropConnection();
    return false;
}

void CTelnetRemoteClient::DropConnection()
{
    std::unique_lock<COSMutex> socket(m_socketLock);
    CClientSocket* connection = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        connection = m_pConnection;
        m_pConnection = nullptr;
    }
    m_bPeerStalled = false;
    socket.unlock();
    m_reader.Clear();
    m_answer.clear();
    if (connection) {
        // Bytes left unread would make the close reset the connection, and a
        // reset can destroy answers the peer has not read yet.
        char discard[256];
        while (::recv(connection->getSocket(), discard, sizeof discard, MSG_DONTWAIT) > 0) {
        }
        connection->CloseSocket();
        delete connection;
    }
}

void CTelnetRemoteClient::DropListener()
{
    CListenSocket* listener = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        listener = m_pListener;
        m_pListener = nullptr;
    }
    if (listener) {
        listener->CloseSocket();
        listener->CleanUp();
        delete listener;
    }
}
