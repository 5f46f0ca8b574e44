// What the fiber scope's stand-ins share: the root prefix from the
// environment and the device path they make, take or remove.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

inline std::string standInRoot()
{
    const char* root = std::getenv("KESTA_FAKEROOT");
    return root ? root : "";
}

// "--device PATH" among the arguments, else the scope's device under the root.
inline std::string standInDevice(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--device") == 0)
            return argv[i + 1];
    return standInRoot() + "/dev/video0";
}
