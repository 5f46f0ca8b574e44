// The remote-control benchmarks' client of a line server on loopback (its
// port from RcmdFreePort, engine/remote/tests/support/RcmdLoopback.h): unlike
// the tests' client, it sends without Nagle's delay and can size its buffer.
#pragma once

#include <cstddef>
#include <cstdint>

// A client socket without Nagle's delay, tried for up to 5 s while the server
// comes up; -1 when it does not. receiveBuffer: its receive buffer, or the
// system's default for 0.
int ConnectLoopback(uint16_t port, int receiveBuffer = 0);
