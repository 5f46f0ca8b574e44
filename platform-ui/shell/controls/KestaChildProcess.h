// Outside programs started from the user-interface program. A child must not
// run the frame's signal handlers, and a signal that comes before its exec
// must not reach them either.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// In a freshly forked child: every signal back to its default handling and
// none blocked (the frame's handlers are not the program's).
void kestaChildSignalsDefault();

// Forks with every signal held until the child has the default handlers
// back; the child then runs `child` (which execs) and ends with 127 when it
// returns. The child's process id, or -1 when the fork failed.
pid_t kestaForkChild(const std::function<void()>& child);

// The program at path with args (its file name as argv[0]), the child's
// descriptors beyond the standard three closed: its process id, or -1
// (logged) when it cannot be forked.
pid_t kestaStartProgram(const std::string& path, const std::vector<std::string>& args);
