#include "platform-ui/shell/controls/KestaHostedChild.h"

#include "base/qolog.h"

#include <sys/wait.h>

pid_t g_pidHostedChild = -1;

int kestaReapHostedChild()
{
    const pid_t pid = g_pidHostedChild;
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) {
        quorlog(1, "hosted application(pid=%d) now terminated!", pid);
        g_pidHostedChild = -1;
    }
    return 0;
}
