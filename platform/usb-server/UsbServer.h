#pragma once
// The USB server stand-in: listens on loopback, serves one client
// connection at a time over the module model, whose clock gives the 100 ms
// hardware tick, and offers the control interface both in-process (the methods
// below) and, optionally, as text lines on a second loopback port.

#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/OperationLog.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace usbsim {

struct CUsbServerOptions {
    uint16_t port = 0;         // 0: a free port, see Port()
    bool control = false;      // also listen for control lines
    uint16_t controlPort = 0;  // 0: a free port, see ControlPort()
    bool frozen = false;       // start with the tick clock stopped
    bool silent = false;       // take every byte and never answer, as a hung server
    size_t logLimit = 262144;  // operation log entries kept
    std::string serial;        // module serial number, only shown
};

class CControlInterpreter;

class CUsbServer {
public:
    explicit CUsbServer(CUsbServerOptions options = {});
    ~CUsbServer();
    CUsbServer(const CUsbServer&) = delete;
    CUsbServer& operator=(const CUsbServer&) = delete;

    // Binds the listeners and starts the threads; on failure nothing runs.
    bool Start(std::string* error = nullptr);
    // Closes the connection and the listeners and joins every thread.
    void Stop();

    uint16_t Port() const { return port_; }
    uint16_t ControlPort() const { return controlPort_; }
    const std::string& SerialNumber() const { return options_.serial; }

    CModuleModel& Module() { return module_; }
    COperationLog& Log() { return log_; }

    // The tick clock. Step runs whole ticks at once, Skip moves only the
    // tick numbers (see CModuleModel); both work frozen or not.
    void Freeze();
    void Resume();
    bool Frozen() const;
    void Step(uint32_t count = 1) { module_.Tick(count); }
    void Skip(uint32_t count = 1) { module_.SkipTick(count); }

    bool Connected() const;
    // Closes the client connection as a dying server would; true when one
    // was open. Returns once the connection is closed.
    bool Drop();

    // One control line, answered as on the control port.
    std::string Control(const std::string& line);

private:
    void ServeData();
    void ServeConnection(int fd);
    void ServeControl();

    CUsbServerOptions options_;
    CModuleModel module_;
    COperationLog log_;
    std::unique_ptr<CControlInterpreter> interpreter_;

    uint16_t port_ = 0;
    uint16_t controlPort_ = 0;
    int listenFd_ = -1;
    int controlFd_ = -1;
    int wakeFd_ = -1;  // readable once the server stops
    std::atomic<bool> stopping_{false};
    bool started_ = false;

    mutable std::mutex connMutex_;
    std::condition_variable connChanged_;
    int connFd_ = -1;
    uint64_t connGeneration_ = 0;  // counts closed connections
    bool dropRequested_ = false;

    bool silent_ = false;

    std::thread dataThread_;
    std::thread controlThread_;
};

}  // namespace usbsim
