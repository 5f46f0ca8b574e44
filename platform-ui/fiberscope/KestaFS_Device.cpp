/*
 * Tests the configured device path in three steps, stat, file type and a trial open, and reports
 * the first one that fails.
 */
#include "platform-ui/fiberscope/KestaFS_Device.h"

#include "platform-ui/fiberscope/KestaFiberScope.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename... A>
void both(const char* format, A... args)
{
    std::printf(format, args...);
    std::fflush(stdout);
    std::fprintf(stderr, format, args...);
}

}  // namespace

int open_device()
{
    const std::string dev = kestaFS_path(g_stKestaFSSettings.device);
    const char* path = dev.c_str();
    struct stat st;
    if (stat(path, &st) != 0) {
        // errno is copied at once, because the printing in both may change it before the second
        // stream is written.
        const int e = errno;
        both("Cannot identify '%s': %d, %s\n", path, e, std::strerror(e));
        return -1;
    }
    if (!S_ISCHR(st.st_mode)) {
        both("%s is no device\n", path);
        return -2;
    }
    // O_NONBLOCK keeps the open from waiting on the device; the descriptor is closed straight
    // away, leaving the device free for the capture program.
    const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        both("Cannot open '%s': %d, %s\n", path, e, std::strerror(e));
        return -3;
    }
    close(fd);
    return 0;
}
