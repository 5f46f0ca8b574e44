/*
 * Serves one folder over FTP and HTTP on loopback, from a background thread that takes one client
 * after another. Start opens the listener and runs Loop, which accepts a client, zeroes the byte
 * count and hands the socket to the protocol's Serve. Serve maps the requested path with FileOf
 * and sends file data through SendData. Speed limit and early drop work on that count, so they
 * concern file bytes and not replies.
 */
#include "platform/daemons/tests/support/LoopbackServers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace daemonsim::test {

namespace {

// Port 0 in the zeroed address lets the kernel pick a free port, and getsockname after bind reads
// back which one. *port is written only on success, in host byte order.
int listenAny(uint16_t* port)
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(s, 4) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(s);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return s;
}

// MSG_NOSIGNAL turns a peer that has gone into an error return, where a plain send would raise
// SIGPIPE. A partial send counts as failure.
bool sendText(int fd, const std::string& text)
{
    return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

}  // namespace

// The derived destructors call Stop themselves, because the thread runs the virtual Serve and
// needs the derived part alive. This repeated call then finds no joinable thread and a listener of
// -1.
CLoopbackServer::~CLoopbackServer()
{
    Stop();
}

bool CLoopbackServer::Start(std::string* error)
{
    listener_ = listenAny(&port_);
    if (listener_ < 0) {
        if (error)
            *error = std::string("listen: ") + std::strerror(errno);
        return false;
    }
    thread_ = std::thread([this] { Loop(); });
    return true;
}

void CLoopbackServer::Stop()
{
    // Flag, join, close, in this order: Loop polls listener_ until it has ended, and a descriptor
    // closed earlier could be reused under it. The flag is not cleared again, so a stopped object
    // does not serve a second time.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        close(listener_);
    listener_ = -1;
}

bool CLoopbackServer::WaitIn(int fd) const
{
    for (int waited = 0; waited < 5000 && !stop_; waited += 100) {
        pollfd p{fd, POLLIN, 0};
        // poll also returns above 0 when the peer has hung up, so true can mean end of stream,
        // which the caller's recv then reports as 0.
        if (poll(&p, 1, 100) > 0)
            return true;
    }
    return false;
}

void CLoopbackServer::Loop()
{
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // The count starts anew with each connection, so dropAfter spans all transfers of one FTP
        // session but not the next client's.
        sent_ = 0;
        Serve(client);
        close(client);
    }
}

// Leading slashes are stripped before the name is joined to the folder: "/" becomes "index.html"
// and "/sub/" becomes "sub/index.html". Two dots anywhere refuse the name, even in "a..b", and
// callers have to test for the empty result.
std::string CLoopbackServer::FileOf(const std::string& path) const
{
    std::string rel = path;
    while (!rel.empty() && rel[0] == '/')
        rel.erase(0, 1);
    if (rel.empty() || rel.back() == '/')
        rel += "index.html";
    if (rel.find("..") != std::string::npos)
        return {};
    return folder_ + "/" + rel;
}

bool CLoopbackServer::SendData(int fd, const uint8_t* data, size_t size)
{
    const auto start = std::chrono::steady_clock::now();
    const uint64_t before = sent_;
    size_t at = 0;
    while (at < size && !stop_) {
        size_t n = std::min<size_t>(size - at, 16384);
        const uint64_t dropAfter = faults_.dropAfter;
        // With dropAfter 20000 and a large file the blocks are 16384, then 3616, then 0, and the
        // zero is the drop. Data that ends exactly at the limit leaves the loop first and still
        // counts as sent.
        if (dropAfter && sent_ + n > dropAfter)
            n = static_cast<size_t>(dropAfter - sent_);
        if (n == 0)
            return false;
        const ssize_t put = send(fd, data + at, n, MSG_NOSIGNAL);
        if (put <= 0)
            return false;
        at += static_cast<size_t>(put);
        sent_ += static_cast<uint64_t>(put);
        // Pacing counts from the start of this call, not from the previous block, so late wake-ups
        // do not add up. At a rate of 32768 the first 16384 bytes are due 500000 microseconds
        // after start.
        if (const uint64_t rate = faults_.rate) {
            const auto due = start + std::chrono::microseconds((sent_ - before) * 1000000 / rate);
            std::this_thread::sleep_until(due);
        }
    }
    return at == size;
}

void CLoopbackFtpServer::Serve(int client)
{
    sendText(client, "220 loopback ftp ready\r\n");
    std::string pending;
    int passive = -1;
    sockaddr_in active{};
    bool haveActive = false;
    bool loggedIn = false;
    // Yields the data socket for one transfer, or -1. A passive listener goes before a PORT
    // address, and either is used up once the connection stands, so the client has to arrange a
    // data port again for the next transfer.
    auto openData = [&]() -> int {
        if (passive >= 0) {
            const int d = WaitIn(passive) ? accept4(passive, nullptr, nullptr, SOCK_CLOEXEC) : -1;
            close(passive);
            passive = -1;
            return d;
        }
        if (!haveActive)
            return -1;
        const int d = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (d >= 0 && connect(d, reinterpret_cast<sockaddr*>(&active), sizeof active) != 0) {
            close(d);
            return -1;
        }
        haveActive = false;
        return d;
    };
    while (!Stopping()) {
        const size_t eol = pending.find("\r\n");
        if (eol == std::string::npos) {
            char buf[512];
            if (!WaitIn(client))
                break;
            const ssize_t n = recv(client, buf, sizeof buf, 0);
            if (n <= 0 || pending.size() > 4096)
                break;
            pending.append(buf, static_cast<size_t>(n));
            continue;
        }
        const std::string line = pending.substr(0, eol);
        // Further commands received along with this line stay in pending for the next rounds.
        pending.erase(0, eol + 2);
        const std::string verb = line.substr(0, line.find(' '));
        const std::string arg = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
        if (verb == "USER") {
            sendText(client, "331 password please\r\n");
        } else if (verb == "PASS") {
            loggedIn = !faults_.refuseLogin;
            sendText(client, loggedIn ? "230 logged in\r\n" : "530 login incorrect\r\n");
        } else if (verb == "QUIT") {
            sendText(client, "221 bye\r\n");
            break;
        } else if (!loggedIn) {
            // Any verb but USER, PASS and QUIT ends here until a PASS was accepted, so the
            // branches below may assume a login.
            sendText(client, "530 not logged in\r\n");
        } else if (verb == "TYPE") {
            sendText(client, "200 type set\r\n");
        } else if (verb == "PASV" || verb == "EPSV") {
            if (passive >= 0)
                close(passive);
            uint16_t port = 0;
            passive = listenAny(&port);
            char reply[96];
            // PASV carries the port as two bytes: 50000 goes out as 195,80, since 195 * 256 + 80 =
            // 50000. EPSV sends it whole.
            if (verb == "PASV")
                std::snprintf(reply, sizeof reply, "227 Entering Passive Mode (127,0,0,1,%u,%u)\r\n", port >> 8,
                              port & 255);
            else
                std::snprintf(reply, sizeof reply, "229 Entering Extended Passive Mode (|||%u|)\r\n", port);
            sendText(client, passive >= 0 ? reply : "425 no data port\r\n");
        } else if (verb == "PORT") {
            unsigned h[4], p1, p2;
            haveActive = std::sscanf(arg.c_str(), "%u,%u,%u,%u,%u,%u", &h[0], &h[1], &h[2], &h[3], &p1, &p2) == 6 &&
                         h[0] == 127 && p1 < 256 && p2 < 256;
            if (haveActive) {
                active = sockaddr_in{};
                active.sin_family = AF_INET;
                active.sin_port = htons(static_cast<uint16_t>((p1 << 8) | p2));
                active.sin_addr.s_addr = htonl((h[0] << 24) | (h[1] << 16) | (h[2] << 8) | h[3]);
            }
            sendText(client, haveActive ? "200 port ok\r\n" : "501 loopback only\r\n");
        } else if (verb == "RETR") {
            const std::string file = FileOf(arg);
            std::ifstream in(file, std::ios::binary);
            if (file.empty() || !in) {
                sendText(client, "550 no such file\r\n");
                continue;
            }
            sendText(client, "150 opening data connection\r\n");
            const int d = openData();
            if (d < 0) {
                sendText(client, "425 no data connection\r\n");
                continue;
            }
            std::vector<uint8_t> buf(65536);
            bool ok = true;
            while (ok && in) {
                in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
                const size_t n = static_cast<size_t>(in.gcount());
                // An empty file, or a last read that finds only the end, gives n == 0, which is no
                // failure.
                ok = n == 0 || SendData(d, buf.data(), n);
            }
            // Closing the data connection marks the end of the file for the client, so it comes
            // before the 226.
            close(d);
            if (!ok)
                return;  // dropped: the control connection goes too
            sendText(client, "226 transfer complete\r\n");
        } else if (verb == "STOR") {
            const std::string file = FileOf(arg);
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            if (file.empty() || !out) {
                sendText(client, "553 cannot store\r\n");
                continue;
            }
            sendText(client, "150 ready for data\r\n");
            const int d = openData();
            if (d < 0) {
                sendText(client, "425 no data connection\r\n");
                continue;
            }
            std::vector<char> buf(65536);
            bool dropped = false;
            while (WaitIn(d)) {
                const ssize_t n = recv(d, buf.data(), buf.size(), 0);
                if (n <= 0)
                    break;
                out.write(buf.data(), n);
                sent_ += static_cast<uint64_t>(n);
                // The limit is tested after the write, so the block that reaches it is stored
                // whole and the file may exceed dropAfter.
                if (faults_.dropAfter && sent_ >= faults_.dropAfter) {
                    dropped = true;
                    break;
                }
            }
            close(d);
            out.close();
            if (dropped)
                return;
            sendText(client, "226 stored\r\n");
        } else {
            sendText(client, "502 not implemented\r\n");
        }
    }
    if (passive >= 0)
        close(passive);
}

void CLoopbackHttpServer::Serve(int client)
{
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        if (!WaitIn(client))
            return;
        const ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        head.append(buf, static_cast<size_t>(n));
    }
    char method[16] = "", path[1024] = "";
    if (std::sscanf(head.c_str(), "%15s %1023s", method, path) != 2 || std::strcmp(method, "GET") != 0) {
        sendText(client, "HTTP/1.0 400 Bad Request\r\n\r\n");
        return;
    }
    const std::string file = FileOf(path);
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) {
        sendText(client, "HTTP/1.0 404 Not Found\r\n\r\n");
        return;
    }
    // The whole file is read first because Content-Length has to go out ahead of it. Only the body
    // passes through SendData, so a drop leaves the client with fewer bytes than announced.
    std::ostringstream body;
    body << in.rdbuf();
    const std::string data = body.str();
    sendText(client, "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                         std::to_string(data.size()) + "\r\n\r\n");
    SendData(client, reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

}  // namespace daemonsim::test
