#include "base/qoio.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

ssize_t sendQuietly(int socket, const void* data, size_t size)
{
    return ::send(socket, data, size, MSG_NOSIGNAL);
}

}  // namespace

bool qo_write_all(int fd, const void* data, size_t size)
{
    return qo_write_all(::write, fd, data, size);
}

bool qo_write_all(qo_write_fn io, int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = io(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool qo_send_all(int socket, const void* data, size_t size)
{
    return qo_write_all(sendQuietly, socket, data, size);
}

size_t qo_read_all(int fd, void* data, size_t size, bool* failed)
{
    return qo_read_all(::read, fd, data, size, failed);
}

size_t qo_read_all(qo_read_fn io, int fd, void* data, size_t size, bool* failed)
{
    char* p = static_cast<char*>(data);
    size_t got = 0;
    bool error = false;
    while (got < size) {
        const ssize_t n = io(fd, p + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0;
            break;
        }
        got += static_cast<size_t>(n);
    }
    if (failed)
        *failed = error;
    return got;
}
