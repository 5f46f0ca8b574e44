#include "platform/daemons/LoopbackSockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace daemonsim {

namespace {

int bindLoopback(int type, uint16_t port, uint16_t* boundPort, std::string* error)
{
    auto fail = [error](const char* what, int fd) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        if (fd >= 0)
            close(fd);
        return -1;
    };
    const int fd = socket(AF_INET, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return fail("socket", -1);
    if (type == SOCK_STREAM) {
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    }
    sockaddr_in a = loopbackAddress(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        return fail(("bind 127.0.0.1:" + std::to_string(port)).c_str(), fd);
    if (type == SOCK_STREAM && listen(fd, 8) != 0)
        return fail("listen", fd);
    socklen_t len = sizeof a;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return fail("getsockname", fd);
    if (boundPort)
        *boundPort = ntohs(a.sin_port);
    return fd;
}

}  // namespace

sockaddr_in loopbackAddress(uint16_t port)
{
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

bool isLoopback(const sockaddr_in& address)
{
    return (ntohl(address.sin_addr.s_addr) >> 24) == 127;
}

bool parseAddress(const std::string& text, sockaddr_in* out)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 >= text.size())
        return false;
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    if (inet_pton(AF_INET, text.substr(0, colon).c_str(), &a.sin_addr) != 1)
        return false;
    unsigned long port = 0;
    for (size_t i = colon + 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        port = port * 10 + static_cast<unsigned long>(text[i] - '0');
        if (port > 65535)
            return false;
    }
    a.sin_port = htons(static_cast<uint16_t>(port));
    *out = a;
    return true;
}

int bindLoopbackUdp(uint16_t port, uint16_t* boundPort, std::string* error)
{
    return bindLoopback(SOCK_DGRAM, port, boundPort, error);
}

int listenLoopbackTcp(uint16_t port, uint16_t* boundPort, std::string* error)
{
    return bindLoopback(SOCK_STREAM, port, boundPort, error);
}

bool sendAllBytes(int fd, const void* data, size_t count)
{
    const char* at = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t n = send(fd, at, count, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A control client that reads slowly: wait for room.
            pollfd p = {fd, POLLOUT, 0};
            if (poll(&p, 1, 1000) <= 0)
                return false;
            continue;
        }
        if (n <= 0)
            return false;
        at += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace daemonsim
