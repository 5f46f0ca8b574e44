#pragma once
// Shared by the hardware-layer tests: the USB server stand-in started
// in-process on a free loopback port with a client connected to it, a
// silent server that never answers, and helpers over the stand-in's log.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/hw/UsbArea.h"
#include "platform/usb-server/UsbServer.h"

namespace hwtest {

using Bytes = std::vector<uint8_t>;

// Stand-in with its tick frozen and a connected CUsbArea.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Everything sent before this call has been decoded by the server (an
    // EEPROM read round trip; the batch buffer is not touched).
    void Barrier();
    // Operations logged since the last Mark(), without connect/disconnect,
    // barrier reads and serial-load latches.
    std::vector<usbsim::CLogEntry> Ops();
    // Their bytes on the wire, in stream order.
    Bytes Wire();
    void Mark();
    void SetRead(uint32_t address, const Bytes& bytes);
    uint8_t Written(uint32_t address);

    std::unique_ptr<usbsim::CUsbServer> server;
    std::unique_ptr<CUsbArea> usb;
    uint64_t mark = 0;
};

// A loopback listener that accepts one client, takes whatever it sends and
// never answers; Close() ends the connection as a dying server would.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    uint16_t Port() const { return port_; }
    // True once at least count bytes have arrived (generous deadline).
    bool WaitBytes(size_t count);
    void Close();

private:
    void Serve();
    int listenFd_ = -1;
    uint16_t port_ = 0;
    int clientFd_ = -1;  // guarded by mutex_
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    size_t received_ = 0;
    std::thread thread_;
};

// A loopback port nobody listens on (bound and released at once).
uint16_t UnusedPort();

// Runs f with standard output captured and returns what it printed.
template <typename F>
std::string Captured(F f)
{
    fflush(stdout);
    ::testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

std::string Hex(const Bytes& bytes);

}  // namespace hwtest
