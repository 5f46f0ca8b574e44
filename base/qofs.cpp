#include "base/qofs.h"

#include "base/qoio.h"
#include "base/qolog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kPathSize = 256;
constexpr size_t kCopyBlock = 4096;

bool fits(const char* path)
{
    return path && *path && std::strlen(path) < kPathSize;
}

// Removes whatever stands at path; nothing standing there is not an error,
// so a relative path with nothing on it logs nothing.
void clearPath(const char* path)
{
    struct stat st;
    if (::lstat(path, &st) == 0)
        qo_rmdir(path, 1);
}

ssize_t readSome(int fd, void* buf, size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd, buf, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

}  // namespace

int qo_mkdir_parent(const char* path, mode_t mode)
{
    int ret = 0;
    if (!fits(path)) {
        ret = 1;
    } else {
        char copy[kPathSize];
        char parent[kPathSize];
        std::snprintf(copy, sizeof copy, "%s", path);
        std::snprintf(parent, sizeof parent, "%s", ::dirname(copy));
        struct stat st;
        if (::stat(parent, &st) == 0 && S_ISDIR(st.st_mode))
            return 0;
        clearPath(parent);
        if (qo_mkdir_parent(parent, mode) != 0)
            ret = 11;
        else if (::mkdir(parent, mode) != 0)
            ret = 21;
        else
            quorlog(2, "directory %s have been made", parent);
    }
    if (ret) {
        quorlog(0, "build parent directory of path(%s) failed!(ret=%d)", path ? path : "", ret);
        return -1;
    }
    return 0;
}

int qo_mkdir(const char* path, mode_t mode)
{
    int ret = 0;
    if (!fits(path)) {
        ret = 1;
    } else {
        struct stat st;
        if (::stat(path, &st) == 0 && S_ISDIR(st.st_mode))
            return 0;
        clearPath(path);
        if (qo_mkdir_parent(path, mode) != 0)
            ret = 11;
        else if (::mkdir(path, mode) != 0)
            ret = 21;
        else
            quorlog(2, "directory %s have been made", path);
    }
    if (ret) {
        quorlog(0, "build directory(%s) failed!(ret=%d)", path ? path : "", ret);
        return -1;
    }
    return 0;
}

int qo_rmdir(const char* path, int force)
{
    int ret = 0;
    struct stat st;
    if (!path) {
        ret = 1;
    } else if (path[0] != '/') {
        ret = 2;
    } else if (::lstat(path, &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return 0;
        ret = 51;
    } else if (!S_ISDIR(st.st_mode)) {
        // Links are removed themselves, never followed.
        if (!force)
            ret = 12;
        else if (::unlink(path) != 0)
            ret = 13;
    } else {
        const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!dir) {
            if (fd >= 0)
                ::close(fd);
            ret = 31;
        } else {
            while (const struct dirent* e = ::readdir(dir)) {
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                    continue;
                char child[kPathSize];
                const int n = std::snprintf(child, sizeof child, "%s/%s", path, e->d_name);
                struct stat cst;
                if (n < 0 || static_cast<size_t>(n) >= sizeof child || ::stat(child, &cst) != 0) {
                    ret = 51;
                    break;
                }
                if (qo_rmdir(child, 1) != 0) {
                    ret = 71;
                    break;
                }
            }
            ::closedir(dir);
            if (ret == 0 && ::rmdir(path) != 0)
                ret = 101;
        }
    }
    if (ret) {
        quorlog(0, "remove storage path(full_name=%s) failed(ret=%d)", path ? path : "", ret);
        return -1;
    }
    return 0;
}

int qo_mkfifo(const char* path, mode_t mode)
{
    int ret = 0;
    struct stat st;
    if (!fits(path)) {
        ret = 1;
    } else if (::lstat(path, &st) == 0 && S_ISFIFO(st.st_mode)) {
        return 0;
    } else {
        clearPath(path);
        if (qo_mkdir_parent(path, 0644) != 0)
            ret = 11;
        else if (::mkfifo(path, mode) != 0)
            ret = 21;
        else
            quorlog(2, "fifo device %s have been made", path);
    }
    if (ret) {
        quorlog(0, "build fifo device(%s) failed!(ret=%d)", path ? path : "", ret);
        return -1;
    }
    return 0;
}

int qo_mksymlink(const char* target, const char* path)
{
    int ret = 0;
    struct stat st;
    if (!fits(path) || !target || !*target) {
        ret = 1;
    } else if (::lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        return 0;
    } else {
        clearPath(path);
        if (qo_mkdir_parent(path, 0644) != 0)
            ret = 11;
        else if (::symlink(target, path) != 0)
            ret = 21;
        else
            quorlog(2, "symbol link \"%s\" --> \"%s\" have been made", path, target);
    }
    if (ret) {
        quorlog(0, "build symbol link (%s) failed!(ret=%d)", path ? path : "", ret);
        return -1;
    }
    return 0;
}

int qo_install_file(const char* source, const char* destination, mode_t mode)
{
    int ret = 0;
    int in = -1;
    int out = -1;
    if (!fits(source)) {
        ret = 1;
    } else if (!fits(destination)) {
        ret = 2;
    } else if ((in = qo_open_regular(AT_FDCWD, source, 0)) < 0) {
        // The source is open before the destination goes, so installing a
        // file over itself (or over a folder holding it) loses nothing.
        ret = 12;
    } else {
        clearPath(destination);
        if (qo_mkdir_parent(destination, 0644) != 0) {
            ret = 11;
        } else if ((out = ::open(destination, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode)) < 0) {
            ret = 13;
        } else {
            char block[kCopyBlock];
            for (;;) {
                const ssize_t n = readSome(in, block, sizeof block);
                if (n < 0) {
                    ret = 22;
                    break;
                }
                if (n == 0)
                    break;
                if (!qo_write_all(out, block, static_cast<size_t>(n))) {
                    ret = 21;
                    break;
                }
            }
            if (ret == 0 && ::fsync(out) != 0)
                ret = 23;
            if (::close(out) != 0 && ret == 0)
                ret = 23;
        }
    }
    if (in >= 0)
        ::close(in);
    if (ret) {
        quorlog(0, "file \"%s\" --> \"%s\" install failed!(ret=%d)", source ? source : "",
                destination ? destination : "", ret);
        return -1;
    }
    quorlog(2, "file \"%s\" --> \"%s\" installed", source, destination);
    return 0;
}

int qo_newmark_file(const char* path, mode_t mode, const char* text)
{
    if (!path || !*path)
        return -1;
    // Marker files live in world-writable folders: no link is followed, and
    // a FIFO planted there neither blocks nor gets written.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat st;
    int ret = 0;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0)
        ret = 11;
    else if (text && !qo_write_all(fd, text, std::strlen(text)))
        ret = 21;
    else if (::fsync(fd) != 0)
        ret = 22;
    if (::close(fd) != 0 && ret == 0)
        ret = 22;
    return ret ? -1 : 0;
}

int qo_open_regular(int dir, const char* path, int flags)
{
    if (!path || !*path) {
        errno = ENOENT;
        return -1;
    }
    const int fd = ::openat(dir, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (flags & O_NOFOLLOW));
    if (fd < 0) {
        // What only a special file answers: a socket, a device with nothing behind it.
        if (errno == ENXIO || errno == ENODEV)
            errno = EINVAL;
        return -1;
    }
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int qo_read_regular(int dir, const char* path, int flags, std::string& text)
{
    text.clear();
    const int fd = qo_open_regular(dir, path, flags);
    if (fd < 0)
        return -1;
    char block[kCopyBlock];
    int error = 0;
    for (;;) {
        const ssize_t n = readSome(fd, block, sizeof block);
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        text.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    if (error != 0) {
        text.clear();
        errno = error;
        return -1;
    }
    return 0;
}

bool qo_not_regular(int error)
{
    return error == EISDIR || error == EINVAL || error == ELOOP;
}

int qo_sysctl_readwrite(const char* path, void* read_buffer, uint32_t* read_length, const void* write_buffer,
                        uint32_t write_length)
{
    if (!path || !*path)
        return -1;
    if (read_buffer && read_length && *read_length > 0) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        const ssize_t n = readSome(fd, read_buffer, *read_length);
        ::close(fd);
        if (n <= 0)
            return -1;
        *read_length = static_cast<uint32_t>(n);
    }
    if (write_buffer && write_length > 0) {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        ssize_t n;
        do
            n = ::write(fd, write_buffer, write_length);
        while (n < 0 && errno == EINTR);
        const int closed = ::close(fd);
        if (n != static_cast<ssize_t>(write_length) || closed != 0)
            return -1;
    }
    return 0;
}
