// What the remote-control benchmarks do as a client of a line server on
// loopback.
#pragma once

#include <cstddef>
#include <cstdint>

// A port free on the loopback address just now; 0 when none was found.
uint16_t FreeLoopbackPort();
// A client socket without Nagle's delay, tried for up to 5 s while the server
// comes up; -1 when it does not. receiveBuffer: its receive buffer, or the
// system's default for 0.
int ConnectLoopback(uint16_t port, int receiveBuffer = 0);
