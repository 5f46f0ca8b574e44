#include "platform-ui/shell/frame/KestaFrameResultCache.h"

#include "base/kestacfg.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/StoreNames.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kCacheFolder = "/home/unsavedresult";
constexpr uint32_t kMagic = 0xFECD12F5u;
constexpr size_t kHeader = 16;
// A file beyond this is emptied before the next entry; no payload is larger.
constexpr off_t kMaxFile = 0x500000;
constexpr uint32_t kMaxPayload = 0x500000;

void put32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

uint32_t get32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool writeAll(int fd, const void* data, size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, void* data, size_t size)
{
    auto* p = static_cast<unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int CKestaFrameResultCache::fileOf(const char* name, char* buf, size_t size)
{
    char folder[384];
    std::snprintf(folder, sizeof folder, "%s%s", kesta_fakeroot, kCacheFolder);
    struct stat st {};
    if (lstat(folder, &st) != 0 && mkdir(folder, 0700) != 0 && errno != EEXIST)
        return 0;
    // Another thing at the folder's place is no cache.
    if (lstat(folder, &st) != 0 || !S_ISDIR(st.st_mode))
        return 0;
    // A cache name is one component of the folder.
    if (!name || !buf || !qostore_name_ok(name))
        return 0;
    const int n = std::snprintf(buf, size, "%s/%s", folder, name);
    if (n < 0 || static_cast<size_t>(n) >= size)
        return 0;
    return 1;
}

int CKestaFrameResultCache::cache(int type, int port, const void* data, int size, const char* name)
{
    char path[256];
    if (!m_frame.getUnsavedResultCacheFile(name, path, sizeof path))
        return -1;
    if (size < 0 || static_cast<uint32_t>(size) > kMaxPayload || (size > 0 && !data))
        return -1;
    std::printf("cacheUnsavedResultMessage---type=%d,port_id=%d,report_size=%d,filePath=%s\n", type, port, size, path);
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat st {};
    int ret = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? 0 : -1;
    if (ret == 0 && st.st_size > kMaxFile && ftruncate(fd, 0) != 0)
        ret = -1;
    unsigned char header[kHeader];
    put32(header, static_cast<uint32_t>(type));
    put32(header + 4, static_cast<uint32_t>(port));
    put32(header + 8, kMagic);
    put32(header + 12, static_cast<uint32_t>(size));
    if (ret == 0 && !(writeAll(fd, header, sizeof header) && writeAll(fd, data, static_cast<size_t>(size))))
        ret = -1;
    if (ret == 0 && fsync(fd) != 0)
        ret = -1;
    close(fd);
    return ret;
}

int CKestaFrameResultCache::replay(const char* name)
{
    char path[256];
    if (!m_frame.getUnsavedResultCacheFile(name, path, sizeof path))
        return 0;
    const int fd = open(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::vector<unsigned char> payload;
    unsigned char header[kHeader];
    // The replay ends at the first header that is no entry's: what follows
    // it cannot be told from payload.
    while (readAll(fd, header, sizeof header)) {
        const int type = static_cast<int32_t>(get32(header));
        const int port = static_cast<int32_t>(get32(header + 4));
        const uint32_t size = get32(header + 12);
        if (get32(header + 8) != kMagic || size < 1 || size > kMaxPayload)
            break;
        payload.resize(size);
        if (!readAll(fd, payload.data(), size))
            break;
        std::printf("getLastResult-- type=%d,port_id=%d,report_size=%d\n", type, port, static_cast<int>(size));
        m_frame.result2Memory(type, port, payload.data(), static_cast<int>(size));
        m_frame.onKeyDown(KESTA_SCANCODE_SAVE, 0);
    }
    close(fd);
    return 1;
}

int CKestaFrameResultCache::remove(const char* name)
{
    char path[256];
    if (!m_frame.getUnsavedResultCacheFile(name, path, sizeof path))
        return -1;
    std::printf("removeUnsavedResultFile---filePath=%s\n", path);
    return unlink(path) == 0 ? 0 : -1;
}

int CKestaFrameResultCache::exists(const char* name)
{
    char path[256];
    if (!m_frame.getUnsavedResultCacheFile(name, path, sizeof path))
        return 0;
    std::printf("existsUnsavedResultFile---check filePath=%s\n", path);
    struct stat st {};
    return lstat(path, &st) == 0 ? 1 : 0;
}

// ---- the frame's cache operations ----

int CKestaMainFrame::getUnsavedResultCacheFile(const char* name, char* buf, size_t size)
{
    return CKestaFrameResultCache::fileOf(name, buf, size);
}

int CKestaMainFrame::cacheUnsavedResultMessage(int type, int port, const void* data, int size, const char* name)
{
    return m_resultCache.cache(type, port, data, size, name);
}

int CKestaMainFrame::getUnsavedResult(const char* name)
{
    return m_resultCache.replay(name);
}

int CKestaMainFrame::removeUnsavedResultFile(const char* name)
{
    return m_resultCache.remove(name);
}

int CKestaMainFrame::existsUnsavedResultFile(const char* name)
{
    return m_resultCache.exists(name);
}
