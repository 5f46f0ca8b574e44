/*
 * Runs the simulated module behind loopback sockets. One thread serves a single data client at a
 * time, feeding received bytes to the wire parser and sending back its replies; an optional second
 * thread serves several control clients with text commands. connMutex_ guards the data
 * connection's descriptor, drop request and generation count, through which Stop and Drop reach
 * the data thread. An eventfd wakes both threads out of poll when the server stops.
 */
#include "platform/usb-server/UsbServer.h"

#include "platform/usb-server/ControlInterpreter.h"
#include "platform/usb-server/LoopbackSocket.h"
#include "platform/usb-server/WireParser.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace usbsim {

namespace {

constexpr size_t kReceiveSize = 65536;
constexpr size_t kControlLineLimit = 65536;
constexpr size_t kControlClients = 16;

// Resets the descriptor to -1, so closing it again, or closing one that was never opened, does
// nothing.
void closeFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

}  // namespace

CUsbServer::CUsbServer(CUsbServerOptions options)
    : options_(std::move(options)), log_(options_.logLimit), interpreter_(std::make_unique<CControlInterpreter>(*this)),
      silent_(options_.silent)
{
    if (options_.frozen)
        module_.Freeze();
}

// The threads have to be joined first: destroying a std::thread that is still joinable ends the
// process.
CUsbServer::~CUsbServer()
{
    Stop();
}

// Each failure closes the sockets opened before it and leaves started_ false, so Start can be
// called again.
bool CUsbServer::Start(std::string* error)
{
    if (started_) {
        if (error)
            *error = "already started";
        return false;
    }
    listenFd_ = listenLoopback(options_.port, &port_, error);
    if (listenFd_ < 0)
        return false;
    if (options_.control) {
        controlFd_ = listenLoopback(options_.controlPort, &controlPort_, error);
        if (controlFd_ < 0) {
            closeFd(listenFd_);
            return false;
        }
    }
    // Neither thread reads the eventfd, so a single write in Stop keeps it readable and wakes
    // both.
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        if (error)
            *error = std::string("eventfd: ") + std::strerror(errno);
        closeFd(listenFd_);
        closeFd(controlFd_);
        return false;
    }
    // Cleared before the threads start; left true by an earlier Stop, it would end their loops at
    // once.
    stopping_ = false;
    started_ = true;
    dataThread_ = std::thread(&CUsbServer::ServeData, this);
    if (controlFd_ >= 0)
        controlThread_ = std::thread(&CUsbServer::ServeControl, this);
    module_.StartClock(options_.frozen);
    return true;
}

void CUsbServer::Stop()
{
    if (!started_)
        return;
    // Set before the wake-up and the shutdown, so a thread woken by either finds it true and
    // leaves.
    stopping_ = true;
    uint64_t one = 1;
    (void)!write(wakeFd_, &one, sizeof one);
    {
        std::lock_guard<std::mutex> lock(connMutex_);
        if (connFd_ >= 0)
            shutdown(connFd_, SHUT_RDWR);
    }
    // The threads poll these descriptors, so both are joined before any is closed.
    dataThread_.join();
    if (controlThread_.joinable())
        controlThread_.join();
    module_.StopClock();
    closeFd(listenFd_);
    closeFd(controlFd_);
    closeFd(wakeFd_);
    started_ = false;
}

void CUsbServer::Freeze()
{
    module_.Freeze();
}

void CUsbServer::Resume()
{
    module_.Resume();
}

bool CUsbServer::Frozen() const
{
    return module_.Frozen();
}

// Stays true until the data thread has logged the disconnect, as connFd_ is reset only after that.
bool CUsbServer::Connected() const
{
    std::lock_guard<std::mutex> lock(connMutex_);
    return connFd_ >= 0;
}

// Returns only when the connection is fully torn down. The wait releases connMutex_, which the
// data thread needs to finish, so do not call this from that thread.
bool CUsbServer::Drop()
{
    std::unique_lock<std::mutex> lock(connMutex_);
    if (connFd_ < 0)
        return false;
    const uint64_t generation = connGeneration_;
    // Set before the shutdown, so the data thread can tell a drop from a client that hung up.
    dropRequested_ = true;
    // Wakes the serving thread out of a receive or a blocked send.
    shutdown(connFd_, SHUT_RDWR);
    // Waits for the generation rather than for connFd_ to be -1: a new client may be accepted
    // before this thread wakes, and connFd_ would then be valid again.
    connChanged_.wait(lock, [&] { return connGeneration_ != generation; });
    return true;
}

std::string CUsbServer::Control(const std::string& line)
{
    return interpreter_->Execute(line);
}

// Takes the next client only after the current one is finished; until then further connections
// wait in the listen queue.
void CUsbServer::ServeData()
{
    CWireParser parser(module_, log_);
    while (!stopping_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (stopping_ || (fds[1].revents & POLLIN))
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        int fd = acceptConnection(listenFd_);
        if (fd < 0)
            continue;
        {
            std::lock_guard<std::mutex> lock(connMutex_);
            connFd_ = fd;
            dropRequested_ = false;
        }
        CLogEntry connect;
        connect.op = ELogOp::Connect;
        log_.Add(connect);
        // The parser outlives the connection, so it is reset for each new client.
        parser.Reset();

        std::vector<uint8_t> in(kReceiveSize);
        std::vector<uint8_t> replies;
        std::string reason;
        bool streamEnded = false;
        // A blocking receive is the only wait of a request: Stop and Drop end
        // it by shutting the connection down (Stop sees connFd_ set, or this
        // loop sees stopping_ set: both go through connMutex_).
        for (;;) {
            if (stopping_) {
                reason = "server stopped";
                break;
            }
            ssize_t n = recv(fd, in.data(), in.size(), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0 && stopping_) {
                reason = "server stopped";
                break;
            }
            if (n <= 0) {
                std::lock_guard<std::mutex> lock(connMutex_);
                if (dropRequested_)
                    reason = "dropped";
                else if (n < 0)
                    reason = std::string("receive failed: ") + std::strerror(errno);
                // Stays false for a drop or a stop, so EndOfStream runs only when the client ended
                // the stream or the receive failed.
                streamEnded = !dropRequested_;
                break;
            }
            // Keeps receiving but discards the bytes, so a silent server gives no replies and yet
            // does not block the client's sends.
            if (silent_)
                continue;
            replies.clear();
            const bool ok = parser.Feed(in.data(), static_cast<size_t>(n), replies);
            // Replies go out before ok is looked at, so requests answered ahead of a stream error
            // still get their answers.
            if (!replies.empty() && !sendAll(fd, replies.data(), replies.size())) {
                std::lock_guard<std::mutex> lock(connMutex_);
                reason = dropRequested_ ? "dropped" : std::string("send failed: ") + std::strerror(errno);
                break;
            }
            if (!ok) {
                reason = "stream error";
                // The replies owed so far, then end of stream; discard what
                // already arrived so the close does not reset the peer.
                shutdown(fd, SHUT_WR);
                while (recv(fd, in.data(), in.size(), MSG_DONTWAIT) > 0) {
                }
                break;
            }
        }
        if (streamEnded)
            parser.EndOfStream();
        module_.ConnectionClosed();
        // Logged before anyone learns the connection is gone.
        CLogEntry disconnect;
        disconnect.op = ELogOp::Disconnect;
        disconnect.message = reason;
        log_.Add(disconnect);
        {
            std::lock_guard<std::mutex> lock(connMutex_);
            connFd_ = -1;
            // Closed under the mutex together with resetting connFd_, so Stop and Drop cannot shut
            // down a descriptor number that has since been reused.
            close(fd);
            connGeneration_++;
            dropRequested_ = false;
        }
        connChanged_.notify_all();
    }
}

// Handles all control clients on one thread, so their commands run one after another and a slow
// one holds up the rest.
void CUsbServer::ServeControl()
{
    struct CClient {
        int fd;
        std::string pending;
        bool skipping;  // inside an over-long line, until its end
    };
    std::vector<CClient> clients;
    std::vector<pollfd> fds;
    char buffer[4096];
    while (!stopping_) {
        // Rebuilt on every round: slot 0 is the listener, slot 1 the wake-up, and client i sits in
        // slot i + 2.
        fds.clear();
        fds.push_back({controlFd_, POLLIN, 0});
        fds.push_back({wakeFd_, POLLIN, 0});
        for (const CClient& c : clients)
            fds.push_back({c.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (stopping_ || (fds[1].revents & POLLIN))
            break;
        // Clients first, by index, before the list can grow.
        for (size_t i = clients.size(); i-- > 0;) {
            // Any event counts, hang-ups and errors included; recv then returns 0 or less and the
            // client is removed.
            if (!fds[i + 2].revents)
                continue;
            CClient& c = clients[i];
            ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            bool keep = n > 0;
            if (keep) {
                c.pending.append(buffer, static_cast<size_t>(n));
                size_t eol;
                // One receive may bring several lines or part of one. Complete lines run in order,
                // and the rest waits in pending.
                while (keep && (eol = c.pending.find('\n')) != std::string::npos) {
                    std::string line = c.pending.substr(0, eol);
                    c.pending.erase(0, eol + 1);
                    // This is the tail of a line already refused as too long, so it is dropped and
                    // the next line counts again.
                    if (c.skipping) {
                        c.skipping = false;
                        continue;
                    }
                    if (!line.empty() && line.back() == '\r')
                        line.pop_back();
                    const std::string reply = interpreter_->Execute(line);
                    keep = sendAll(c.fd, reply.data(), reply.size());
                }
                // Only an unfinished line is left here, so many short lines in one receive do not
                // trip the limit. The failure is sent once per over-long line, as skipping is then
                // set.
                if (keep && c.pending.size() > kControlLineLimit) {
                    c.pending.clear();
                    if (!c.skipping) {
                        const std::string reply = "fail line too long\n";
                        keep = sendAll(c.fd, reply.data(), reply.size());
                        c.skipping = true;
                    }
                }
            }
            if (!keep) {
                close(c.fd);
                // Going from the last index down, an erase moves only clients already handled, so
                // the lower ones still match their poll slots.
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (fds[0].revents & POLLIN) {
            int fd = acceptConnection(controlFd_);
            if (fd >= 0) {
                if (clients.size() < kControlClients) {
                    clients.push_back({fd, {}, false});
                } else {
                    const std::string reply = "fail too many control connections\n";
                    sendAll(fd, reply.data(), reply.size());
                    close(fd);
                }
            }
        }
    }
    for (CClient& c : clients)
        close(c.fd);
}

}  // namespace usbsim
