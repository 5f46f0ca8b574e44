/*
 * Builds records as a type byte, three filler bytes, a count and 1024 words, and carries them over
 * a Unix stream pair, written at end 1 and read at end 0. A stream keeps no record boundaries, so
 * a test can send one record in parts.
 */
#include "platform-ui/wsa/tests/support/WsaRecords.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace wsatest {

namespace {

void put32(std::vector<uint8_t>& r, size_t at, int32_t v)
{
    // Unsigned shifts give the same bytes on any host: -70 becomes BA FF FF FF.
    const auto u = static_cast<uint32_t>(v);
    r[at] = static_cast<uint8_t>(u);
    r[at + 1] = static_cast<uint8_t>(u >> 8);
    r[at + 2] = static_cast<uint8_t>(u >> 16);
    r[at + 3] = static_cast<uint8_t>(u >> 24);
}

}  // namespace

std::vector<uint8_t> recordBytes(int type, int32_t count, const std::vector<int32_t>& words)
{
    std::vector<uint8_t> r(kRecordBytes, 0);
    r[0] = static_cast<uint8_t>(static_cast<int8_t>(type));
    r[1] = r[2] = r[3] = 0x5A;  // never read
    // The count is written as given, even when it disagrees with the words.
    put32(r, 4, count);
    for (size_t i = 0; i < words.size() && i < 1024; ++i)
        put32(r, 8 + 4 * i, words[i]);
    return r;
}

std::vector<uint8_t> flatSweep(int32_t count, int32_t dbm)
{
    // Unclamped, a negative count would become a huge size.
    return recordBytes(101, count, std::vector<int32_t>(static_cast<size_t>(std::clamp(count, 0, 1024)), dbm));
}

CSocketPair::CSocketPair()
{
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, m_fd) != 0)
        throw std::runtime_error("socketpair");
    // Lets a test queue many records before it reads.
    const int room = 1 << 20;
    setsockopt(m_fd[1], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    setsockopt(m_fd[0], SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
}

CSocketPair::~CSocketPair()
{
    for (int fd : m_fd)
        if (fd >= 0)
            close(fd);
}

void CSocketPair::send(const std::vector<uint8_t>& bytes, size_t from, size_t to) const
{
    to = std::min(to, bytes.size());
    while (from < to) {
        const ssize_t n = write(m_fd[1], bytes.data() + from, to - from);
        if (n < 1)
            throw std::runtime_error("write");
        from += static_cast<size_t>(n);
    }
}

void CSocketPair::closeWriter()
{
    if (m_fd[1] >= 0)
        close(m_fd[1]);
    // Keeps the destructor from closing the descriptor twice.
    m_fd[1] = -1;
}

}  // namespace wsatest
