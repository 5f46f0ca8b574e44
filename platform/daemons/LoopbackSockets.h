#pragma once
// The daemons' sockets: datagram and stream sockets bound to 127.0.0.1,
// and the one send that gets every byte of a control answer out.

#include <cstddef>
#include <cstdint>
#include <netinet/in.h>
#include <string>

namespace daemonsim {

sockaddr_in loopbackAddress(uint16_t port);
bool isLoopback(const sockaddr_in& address);
// "A.B.C.D:PORT" into out; false on anything else.
bool parseAddress(const std::string& text, sockaddr_in* out);

// Bound to 127.0.0.1:port (0 picks a free port); the descriptor and the
// bound port, or -1 with the reason in *error.
int bindLoopbackUdp(uint16_t port, uint16_t* boundPort, std::string* error);
int listenLoopbackTcp(uint16_t port, uint16_t* boundPort, std::string* error);

bool sendAllBytes(int fd, const void* data, size_t count);

}  // namespace daemonsim
