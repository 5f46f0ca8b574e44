#include "engine/remote/TelnetRemoteClient.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "Remote Control Enabled", LF, CR and a zero byte: 25 bytes in one send.
const char kGreeting[] = "Remote Control Enabled\n\r";
const int kGreetingLength = sizeof kGreeting;

const char kLineEnd[] = "\n\r";

}  // namespace

const char* const CTelnetRemoteClient::kBindAddressEnv = "OSTRUM_REMOTE_BIND";
const char* const CTelnetRemoteClient::kAllowedPeersEnv = "OSTRUM_REMOTE_PEERS";

void CTelnetRemoteWriter::Write(const char* text)
{
    Write(std::string(text ? text : ""));
}

void CTelnetRemoteWriter::Write(const std::string& text)
{
    // Reply and line end leave in one send: no small segment waits on the
    // peer's acknowledgement of the first.
    std::string reply = text;
    reply += kLineEnd;
    m_pClient->Send(reply.data(), static_cast<int>(reply.size()));
}

CTelnetRemoteClient::CTelnetRemoteClient(CRemoteProcessor* processor)
    : CRemoteClient(processor), m_pWriter(nullptr), m_pConnection(nullptr), m_pListener(nullptr), m_nPort(kDefaultPort),
      m_bPeersValid(true)
{
    m_pWriter = new CTelnetRemoteWriter(this);
    if (const char* bind = std::getenv(kBindAddressEnv))
        SetBindAddress(bind);
    if (const char* peers = std::getenv(kAllowedPeersEnv)) {
        if (!SetAllowedPeers(peers))
            std::printf("Remote peer list \"%s\" not understood: no peer is accepted\n", peers);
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
        // descriptor is closed under a blocked call.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_pListener && m_pListener->getSocket() != -1)
            ::shutdown(m_pListener->getSocket(), SHUT_RDWR);
        if (m_pConnection)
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
}

bool CTelnetRemoteClient::Send(const char* data, int length)
{
    COSMutexGuard socket(m_socketLock);
    bool sent = false;
    CClientSocket* connection = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        connection = m_pConnection;
    }
    // Only this client's own thread replaces the connection, and it does so
    // under the socket lock, so the object stays while it is used here.
    if (connection)
        sent = connection->Send(data, length);
    return sent;
}

void CTelnetRemoteClient::SetBindAddress(const char* address)
{
    m_bindAddress = address ? address : "";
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
    if (!m_pListener && !ListenInit()) {
        CThread::Sleep(kRetryPauseMs);
        return false;
    }
    if (!m_pConnection && !ClientInit()) {
        if (ShouldRun() && !m_pListener)
            CThread::Sleep(kRetryPauseMs);
        return false;
    }
    if (m_pConnection->getLine(m_pLine, kLineSize) > 0)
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
    socket.unlock();
    if (connection) {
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
