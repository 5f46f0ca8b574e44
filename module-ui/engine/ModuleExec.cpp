#include "module-ui/engine/ModuleExec.h"

#include "base/qoproc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

pid_t cli_cmd_vforkexec(const char* path, char* const argv[])
{
    // fork rather than vfork: the child closes descriptors before it execs.
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid < 0 ? -1 : pid;
    qo_proc_clean(1, 0);
    const char* const* args = argv != nullptr && argv[0] != nullptr ? argv + 1 : nullptr;
    qo_proc_invokev(-1, path, args);
    const int error = errno;
    std::fprintf(stderr, "%s: cannot start \"%s\": %s\n", program_invocation_short_name, path, std::strerror(error));
    std::fflush(stderr);
    ::_exit(127);
}
