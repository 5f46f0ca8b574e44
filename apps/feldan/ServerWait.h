// Waiting for the USB server program to take connections: the engine's link
// connects exactly once, so it must not come before the server listens.
#pragma once

#include <atomic>
#include <sys/types.h>

// True when a TCP socket listens on port at 127.0.0.1 or every local address.
bool FeldanTcpListening(unsigned short port);

// Waits up to timeoutMs, in short steps, until port is listened on. Gives up
// early once the child pid has ended or *quit is set. True when it listens.
bool FeldanWaitForServer(pid_t pid, unsigned short port, unsigned long timeoutMs, const std::atomic<int>* quit);
