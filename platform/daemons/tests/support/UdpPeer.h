#pragma once
// Test support: one UDP socket on 127.0.0.1 that sends IPC units built byte
// by byte and takes what comes back, with its source.

#include <cstdint>
#include <netinet/in.h>
#include <string>
#include <vector>

namespace daemonsim::test {

struct SDatagram {
    std::vector<uint8_t> bytes;
    sockaddr_in source{};
};

class CUdpPeer {
public:
    CUdpPeer();
    ~CUdpPeer();
    CUdpPeer(const CUdpPeer&) = delete;
    CUdpPeer& operator=(const CUdpPeer&) = delete;

    int Fd() const { return fd_; }
    sockaddr_in Address() const;
    std::string AddressText() const;
    bool Send(const sockaddr_in& to, const std::vector<uint8_t>& bytes);
    // The next datagram within timeoutMs; false when none came.
    bool Receive(SDatagram* out, int timeoutMs);

private:
    int fd_ = -1;
};

// The bytes of a unit's header, before its payload.
constexpr size_t kHeader = 32;

// A unit as the header says: magic, length, type, cookie, port, two zero words.
std::vector<uint8_t> unitBytes(int32_t type, int32_t port, uint32_t cookie, const std::vector<uint8_t>& payload);
uint32_t le32At(const std::vector<uint8_t>& bytes, size_t at);
// v little-endian into the four bytes of b from at.
void put(std::vector<uint8_t>* b, size_t at, int32_t v);
bool sameAddress(const sockaddr_in& a, const sockaddr_in& b);

}  // namespace daemonsim::test
