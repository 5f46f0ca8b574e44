// Capture files: where the daemon writes them, and the copies a stored
// result keeps of them.
#include "base/kestacfg.h"
#include "base/qofs.h"
#include "base/qolog.h"
#include "store/StoreIo.h"
#include "store/StoreWalk.h"
#include "store/features/KestaPcapXml.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kChunk = 64 * 1024;
constexpr size_t kCaptureDirMax = 127;

// An absolute path of plain steps (no "", "." or ".." step, no control
// character) that fits a capture path.
bool plainAbsolute(const std::string& path)
{
    if (path.size() < 2 || path[0] != '/' || path.size() > kCaptureDirMax)
        return false;
    size_t from = 1;
    while (from <= path.size()) {
        size_t to = path.find('/', from);
        if (to == std::string::npos)
            to = path.size();
        const std::string step = path.substr(from, to - from);
        if (step.empty() || step == "." || step == "..")
            return false;
        from = to + 1;
    }
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// The source opened for reading: a regular file, never through a link and
// never blocking on a FIFO; -1 otherwise.
int openSource(const char* path)
{
    std::string leaf;
    const int dir = qostore_walk_parent(path, &leaf);
    if (dir < 0)
        return -1;
    const int fd = qo_open_regular(dir, leaf.c_str(), O_NOFOLLOW);
    const int error = errno;
    ::close(dir);
    errno = error;
    return fd;
}

ssize_t readSome(int fd, void* data, size_t size)
{
    ssize_t n;
    do
        n = ::read(fd, data, size);
    while (n < 0 && errno == EINTR);
    return n;
}

// 0, or the step that failed.
int copy(const char* source, const char* destination)
{
    if (!source || !*source || !destination || !*destination)
        return 1;
    const int in = openSource(source);
    if (in < 0)
        return 11;
    CStoreFileWriter out;
    int step = out.openReplace(destination) == 0 ? 0 : 12;
    std::vector<char> chunk(step ? 0 : kChunk);
    while (!step) {
        const ssize_t n = readSome(in, chunk.data(), chunk.size());
        if (n < 0)
            step = 21;
        else if (n == 0)
            break;
        else if (std::fwrite(chunk.data(), 1, static_cast<size_t>(n), out.stream()) != static_cast<size_t>(n) ||
                 std::fflush(out.stream()) != 0)
            step = 22;
    }
    ::close(in);
    if (!step && out.commit() != 0)
        step = 23;
    return step;
}

}  // namespace

std::string kesta_pcap_capture_dir()
{
    if (const char* set = std::getenv(KESTA_PCAP_DIR_ENV); set && *set) {
        std::string dir = set;
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        if (plainAbsolute(dir))
            return dir;
        quorlog(1, "%s(%s) is no plain absolute folder, the default is taken", KESTA_PCAP_DIR_ENV, set);
    }
    return std::string(kesta_fakeroot) + "/tmp/pcap";
}

bool kesta_pcap_in_capture_dir(const char* path)
{
    if (!path)
        return false;
    const std::string dir = kesta_pcap_capture_dir();
    const std::string p = path;
    return p.size() > dir.size() + 1 && p.compare(0, dir.size(), dir) == 0 && p[dir.size()] == '/' && plainAbsolute(p);
}

int kesta_pcap_remove(const char* path)
{
    std::string leaf;
    const int dir = path ? qostore_walk_parent(path, &leaf) : -1;
    if (dir < 0)
        return errno == ENOENT ? 0 : -1;
    const int r = ::unlinkat(dir, leaf.c_str(), 0);
    const int error = errno;
    ::close(dir);
    return r == 0 || error == ENOENT ? 0 : -1;
}

int save_pcapfile(const char* source, const char* destination)
{
    const int step = copy(source, destination);
    if (!step)
        return 0;
    const int error = errno;
    // A copy cut short is no capture: nothing of it stays.
    if (step > 1)
        kesta_pcap_remove(destination);
    quorlog(0, "copy of capture(%s) to (%s) failed!(ret=%d, errno=%d)", source ? source : "",
            destination ? destination : "", step, error);
    return -1;
}
