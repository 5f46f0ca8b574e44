#include "platform-ui/shell/controls/KestaChildProcess.h"

#include "base/qolog.h"
#include "base/qoproc.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

void kestaChildSignalsDefault()
{
    for (int signo = 1; signo < NSIG; ++signo)
        if (signo != SIGKILL && signo != SIGSTOP)
            signal(signo, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

pid_t kestaForkChild(const std::function<void()>& child)
{
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    const pid_t pid = fork();
    if (pid == 0) {
        kestaChildSignalsDefault();
        child();
        _exit(127);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return pid < 0 ? -1 : pid;
}

pid_t kestaStartProgram(const std::string& path, const std::vector<std::string>& args)
{
    // Everything the child needs is made before the fork.
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<const char*> argv{name.c_str()};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const pid_t pid = kestaForkChild([&] {
        qo_proc_clean(0, 0);
        execv(path.c_str(), const_cast<char* const*>(argv.data()));
    });
    if (pid < 0)
        quorlog(0, "start of %s failed!(errno=%d)", path.c_str(), errno);
    return pid;
}
