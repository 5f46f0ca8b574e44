// A hosted program together with everything it leaves behind. The program
// runs under a small keeper process, the frame's child, which adopts what
// the program orphans (a child subreaper): a daemon it starts with setsid or
// a double fork, or the children it leaves when it ends, stay the keeper's.
// The keeper never reaches a process that is not its own descendant.
//
//   int stop = -1;
//   const pid_t keeper = kestaForkKept([&] { execv(...); }, &stop);
//   ...
//   kestaEndKept(&stop);  // the keeper SIGKILLs all it holds, reaps, ends
//
// The keeper also ends everything when the frame's process goes (the stop
// descriptor closes with it). It passes the signals sent to it (SIGTERM,
// SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2) on to the program, and ends by
// itself once the program and all it left have ended.
#pragma once

#include <functional>
#include <sys/types.h>

// Forks the keeper, which forks `program` (it execs; it runs as the keeper's
// child in the keeper's process group with the default signal handling).
// The keeper's process id and, in *stopFd, the descriptor whose closing ends
// it; -1 when the fork failed.
pid_t kestaForkKept(const std::function<void()>& program, int* stopFd);

// Closes *stopFd (and sets it to -1): the keeper ends its program and every
// process it holds. The caller reaps the keeper.
void kestaEndKept(int* stopFd);
