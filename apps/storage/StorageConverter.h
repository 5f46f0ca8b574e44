// A converter child of storage: started with an argument vector (never a
// shell) in a process group of its own, awaited up to a time-out, and
// killed with everything it started when it runs longer, when storage is
// asked to stop (SIGTERM, SIGINT, SIGHUP) or when storage dies.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// What became of a child.
enum class EChildEnd { Exited, NotStarted, NotAwaited, TimedOut, Stopped };

struct SChildResult {
    EChildEnd end;
    int status;  // the exit status when Exited (127: the program did not start)
};

// Forks; the child runs prepare, points standard input and output at
// /dev/null (the answer must hold only the program's lines), keeps standard
// error, closes every other descriptor and replaces itself by the program
// at path with args after its name.
SChildResult kesta_cgi_run_child(const std::string& path, const std::vector<std::string>& args, int timeoutSeconds,
                                 int (*prepare)(void*), void* context);

// The stop signal caught while a converter ran (Stopped), or 0; the run
// ends with a failure after its clean-up.
int kesta_cgi_stop_signal();

// The time-out setting (STORAGE_CONVERT_TIMEOUT, whole seconds, 1 to 86400);
// the default for anything else.
int kesta_cgi_convert_timeout();
