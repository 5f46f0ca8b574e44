// Waiting for the USB server program to take connections: the engine's link
// connects exactly once, so it must not come before the server listens.
#pragma once

#include <atomic>
#include <sys/types.h>

// True when a TCP socket listens on port at 127.0.0.1 or every local address.
bool BrennTcpListening(unsigned short port);

// Waits up to timeoutMs, in short steps, until port is listened on. Gives up
// early once the child pid has ended (it is reaped and its status logged) or
// *quit is set. True when it listens.
bool BrennWaitForServer(pid_t pid, unsigned short port, unsigned long timeoutMs, const std::atomic<int>* quit);

// Reaps pid when it has ended, without blocking, and logs how it ended
// ("NAME(pid=N) ended with status S" or "... killed by signal S") on standard
// error. True when it has ended (or is no child of ours).
bool BrennReapChild(pid_t pid, const char* name);
