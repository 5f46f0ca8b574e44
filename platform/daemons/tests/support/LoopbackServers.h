#pragma once
// Test support: an FTP and an HTTP server on 127.0.0.1 (a free port each)
// serving the files of one folder, for the daemons' transfers. Each serves
// one connection at a time on a thread of its own and stops with the
// object. A server can be slowed (bytes per second), drop its connections
// after some bytes of data, or refuse every login.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace daemonsim::test {

// Set by a test while the server's thread serves, hence atomic.
struct SServerFaults {
    std::atomic<uint64_t> rate{0};       // bytes per second of data; 0 unlimited
    std::atomic<uint64_t> dropAfter{0};  // closes data and control after this many bytes; 0 never
    std::atomic<bool> refuseLogin{false};
};

class CLoopbackServer {
public:
    virtual ~CLoopbackServer();
    CLoopbackServer(const CLoopbackServer&) = delete;
    CLoopbackServer& operator=(const CLoopbackServer&) = delete;

    // Binds and starts serving; false with the reason.
    bool Start(std::string* error = nullptr);
    void Stop();
    uint16_t Port() const { return port_; }
    SServerFaults& Faults() { return faults_; }

protected:
    // A folder's files; names with ".." or that lead out of it are refused.
    explicit CLoopbackServer(std::string folder) : folder_(std::move(folder)) {}
    virtual void Serve(int client) = 0;
    // The file below the folder for a request's path ("index.html" for a
    // folder); empty when refused.
    std::string FileOf(const std::string& path) const;
    // Sends the bytes at the rate, counting them toward the drop; false
    // when dropped or the peer went.
    bool SendData(int fd, const uint8_t* data, size_t size);
    bool Stopping() const { return stop_; }
    // Waits up to 5 s for fd; false on stop or time-out.
    bool WaitIn(int fd) const;

    const std::string folder_;
    SServerFaults faults_;
    uint64_t sent_ = 0;

private:
    void Loop();

    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// USER, PASS, TYPE, PASV, EPSV, PORT (127.0.0.0/8 only), RETR, STOR, QUIT.
class CLoopbackFtpServer : public CLoopbackServer {
public:
    explicit CLoopbackFtpServer(std::string folder) : CLoopbackServer(std::move(folder)) {}
    ~CLoopbackFtpServer() override { Stop(); }

protected:
    void Serve(int client) override;
};

// GET of a file: 200 with Content-Length, 404 without one.
class CLoopbackHttpServer : public CLoopbackServer {
public:
    explicit CLoopbackHttpServer(std::string folder) : CLoopbackServer(std::move(folder)) {}
    ~CLoopbackHttpServer() override { Stop(); }

protected:
    void Serve(int client) override;
};

}  // namespace daemonsim::test
