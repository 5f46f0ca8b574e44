// ipc-probe's discover: the network discovery of a port run as the
// discovery tab runs it, and its result saved with the port's snapshot.
#pragma once

#include <string>

// Opens and connects the port, starts the discovery with the profile's
// defaults (10121), merges every report of its stream (20120) and, on the
// management port, the port's Ethernet status after each, until a
// finished or failed report; then saves the result with the port's
// snapshot under name. 0 when the discovery finished and was saved.
int probeDiscover(int port, const std::string& name);
