// Starting the module's helper programs (the USB server).
#pragma once

#include <sys/types.h>

struct SModuleSettings;

// Starts the program at path (no shell, no search of PATH) with argv, whose
// entry 0 names the program and which ends with a null entry; the child keeps
// standard input and output and no other descriptor. A child whose exec fails
// says so on standard error and ends with status 127, so the reap can tell
// it from a program that ran. Returns the child's
// process id, -1 when no process could be made.
pid_t cli_cmd_vforkexec(const char* path, char* const argv[]);

// Starts the USB server of the settings with the module's serial number and
// resource location (and its port and loop cable when set); as
// cli_cmd_vforkexec.
pid_t BrennStartUsbServer(const SModuleSettings& settings);
