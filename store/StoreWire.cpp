#include "store/StoreWire.h"

#include "base/qoproc.h"
#include "store/StoreIo.h"
#include "store/StoreServiceRecords.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

bool qostore_send_all(int socket, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(socket, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

size_t qostore_recv_full(int socket, void* data, size_t size)
{
    char* p = static_cast<char*>(data);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(socket, p + got, size - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    return got;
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

int64_t qostore_recv_to_file(int socket, int fd, int64_t length)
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
