/*
 * Opens, uses and closes IPv4 stream sockets with plain system calls. A listener goes through
 * Initialise, Bind and Listen in that order before a client object can Accept from it; a client
 * object can instead Connect outwards. Each object holds one descriptor, -1 meaning none.
 */
#include "engine/core/Socket.h"

#include "base/qoio.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

const char kBackspace = 0x08;
const char kCarriageReturn = 0x0D;

// Resets the caller's copy to -1, so a second close does nothing instead of closing a number the
// system may have reused by then.
void closeDescriptor(int& fd)
{
    if (fd != -1) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

CListenSocket::CListenSocket(unsigned short port, const char* bindAddress)
    : m_socket(-1), m_port(port), m_bindAddress(bindAddress ? bindAddress : "")
{
    std::memset(&m_address, 0, sizeof m_address);
}

bool CListenSocket::Initialise()
{
    // Close-on-exec: helper processes must not inherit the listener.
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return m_socket != -1;
}

bool CListenSocket::Bind()
{
    std::memset(&m_address, 0, sizeof m_address);
    m_address.sin_family = AF_INET;
    m_address.sin_port = htons(m_port);
    // inet_pton takes dotted numbers only: a name such as localhost gives 0, and Bind fails before
    // the system call.
    if (m_bindAddress.empty())
        m_address.sin_addr.s_addr = htonl(INADDR_ANY);
    else if (::inet_pton(AF_INET, m_bindAddress.c_str(), &m_address.sin_addr) != 1)
        return false;
    return ::bind(m_socket, reinterpret_cast<sockaddr*>(&m_address), sizeof m_address) == 0;
}

bool CListenSocket::Listen()
{
    return ::listen(m_socket, 5) == 0;
}

void CListenSocket::CloseSocket()
{
    closeDescriptor(m_socket);
}

void CListenSocket::CleanUp()
{
    closeDescriptor(m_socket);
}

CClientSocket::CClientSocket() : m_socket(-1)
{
    std::memset(&m_peer, 0, sizeof m_peer);
}

// Overwrites m_socket on success without closing it, so an object already in use needs CloseSocket
// first.
bool CClientSocket::Accept(CListenSocket* listener)
{
    if (!listener)
        return false;
    for (;;) {
        // Set afresh for each try, because accept4 overwrites it with the size of the address.
        socklen_t len = sizeof m_peer;
        int fd = ::accept4(listener->getSocket(), reinterpret_cast<sockaddr*>(&m_peer), &len, SOCK_CLOEXEC);
        if (fd != -1) {
            m_socket = fd;
            return true;
        }
        if (errno != EINTR)
            return false;
    }
}

bool CClientSocket::Connect(unsigned short port, const char* address)
{
    sockaddr_in to;
    std::memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    // Tested before a socket is made, so a bad address leaves m_socket as it was. After a failed
    // connect the new descriptor stays in m_socket until CloseSocket.
    if (!address || ::inet_pton(AF_INET, address, &to.sin_addr) != 1)
        return false;
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket == -1)
        return false;
    return ::connect(m_socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
}

// May return fewer bytes than asked for; 0 for a positive length means the peer has finished
// sending.
int CClientSocket::Receive(char* buffer, int length)
{
    if (!buffer || length < 0)
        return -1;
    for (;;) {
        ssize_t n = ::recv(m_socket, buffer, static_cast<size_t>(length), 0);
        if (n >= 0)
            return static_cast<int>(n);
        if (errno != EINTR)
            return -1;
    }
}

// Reads byte by byte, so nothing after the carriage return is consumed. The return is stored and
// counted: A, B, backspace, C, return gives "AC\r" and 3. With size 3, "ABC" ends at "AB" and C
// waits for the next call.
int CClientSocket::getLine(char* buffer, int size)
{
    // Room for at least one byte and the terminator.
    if (!buffer || size < 2)
        return -1;
    int count = 0;
    for (;;) {
        char c;
        int n = Receive(&c, 1);
        if (n <= 0)
            return n;
        if (c == kBackspace) {
            if (count > 0)
                --count;
        } else {
            buffer[count++] = c;
        }
        if (count >= size - 1 || c == kCarriageReturn) {
            buffer[count] = '\0';
            return count;
        }
    }
}

bool CClientSocket::Send(const char* buffer, int length)
{
    if (length < 0 || (length > 0 && !buffer))
        return false;
    // Closed, reset or timed out: reported rather than retried forever.
    return qo_send_all(m_socket, buffer, static_cast<size_t>(length));
}

// Acts on the connection itself, so copies of this object see it end too; the descriptor still
// needs CloseSocket.
bool CClientSocket::Shutdown()
{
    return ::shutdown(m_socket, SHUT_RDWR) == 0;
}

void CClientSocket::CloseSocket()
{
    closeDescriptor(m_socket);
}

void CClientSocket::SetTimeout(unsigned long ms)
{
    if (m_socket == -1)
        return;
    timeval tv;
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    // The remainder goes in as microseconds: 1500 ms becomes 1 s and 500000 us. With 0 ms both
    // fields are 0, which means no timeout.
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    if (::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0 ||
        ::setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0)
        std::printf("setsocket Failed\n");
}

void CClientSocket::SetNoDelay(bool on)
{
    if (m_socket == -1)
        return;
    int flag = on ? 1 : 0;
    if (::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof flag) != 0)
        std::printf("setsocket Failed\n");
}
