// rmmod_fs stand-in: the video device that insmod_fs made goes again.
//   rmmod_fs [--device PATH]
#include "ScopeStandIn.h"

#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string device = standInDevice(argc, argv);
    struct stat st;
    if (lstat(device.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        unlink(device.c_str());
    return 0;
}
