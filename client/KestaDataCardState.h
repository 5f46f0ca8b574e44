// The data-card routines' own state and helpers, shared by their sources.
#pragma once

#include "client/KestaDataCard.h"

#include <string>

namespace datacard {

stKesta_datacard_state& state();
void sleepMs(int ms);
int level();
// The path under the root prefix.
std::string rooted(const char* path);
// Runs the tool under the root prefix with the arguments (null-ended), and
// waits for it; its exit status, -1 when it could not run.
int runTool(const char* tool, const char* const* args);
// Closes the AT port and clears the ready flag.
void closePort();

}  // namespace datacard
