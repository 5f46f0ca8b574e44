// Waiting for the USB server program to take connections: the engine's link
// connects exactly once, so it must not come before the server listens, and
// only ever to the server this program started.
#pragma once

#include <atomic>
#include <sys/types.h>

// What a wait for the started server found.
enum class EServerWait {
    kListening,     // the server listens on its port
    kEnded,         // it ended first (reaped, its status logged)
    kPortTaken,     // another program holds the port
    kNotListening,  // the time ran out with nothing on the port
    kQuit,          // *quit was set
};

// True when a TCP socket listens on port at 127.0.0.1 or every local
// address; with pid above 0, only a socket of that process counts.
bool BrennTcpListening(unsigned short port, pid_t pid = 0);

// Waits up to timeoutMs, in short steps, until pid listens on port.
EServerWait BrennWaitForServer(pid_t pid, unsigned short port, unsigned long timeoutMs, const std::atomic<int>* quit);

// The wait for the USB server pid that program started, and what its link
// may then do: connect when the server listens, or try when nothing is on
// the port (a server slower than timeoutMs); when the server ended or another
// program holds the port, say so and make the link count as lost from the
// start (SetUsbServerEnded), so that nothing talks to whatever listens there.
void BrennAwaitUsbServer(pid_t pid, unsigned short port, unsigned long timeoutMs, const std::atomic<int>* quit,
                         const char* program);

// Reaps pid when it has ended, without blocking, and logs how it ended
// ("NAME(pid=N) ended with status S" or "... killed by signal S") on standard
// error. True when it has ended (or is no child of ours).
bool BrennReapChild(pid_t pid, const char* name);
