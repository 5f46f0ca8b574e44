/*
 * Opens a TCP connection to a server on this machine, retrying while nothing accepts it yet. On
 * success the caller owns the descriptor and must close it.
 */
#include "bench/engine_remote/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

sockaddr_in Loopback(uint16_t port)
{
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

int ConnectLoopback(uint16_t port, int receiveBuffer)
{
    for (int attempt = 0; attempt < 500; ++attempt) {
        // Each attempt gets a fresh socket, closed again if connect fails; failing to create one
        // ends the search without a retry.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd == -1)
            return -1;
        // Set before connect, since TCP settles its window scaling during the handshake.
        if (receiveBuffer > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in address = Loopback(port);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return fd;
        }
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}
