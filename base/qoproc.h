// Process helpers: find, start, stop and await programs by name, the
// monotonic clock, descriptor waits and temporary names.
#pragma once

#include <cstdint>

// Clock record with the layout of the instrument's timeval.
struct qo_timeval {
    int32_t tv_sec;
    int32_t tv_usec;
};

// Room qo_get_tmpnam needs: "/tmp/.qo_" and up to ten digits.
constexpr int QO_TMPNAM_SIZE = 20;

// Whole seconds of CLOCK_MONOTONIC; fills record when given.
int32_t qo_get_clock(qo_timeval* record);

// 1 when fd is readable, 0 when timeout passed (null: poll once), -1 on error.
int qo_read_wait(int fd, const qo_timeval* timeout);

// Creates a new empty file "/tmp/.qo_N" (mode 0600, exclusive) and returns
// its name in buffer (QO_TMPNAM_SIZE bytes); null on failure. The caller
// removes the file.
char* qo_get_tmpnam(char* buffer);

// Number of processes whose program has the base name of name (at most max);
// their ids go to pids when it is not null.
int qo_get_pidarr(const char* name, int32_t* pids, int max);
// First such process, or -1.
int32_t qo_get_pidof(const char* name);

// Base name of the process's executable into out (256 bytes); 0 or -1.
int qo_pid2basename(int32_t pid, char* out);

// The process's arguments into argv (room for max entries, the last one
// always null); 0, -1 when unreadable, -2 when empty. The texts live in a
// per-thread buffer that the next call in the same thread reuses.
int qo_pid2argv(int32_t pid, char** argv, int max);

// Waits up to timeout microseconds for the child *pid to end, sending
// SIGTERM and, at the deadline, SIGSEGV when send_signals is non-zero.
// 0 (and *pid = 0) once it has ended, -1 when it is still there.
int qo_proc_killwait(int log_level, int32_t* pid, int send_signals, int32_t timeout);

// Replaces the process by the program at path, with argument 0 its base
// name and the blank-separated words of args after it (fixed command lines
// only: the arguments are logged). Returns 0 only when it cannot.
int qo_proc_invoke(int log_level, const char* path, const char* args);
// The same with the arguments after argument 0 as a null-ended vector, each
// passed unchanged; for arguments from outside. The arguments are not logged.
int qo_proc_invokev(int log_level, const char* path, const char* const* args);

// In a freshly forked child: closes every descriptor from 3 upward but the
// count listed ones, and unless keep_stdio points 0, 1 and 2 at /dev/null.
// -1 when /dev/null cannot be opened (descriptors are closed all the same).
int qo_proc_clean(int keep_stdio, int count, ...);
