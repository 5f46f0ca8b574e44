// idle-floor: the waits of an idle unit and nothing else, for bench/idle to
// measure beside the programs. The client side does what the design makes an
// idle engine program wait for: per port, a tick poll every 10 ms (a 4-byte
// read over the module link, its 1-byte answer, then a 10 ms wait) that wakes
// a pass thread every tenth poll (the 100 ms pass: one batch of 38 bytes and
// its 15-byte answer over the same link); with --main-loop also a main loop
// that waits at most 10 ms for datagrams each step, as ostrum's does. The
// server side answers each request on the link as the USB server does, with
// the byte count the request's first byte asks for.
//
//   idle-floor server PORT
//   idle-floor client PORT PORTS [--main-loop]
//
// Both run until SIGTERM or SIGINT.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kPollMs = 10;
constexpr int kPollsPerPass = 10;
constexpr uint8_t kTickAnswer = 1;
constexpr uint8_t kPassAnswer = 15;
constexpr size_t kPassRequest = 38;

std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop = true;
}

sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

bool readAll(int fd, uint8_t* out, size_t n)
{
    while (n > 0) {
        const ssize_t got = ::recv(fd, out, n, 0);
        if (got <= 0)
            return false;
        out += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

void noDelay(int fd)
{
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int serve(int port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    const sockaddr_in a = loopback(port);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(listener, 1) != 0) {
        std::perror("idle-floor server");
        return 1;
    }
    std::printf("idle-floor: listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);
    const int link = ::accept(listener, nullptr, nullptr);
    if (link < 0)
        return g_stop ? 0 : 1;
    noDelay(link);
    uint8_t request[256];
    uint8_t answer[256] = {};
    while (!g_stop) {
        // One request at a time: the client waits for each answer.
        const ssize_t got = ::recv(link, request, sizeof request, 0);
        if (got <= 0)
            break;
        if (::send(link, answer, request[0], MSG_NOSIGNAL) < 0)
            break;
    }
    ::close(link);
    ::close(listener);
    return 0;
}

// One module link, shared by every port's threads as the engine's is.
class CLink {
public:
    explicit CLink(int fd) : m_fd(fd) {}
    bool exchange(const uint8_t* request, size_t size)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        uint8_t answer[256];
        return ::send(m_fd, request, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size) &&
               readAll(m_fd, answer, request[0]);
    }

private:
    int m_fd;
    std::mutex m_lock;
};

class CPort {
public:
    explicit CPort(CLink& link) : m_link(link) {}
    void poll()
    {
        const uint8_t request[4] = {kTickAnswer, 0, 0, 0};
        for (int n = 1; !g_stop && m_link.exchange(request, sizeof request); ++n) {
            if (n % kPollsPerPass == 0) {
                std::lock_guard<std::mutex> hold(m_lock);
                ++m_due;
                m_wake.notify_one();
            }
            ::poll(nullptr, 0, kPollMs);
        }
        std::lock_guard<std::mutex> hold(m_lock);
        m_wake.notify_one();
    }
    void pass()
    {
        uint8_t request[kPassRequest] = {kPassAnswer};
        std::unique_lock<std::mutex> hold(m_lock);
        while (!g_stop) {
            m_wake.wait_for(hold, std::chrono::seconds(1), [this] { return m_due > 0 || g_stop; });
            if (m_due == 0)
                continue;
            m_due = 0;
            hold.unlock();
            m_link.exchange(request, sizeof request);
            hold.lock();
        }
    }

private:
    CLink& m_link;
    std::mutex m_lock;
    std::condition_variable m_wake;
    int m_due = 0;
};

int client(int port, int ports, bool mainLoop)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in a = loopback(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        std::perror("idle-floor client");
        return 1;
    }
    noDelay(fd);
    CLink link(fd);
    std::vector<std::unique_ptr<CPort>> all;
    std::vector<std::thread> threads;
    // The stop signal comes to the main thread only.
    sigset_t stop, old;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, &old);
    for (int p = 0; p < ports; ++p) {
        all.push_back(std::make_unique<CPort>(link));
        CPort* port = all.back().get();
        threads.emplace_back([port] { port->poll(); });
        threads.emplace_back([port] { port->pass(); });
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    std::printf("idle-floor: %d port(s)%s\n", ports, mainLoop ? " and a main loop" : "");
    std::fflush(stdout);
    if (mainLoop) {
        const int reports = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in any = loopback(0);
        ::bind(reports, reinterpret_cast<const sockaddr*>(&any), sizeof any);
        const timespec wait{0, kPollMs * 1000000L};
        while (!g_stop) {
            pollfd p{reports, POLLIN, 0};
            ::ppoll(&p, 1, &wait, nullptr);
        }
        ::close(reports);
    } else {
        while (!g_stop)
            ::pause();
    }
    ::shutdown(fd, SHUT_RDWR);
    for (std::thread& t : threads)
        t.join();
    ::close(fd);
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: idle-floor server PORT | idle-floor client PORT PORTS [--main-loop]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    const int port = std::atoi(argv[2]);
    if (port < 1 || port > 65535)
        return usage();
    if (mode == "server" && argc == 3)
        return serve(port);
    if (mode == "client" && (argc == 4 || argc == 5)) {
        const int ports = std::atoi(argv[3]);
        const bool mainLoop = argc == 5 && std::strcmp(argv[4], "--main-loop") == 0;
        if (ports < 1 || ports > 2 || (argc == 5 && !mainLoop))
            return usage();
        return client(port, ports, mainLoop);
    }
    return usage();
}
