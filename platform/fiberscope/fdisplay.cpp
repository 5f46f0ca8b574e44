// fdisplay stand-in: records its arguments as one line "fdisplay A B" in
// FDISPLAY_LOG (default <root>/tmp/fdisplay.log) and ends, or with
// FDISPLAY_STAY set stays until it is killed.
//   fdisplay FILE1 FILE2
#include "ScopeStandIn.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* set = std::getenv("FDISPLAY_LOG");
    const std::string log = set && *set ? set : standInRoot() + "/tmp/fdisplay.log";
    if (std::FILE* out = std::fopen(log.c_str(), "a")) {
        std::fprintf(out, "fdisplay");
        for (int i = 1; i < argc; ++i)
            std::fprintf(out, " %s", argv[i]);
        std::fprintf(out, "\n");
        std::fclose(out);
    }
    if (std::getenv("FDISPLAY_STAY"))
        for (;;)
            pause();
    return argc == 3 ? 0 : 2;
}
