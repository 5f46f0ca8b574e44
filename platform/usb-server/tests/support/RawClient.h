#pragma once
// A raw loopback TCP client for the server tests: sends bytes as given and
// receives reply bytes, with a generous deadline so a fault fails the test
// instead of hanging it.

#include "platform/usb-server/UsbServer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace usbsim {
namespace test {

using Bytes = std::vector<uint8_t>;

class CRawClient {
public:
    CRawClient() = default;
    ~CRawClient();
    CRawClient(const CRawClient&) = delete;
    CRawClient& operator=(const CRawClient&) = delete;

    bool Connect(uint16_t port);
    void Close();
    bool Send(const Bytes& bytes);
    bool SendText(const std::string& text);
    // Exactly count bytes, or fewer when the peer closes or the deadline passes.
    Bytes Receive(size_t count);
    // True when the peer has closed (end of stream) before the deadline.
    bool WaitClosed();
    // One '\n'-terminated line, without the '\n'; empty on failure.
    std::string ReceiveLine();
    int Fd() const { return fd_; }

private:
    int fd_ = -1;
    std::string pending_;
};

// A frozen server on a free port, with a connected client.
// The bytes of a, then those of b.
Bytes operator+(Bytes a, const Bytes& b);

// A register write (0x93) and read (0x91) as the engine puts them on the wire.
Bytes Write(uint16_t address, uint8_t value);
Bytes Read(uint16_t address);

class CServerFixture {
public:
    explicit CServerFixture(CUsbServerOptions options = Frozen());
    static CUsbServerOptions Frozen();

    // Sends the bytes and takes the replies they call for.
    Bytes Exchange(const Bytes& bytes, size_t replies);
    // Waits until the server has logged an operation of this kind at or
    // after seq; for what has no reply on the wire.
    bool WaitForLog(ELogOp op, uint64_t from = 0);
    // Lines of the log from seq on, without the seq numbers.
    std::vector<std::string> LogText(uint64_t from = 0);
    // The status line of a control command, without its newline.
    std::string Status(const std::string& line);
    // Sends the bytes with a trailing read of the tick register, whose reply
    // shows that everything before it was carried out; the replies without it.
    Bytes Synced(const Bytes& bytes, size_t replies);

    std::unique_ptr<CUsbServer> server;
    CRawClient client;
};

}  // namespace test
}  // namespace usbsim
