#include "module-ui/engine/ModuleExec.h"

#include "base/qoproc.h"
#include "engine/hw/ModuleGlobals.h"
#include "module-ui/engine/ModuleSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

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

pid_t BrennStartUsbServer(const SModuleSettings& settings)
{
    const std::string port = std::to_string(settings.usbServerPort);
    const std::string controlPort = std::to_string(settings.usbServerControlPort);
    std::vector<char*> argv = {
        const_cast<char*>(settings.usbServerProgram.c_str()),
        const_cast<char*>("--serial"),
        g_szSDH_SerialNumber,
        const_cast<char*>("--resloc"),
        g_szSDH_resloc,
    };
    if (settings.usbServerPort != 0) {
        argv.push_back(const_cast<char*>("--port"));
        argv.push_back(const_cast<char*>(port.c_str()));
    }
    if (settings.usbServerControlPort != 0) {
        argv.push_back(const_cast<char*>("--control-port"));
        argv.push_back(const_cast<char*>(controlPort.c_str()));
    }
    if (!settings.usbServerLoop.empty()) {
        argv.push_back(const_cast<char*>("--loop"));
        argv.push_back(const_cast<char*>(settings.usbServerLoop.c_str()));
    }
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    return cli_cmd_vforkexec(settings.usbServerProgram.c_str(), argv.data());
}
