// The hosted program (capture manager or result manager) the frame started:
// its process id, kept so that it is reaped by id and never by name. The
// frame's SIGCHLD step reaps it when it ends on its own.
#pragma once

#include <sys/types.h>

// -1 while none runs.
extern pid_t g_pidHostedChild;

// Reaps the hosted program if it has ended, without waiting; 0.
int kestaReapHostedChild();
