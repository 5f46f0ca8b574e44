#pragma once
// The few socket calls the server needs: a loopback listener and a send
// that gets every byte out or reports the peer gone (never a SIGPIPE).

#include <cstddef>
#include <cstdint>
#include <string>

namespace usbsim {

// Listens on 127.0.0.1:port (0 picks a free port). Returns the descriptor
// and the bound port, or -1 with the reason in *error.
int listenLoopback(uint16_t port, uint16_t* boundPort, std::string* error);

// Accepts one connection with TCP_NODELAY set; -1 on failure.
int acceptConnection(int listenFd);

bool sendAll(int fd, const void* data, size_t count);

// Connects to 127.0.0.1:port; -1 on failure. For the program's own tests
// and tools.
int connectLoopback(uint16_t port);

}  // namespace usbsim
