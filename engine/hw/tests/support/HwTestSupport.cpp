/*
 * Starts an in-process server with a connected client for the wire tests, and turns the server's
 * log into operations and bytes that tests can compare. A test calls Barrier() so the server has
 * caught up, then reads Ops() or Wire(), which start at the last Mark(). SilentServer covers the
 * opposite case, a peer that accepts and never replies; its serving thread shares the client
 * descriptor and byte count with callers under one mutex.
 */
#include "engine/hw/tests/support/HwTestSupport.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/usb-server/LoopbackSocket.h"

namespace hwtest {

namespace {

const auto kDeadline = std::chrono::seconds(10);

bool isNoise(const usbsim::CLogEntry& e)
{
    using usbsim::ELogOp;
    // A read of EEPROM address 0x7F counts as a barrier, so a test that wants its own EEPROM read
    // to show in Ops() must use another address, such as 5.
    return e.op == ELogOp::Connect || e.op == ELogOp::Disconnect || e.op == ELogOp::SerialLoad ||
           (e.op == ELogOp::EepromRead && e.address == 0x7F);
}

}  // namespace

void StandInTest::SetUp()
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;  // the tick must not move bytes under the tests
    server = std::make_unique<usbsim::CUsbServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    Captured([&] { usb = std::make_unique<CUsbArea>("TEST", server->Port()); });
    ASSERT_TRUE(usb->IsConnected());
    // A TCP connect can complete before the server has accepted and logged it, so set-up waits for
    // the log entry instead of relying on IsConnected().
    ASSERT_TRUE(server->Log().WaitFor([](const usbsim::CLogEntry& e) { return e.op == usbsim::ELogOp::Connect; }, 0,
                                      std::chrono::duration_cast<std::chrono::milliseconds>(kDeadline)));
    server->Module().ClearReadWrite();
    Mark();
}

void StandInTest::TearDown()
{
    Captured([&] { usb.reset(); });
    if (server)
        server->Stop();
}

void StandInTest::Barrier()
{
    usb->ReadEeprom(0x7F);
}

void StandInTest::Mark()
{
    mark = server->Log().NextSeq();
}

std::vector<usbsim::CLogEntry> StandInTest::Ops()
{
    std::vector<usbsim::CLogEntry> out;
    for (const usbsim::CLogEntry& e : server->Log().Entries(mark))
        if (!isNoise(e))
            out.push_back(e);
    return out;
}

Bytes StandInTest::Wire()
{
    Bytes bytes;
    for (const usbsim::CLogEntry& e : Ops())
        bytes.insert(bytes.end(), e.wire, e.wire + e.wireLength);
    return bytes;
}

void StandInTest::SetRead(uint32_t address, const Bytes& bytes)
{
    // A failed ASSERT leaves this helper only; the calling test is marked failed but runs on.
    ASSERT_TRUE(server->Module().SetRead(address, bytes));
}

uint8_t StandInTest::Written(uint32_t address)
{
    Bytes b;
    server->Module().GetWritten(address, 1, &b);
    // An empty result also gives 0, so a test cannot tell "not written" from "0 written" by this
    // value.
    return b.empty() ? 0 : b[0];
}

SilentServer::SilentServer()
{
    std::string error;
    listenFd_ = usbsim::listenLoopback(0, &port_, &error);
    if (listenFd_ >= 0)
        thread_ = std::thread(&SilentServer::Serve, this);
}

SilentServer::~SilentServer()
{
    // Set before Close() so that a thread still waiting for a client leaves its poll loop. The
    // listening descriptor is closed after the join because that thread polls it.
    stop_ = true;
    Close();
    if (thread_.joinable())
        thread_.join();
    if (listenFd_ >= 0)
        close(listenFd_);
}

void SilentServer::Serve()
{
    pollfd p = {listenFd_, POLLIN, 0};
    while (!stop_) {
        // The 20 ms timeout lets the loop look at stop_ regularly; a plain blocking accept would
        // not notice it.
        if (poll(&p, 1, 20) > 0)
            break;
    }
    if (stop_)
        return;
    const int fd = usbsim::acceptConnection(listenFd_);
    if (fd < 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clientFd_ = fd;
    }
    char buffer[4096];
    for (;;) {
        // Receives without the mutex, since Close() needs it to shut the connection down while
        // this call blocks.
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        std::lock_guard<std::mutex> lock(mutex_);
        received_ += static_cast<size_t>(n);
    }
    // Closing and resetting to -1 under one lock keeps Close() from shutting down a descriptor
    // number that has already been released.
    std::lock_guard<std::mutex> lock(mutex_);
    close(fd);
    clientFd_ = -1;
}

bool SilentServer::WaitBytes(size_t count)
{
    const auto until = std::chrono::steady_clock::now() + kDeadline;
    while (std::chrono::steady_clock::now() < until) {
        {
            // The lock ends before the sleep, so Serve() can add to the count between two looks.
            std::lock_guard<std::mutex> lock(mutex_);
            if (received_ >= count)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void SilentServer::Close()
{
    // Wakes the serving thread, which closes the descriptor.
    std::lock_guard<std::mutex> lock(mutex_);
    if (clientFd_ >= 0)
        shutdown(clientFd_, SHUT_RDWR);
}

uint16_t UnusedPort()
{
    uint16_t port = 0;
    std::string error;
    const int fd = usbsim::listenLoopback(0, &port, &error);
    if (fd >= 0)
        close(fd);
    return port;
}

std::string Hex(const Bytes& bytes)
{
    std::string text;
    // Room for a space, two digits and the terminator. The first byte has no space: {0x93, 0x01}
    // gives "93 01".
    char b[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", bytes[i]);
        text += b;
    }
    return text;
}

}  // namespace hwtest
