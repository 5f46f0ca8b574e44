// ipc-probe's ping: the ping test of a port run as the IP test tab runs it,
// and its result saved with the port's snapshot.
#pragma once

#include <string>

// Opens and connects the port, starts the ping test with the profile's
// defaults (10114), takes the daemon's reports (20112) into the result
// until the test has passed or failed, then takes the port's setup and
// status into the result and saves it under name. 0 when it was saved.
int probePing(int port, const std::string& name);
