// insmod_fs stand-in: the scope's video device appears (a link to /dev/null,
// a character device), its folder made when missing.
//   insmod_fs [--device PATH]
#include "ScopeStandIn.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string device = standInDevice(argc, argv);
    const size_t slash = device.rfind('/');
    if (slash != std::string::npos && slash > 0)
        mkdir(device.substr(0, slash).c_str(), 0755);
    struct stat st;
    if (lstat(device.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            std::fprintf(stderr, "insmod_fs: %s is there and no device of ours\n", device.c_str());
            return 1;
        }
        unlink(device.c_str());
    }
    if (symlink("/dev/null", device.c_str()) != 0) {
        std::perror("insmod_fs: symlink");
        return 1;
    }
    return 0;
}
