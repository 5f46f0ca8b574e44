// ipc-probe's trace: the trace-route test of a port run as the IP test tab
// runs it, and its result saved with the port's snapshot.
#pragma once

#include <string>

// Opens and connects the port, starts the trace with the profile's
// defaults (10115), takes the daemon's reports (20113) into the result
// until the trace has finished or failed, prints the hops, then saves the
// result with the port's snapshot under name. 0 when it was saved.
int probeTrace(int port, const std::string& name);
