// The data-card routines' own state and helpers, shared by their sources.
//
// The detection may run on a worker (CKestaDataCardDetector) while the
// user-interface thread writes the dial-up scripts or reads the signal
// text: the state is changed only with guard() held (detection, scripts,
// reset), and what the data-card page reads of it is a copy that publish()
// makes under a lock of its own, so that the page never waits on a
// detection.
#pragma once

#include "client/KestaDataCard.h"

#include <mutex>
#include <string>

namespace datacard {

std::mutex& guard();
stKesta_datacard_state& state();
// Copies the ready flag and the signal text for qospec_datagps_readinfo.
void publish();
// The detection of qospec_datagps_detect with guard() held, given whether
// a dial-up of port 1005 is over (dialUpOver(), read on the user-interface
// thread), so that it reads nothing of the root client.
int detect(int32_t* status, bool dialUpOver);
bool dialUpOver();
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
