#include "store/StoreWire.h"

#include "base/qoio.h"
#include "base/qoproc.h"
#include "store/StoreIo.h"
#include "store/StoreServiceRecords.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

ssize_t recvPlain(int socket, void* data, size_t size)
{
    return ::recv(socket, data, size, 0);
}

// Receives up to length bytes in pieces into fd through the write seam; the
// count received, -1 when a write failed.
int64_t recvToFile(int socket, int fd, int64_t length)
{
    char piece[QOSTORE_PIECE_SIZE];
    int64_t got = 0;
    while (got < length) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(length - got, sizeof piece));
        const ssize_t n = ::recv(socket, piece, want, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (!qostore_io_write_all(fd, piece, static_cast<size_t>(n)))
            return -1;
        got += n;
    }
    return got;
}

}  // namespace

bool qostore_send_all(int socket, const void* data, size_t size)
{
    return qo_send_all(socket, data, size);
}

size_t qostore_recv_full(int socket, void* data, size_t size)
{
    // A failed receive ends the record as a closed connection does.
    return qo_read_all(recvPlain, socket, data, size);
}

CStoreTransferFile::~CStoreTransferFile()
{
    if (m_path[0])
        ::unlink(m_path);
}

bool CStoreTransferFile::make()
{
    static_assert(sizeof m_path >= QO_TMPNAM_SIZE, "room for a temporary name");
    if (qo_get_tmpnam(m_path))
        return true;
    m_path[0] = '\0';
    return false;
}

int CStoreTransferFile::receive(int socket, int64_t length)
{
    const int fd = make() ? qostore_io_create(m_path, O_WRONLY | O_TRUNC | O_NOFOLLOW, 0600) : -1;
    if (fd < 0)
        return 41;
    const int64_t got = recvToFile(socket, fd, length);
    if (::close(fd) != 0 || got < 0)
        return 41;
    return got == length ? 0 : 42;
}

int64_t qostore_send_file(int socket, int fd)
{
    char piece[QOSTORE_PIECE_SIZE];
    int64_t sent = 0;
    for (;;) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || !qostore_send_all(socket, piece, static_cast<size_t>(n)))
            break;
        sent += n;
    }
    return sent;
}
