// The IPTV page's outside programs and system tools: started by argument
// vector (never through a shell), a program's pid kept so that a stop kills
// and reaps that child; a tool is waited for within its setting's wait.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts the program at path (argument 0 its base name) in the background;
// its pid, or -1. A child that cannot exec the program ends with 127.
pid_t kestaIPTV_start(const std::string& path, const std::vector<std::string>& args);
// With a pid: SIGKILL to it and a bounded reap (*pid = -1 then). Without
// one (and with a path): SIGKILL to every process of our user named as the
// program at path and running that very file. 0.
int kestaIPTV_stop(pid_t* pid, const std::string& path);
// Runs a tool and waits for it; one that outlasts the wait is killed. Its
// exit status, or -1.
int kestaIPTV_run(const std::string& path, const std::vector<std::string>& args);
// The first four characters of a device name, only when they match
// [A-Za-z0-9_.:-]{1,4}; false (out untouched) otherwise.
bool kestaIPTV_shortDevice(const char* device, std::string* out);
