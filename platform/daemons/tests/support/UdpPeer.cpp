/*
 * Lets a test speak the daemons' datagram protocol by hand. unitBytes and put lay out a message
 * byte by byte, CUdpPeer sends it from its own loopback socket and collects the answers on that
 * same socket, and le32At picks words out of them. Words are little-endian whatever the host's
 * byte order.
 */
#include "platform/daemons/tests/support/UdpPeer.h"

#include "platform/daemons/LoopbackSockets.h"

#include <arpa/inet.h>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace daemonsim::test {

CUdpPeer::CUdpPeer()
{
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopbackAddress(0);
    if (fd_ >= 0)
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

CUdpPeer::~CUdpPeer()
{
    if (fd_ >= 0)
        close(fd_);
}

sockaddr_in CUdpPeer::Address() const
{
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    return a;
}

std::string CUdpPeer::AddressText() const
{
    const sockaddr_in a = Address();
    char host[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &a.sin_addr, host, sizeof host);
    return std::string(host) + ":" + std::to_string(ntohs(a.sin_port));
}

bool CUdpPeer::Send(const sockaddr_in& to, const std::vector<uint8_t>& bytes)
{
    return sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(bytes.size());
}

bool CUdpPeer::Receive(SDatagram* out, int timeoutMs)
{
    pollfd p = {fd_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0)
        return false;
    // Larger than any UDP payload over IPv4, so nothing is cut off. An empty datagram gives n == 0
    // and still counts as received.
    uint8_t buffer[65536];
    socklen_t len = sizeof out->source;
    const ssize_t n = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&out->source), &len);
    if (n < 0)
        return false;
    out->bytes.assign(buffer, buffer + n);
    return true;
}

std::vector<uint8_t> unitBytes(int32_t type, int32_t port, uint32_t cookie, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> unit = {'Q', 'U', 'O', 'R', 'I', 'P', 'C', 0};
    auto word = [&unit](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            unit.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // The length covers the header too: a payload of 88 bytes gives 120. The type then lies at
    // offset 12, the cookie at 16 and the port at 20.
    word(static_cast<uint32_t>(32 + payload.size()));
    word(static_cast<uint32_t>(type));
    word(cookie);
    word(static_cast<uint32_t>(port));
    word(0);
    word(0);
    unit.insert(unit.end(), payload.begin(), payload.end());
    return unit;
}

uint32_t le32At(const std::vector<uint8_t>& bytes, size_t at)
{
    // In 88 bytes, 84 is the last offset that can be read; beyond it the caller gets a fixed value
    // and no access past the end.
    if (at + 4 > bytes.size())
        return 0xDEADBEEF;
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// b must already hold at + 4 bytes, as nothing is appended.
void put(std::vector<uint8_t>* b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        (*b)[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

bool sameAddress(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

}  // namespace daemonsim::test
