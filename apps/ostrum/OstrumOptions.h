// The platform options of ostrum, read before the module options, and its usage.
#pragma once

#include <cstdio>

// Parses the platform options (long options only; others are passed over
// silently) on a private copy of the argument vector and restores the option
// index, so that the module options can be parsed from the start later. A
// text that does not fit its setting (63 characters, the init mark 255) is
// refused with a warning on standard error and the default kept. 0.
int _this_specargs_proc(int argc, char** argv);

// Whether the command line asks for the usage ("--help" before any "--").
bool OstrumWantsHelp(int argc, char** argv);
// The usage: the platform and module options and the environment.
void OstrumPrintUsage(std::FILE* out);
