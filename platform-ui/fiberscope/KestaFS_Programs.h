// The fiber scope's outside programs: started by argument vector (never
// through a shell), their process ids kept, stopped by SIGKILL and reaped by
// id, and every wait for them bounded.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts the program at path (argument 0 its base name); its pid, or -1.
pid_t kestaFS_start(const std::string& path, const std::vector<std::string>& args);
// Reaps *pid once it has ended (*pid = -1 then); waits at most ms. 0 when
// it has ended (or there was none), -1 while it still runs.
int kestaFS_reap(pid_t* pid, int ms);
// SIGKILL and a reap within the kill wait; a program that outlasts it is
// logged. 0, or -1 when it is still there.
int kestaFS_kill(pid_t* pid);
// Runs a program and waits for it within the driver wait; one that outlasts
// it is killed and logged. 0 when it ended by itself, -1 otherwise.
int kestaFS_run(const std::string& path);
