#include "store/StoreIo.h"

#include "base/qofs.h"
#include "base/qoio.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<int> s_calls{0};
std::atomic<int> s_failAt{0};
std::atomic<int> s_failError{0};
std::atomic<int> s_fsyncs{0};

// Counts one seam call; true when it is the one that must fail.
bool seamFails()
{
    const int n = ++s_calls;
    const int at = s_failAt.load();
    if (at <= 0 || n != at)
        return false;
    errno = s_failError.load();
    return true;
}

// The stream's bytes reach the file through the seam's write.
ssize_t cookieWrite(void* cookie, const char* data, size_t size)
{
    const int fd = *static_cast<const int*>(cookie);
    return qostore_io_write_all(fd, data, size) ? static_cast<ssize_t>(size) : 0;
}

// The open writers' streams with their final paths.
struct SOpenStream {
    FILE* stream;
    const char* path;
};
std::mutex s_streamsLock;
std::vector<SOpenStream> s_streams;

void registerStream(FILE* stream, const char* path)
{
    std::lock_guard<std::mutex> hold(s_streamsLock);
    s_streams.push_back({stream, path});
}

void unregisterStream(FILE* stream)
{
    std::lock_guard<std::mutex> hold(s_streamsLock);
    for (size_t i = 0; i < s_streams.size(); ++i)
        if (s_streams[i].stream == stream) {
            s_streams[i] = s_streams.back();
            s_streams.pop_back();
            return;
        }
}

}  // namespace

void qostore_io_fail_at(int nth, int error)
{
    s_failError = error;
    s_failAt = nth;
    s_calls = 0;
}

int qostore_io_calls()
{
    return s_calls.load();
}

int qostore_io_create(const char* path, int flags, mode_t mode)
{
    if (seamFails())
        return -1;
    return ::open(path, flags | O_CREAT | O_CLOEXEC, mode);
}

ssize_t qostore_io_write(int fd, const void* data, size_t size)
{
    if (seamFails())
        return -1;
    return ::write(fd, data, size);
}

int qostore_io_fsyncs()
{
    return s_fsyncs.load();
}

int qostore_io_fsync(int fd)
{
    ++s_fsyncs;
    if (seamFails())
        return -1;
    return ::fsync(fd);
}

int qostore_io_rename(const char* from, const char* to)
{
    if (seamFails())
        return -1;
    return ::rename(from, to);
}

int qostore_io_mkdir(const char* path, mode_t mode)
{
    if (seamFails())
        return -1;
    return ::mkdir(path, mode);
}

bool qostore_io_write_all(int fd, const void* data, size_t size)
{
    return qo_write_all(qostore_io_write, fd, data, size);
}

FILE* qostore_open_read(const char* path)
{
    const int fd = qo_open_regular(AT_FDCWD, path, O_NOFOLLOW);
    if (fd < 0)
        return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    if (!f)
        ::close(fd);
    return f;
}

CStoreFileWriter::~CStoreFileWriter()
{
    discard();
}

int CStoreFileWriter::openReplace(const char* path, mode_t mode)
{
    return open(path, EMode::Replace, mode);
}

int CStoreFileWriter::openInPlace(const char* path)
{
    return open(path, EMode::InPlace, 0666);
}

int CStoreFileWriter::openNew(const char* path, mode_t mode)
{
    return open(path, EMode::New, mode);
}

int CStoreFileWriter::attach(int fd, bool own)
{
    discard();
    if (fd < 0)
        return -1;
    m_fd = fd;
    m_own = own;
    m_attached = true;
    return openStream();
}

int CStoreFileWriter::open(const char* path, EMode how, mode_t mode)
{
    const bool replace = how == EMode::Replace;
    discard();
    if (!path || !*path)
        return -1;
    const int n = std::snprintf(m_path, sizeof m_path, "%s", path);
    const int t = std::snprintf(m_tmpPath, sizeof m_tmpPath, "%s.tmp", path);
    if (n < 0 || static_cast<size_t>(n) >= sizeof m_path || t < 0 || static_cast<size_t>(t) >= sizeof m_tmpPath) {
        m_path[0] = m_tmpPath[0] = '\0';
        return -1;
    }
    m_replace = replace;
    if (replace) {
        // Only a file (or a link, itself replaced) gives way to the new one.
        struct stat there;
        if (::lstat(m_path, &there) == 0 && !S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode)) {
            m_path[0] = m_tmpPath[0] = '\0';
            errno = S_ISDIR(there.st_mode) ? EISDIR : EINVAL;
            return -1;
        }
        // A NAME.tmp left by an interrupted save is ours to replace.
        ::unlink(m_tmpPath);
        m_fd = qostore_io_create(m_tmpPath, O_WRONLY | O_EXCL | O_NOFOLLOW, mode);
        struct stat old;
        if (m_fd >= 0 && ::lstat(m_path, &old) == 0 && S_ISREG(old.st_mode))
            ::fchmod(m_fd, old.st_mode & (mode | S_ISVTX) & 07777);
    } else {
        m_tmpPath[0] = '\0';
        const int flags = how == EMode::New ? O_EXCL : O_TRUNC;
        m_fd = qostore_io_create(m_path, O_WRONLY | O_NOFOLLOW | flags, how == EMode::New ? mode : 0666);
    }
    if (m_fd < 0) {
        m_tmpPath[0] = '\0';
        return -1;
    }
    if (openStream() != 0)
        return -1;
    registerStream(m_stream, m_path);
    return 0;
}

int CStoreFileWriter::openStream()
{
    static const cookie_io_functions_t kFunctions = {nullptr, cookieWrite, nullptr, nullptr};
    m_stream = ::fopencookie(&m_fd, "wb", kFunctions);
    if (!m_stream) {
        discard();
        return -1;
    }
    return 0;
}

bool CStoreFileWriter::pathOf(FILE* stream, char* out, size_t size)
{
    std::lock_guard<std::mutex> hold(s_streamsLock);
    for (const SOpenStream& s : s_streams)
        if (stream && s.stream == stream) {
            const int n = std::snprintf(out, size, "%s", s.path);
            return n >= 0 && static_cast<size_t>(n) < size;
        }
    return false;
}

int CStoreFileWriter::commit()
{
    if (!m_stream)
        return -1;
    const bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    unregisterStream(m_stream);
    std::fclose(m_stream);
    m_stream = nullptr;
    // A pipe or terminal has nothing to force to disk.
    struct stat st;
    const bool sync = !m_attached || (::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode));
    bool ok = written && (!sync || qostore_io_fsync(m_fd) == 0);
    if (m_own)
        ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    if (ok && m_replace)
        ok = qostore_io_rename(m_tmpPath, m_path) == 0;
    if (!ok) {
        discard();
        return -1;
    }
    m_tmpPath[0] = '\0';
    return 0;
}

void CStoreFileWriter::discard()
{
    if (m_stream) {
        // An abandoned file's buffered bytes are dropped, not written.
        unregisterStream(m_stream);
        __fpurge(m_stream);
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (m_fd >= 0) {
        if (m_own)
            ::close(m_fd);
        m_fd = -1;
    }
    m_attached = false;
    m_own = true;
    if (m_tmpPath[0]) {
        const int saved = errno;
        ::unlink(m_tmpPath);
        errno = saved;
        m_tmpPath[0] = '\0';
    }
}
