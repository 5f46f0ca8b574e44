/*
 * Drives a server over a real loopback socket: the fixture's constructor starts it, connects the
 * client and returns once the server has logged the connection. Tests then send raw register bytes
 * through the client, or pass control lines straight to the server object without using the
 * socket. Socket waits are bounded, and failures come back as short or empty results, so callers
 * must check what they got.
 */
#include "platform/usb-server/tests/support/RawClient.h"

#include "platform/usb-server/LoopbackSocket.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace usbsim {
namespace test {

namespace {

// Limits each single wait, not a whole call: in the receive loops every arriving chunk starts it
// afresh.
constexpr int kDeadlineMs = 10000;

}  // namespace

CRawClient::~CRawClient()
{
    Close();
}

bool CRawClient::Connect(uint16_t port)
{
    Close();
    fd_ = connectLoopback(port);
    return fd_ >= 0;
}

void CRawClient::Close()
{
    if (fd_ >= 0)
        close(fd_);
    // Makes a second Close, such as the destructor's, harmless; the old number may by then belong
    // to another descriptor.
    fd_ = -1;
    pending_.clear();
}

bool CRawClient::Send(const Bytes& bytes)
{
    return fd_ >= 0 && sendAll(fd_, bytes.data(), bytes.size());
}

bool CRawClient::SendText(const std::string& text)
{
    return fd_ >= 0 && sendAll(fd_, text.data(), text.size());
}

Bytes CRawClient::Receive(size_t count)
{
    Bytes out;
    while (out.size() < count && fd_ >= 0) {
        pollfd p = {fd_, POLLIN, 0};
        if (poll(&p, 1, kDeadlineMs) <= 0)
            break;
        uint8_t buf[8192];
        // Never takes more than was asked for, so surplus bytes stay in the socket and turn up in
        // the next Receive.
        const size_t want = std::min(sizeof buf, count - out.size());
        ssize_t n = recv(fd_, buf, want, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

bool CRawClient::WaitClosed()
{
    for (;;) {
        pollfd p = {fd_, POLLIN, 0};
        if (fd_ < 0 || poll(&p, 1, kDeadlineMs) <= 0)
            return false;
        uint8_t buf[256];
        ssize_t n = recv(fd_, buf, sizeof buf, 0);
        if (n == 0)
            return true;
        // A reset counts as closed too; an interrupted call goes round again.
        if (n < 0 && errno != EINTR)
            return errno == ECONNRESET;
    }
}

std::string CRawClient::ReceiveLine()
{
    // Bytes after the newline wait in pending_ for the next call: "ok\nfa" returns "ok" and keeps
    // "fa". Receive does not look there, so mixing the two can miss bytes.
    for (;;) {
        const size_t eol = pending_.find('\n');
        if (eol != std::string::npos) {
            std::string line = pending_.substr(0, eol);
            pending_.erase(0, eol + 1);
            return line;
        }
        pollfd p = {fd_, POLLIN, 0};
        if (fd_ < 0 || poll(&p, 1, kDeadlineMs) <= 0)
            return {};
        char buf[4096];
        ssize_t n = recv(fd_, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        pending_.append(buf, static_cast<size_t>(n));
    }
}

CUsbServerOptions CServerFixture::Frozen()
{
    CUsbServerOptions o;
    o.frozen = true;
    return o;
}

CServerFixture::CServerFixture(CUsbServerOptions options) : server(std::make_unique<CUsbServer>(std::move(options)))
{
    std::string error;
    if (!server->Start(&error))
        throw std::runtime_error("server did not start: " + error);
    if (!client.Connect(server->Port()))
        throw std::runtime_error("client did not connect");
    // Connected on our side is not yet accepted on the server's.
    if (!WaitForLog(ELogOp::Connect))
        throw std::runtime_error("server did not accept the client");
}

Bytes CServerFixture::Exchange(const Bytes& bytes, size_t replies)
{
    if (!client.Send(bytes))
        return {};
    return client.Receive(replies);
}

bool CServerFixture::WaitForLog(ELogOp op, uint64_t from)
{
    return server->Log().WaitFor([op](const CLogEntry& e) { return e.op == op; }, from,
                                 std::chrono::milliseconds(kDeadlineMs));
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Write(uint16_t address, uint8_t value)
{
    return {0x93, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), value};
}

Bytes Read(uint16_t address)
{
    return {0x91, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
}

std::string CServerFixture::Status(const std::string& line)
{
    std::string answer = server->Control(line);
    if (!answer.empty())
        answer.pop_back();
    // With the final newline gone, the last one left precedes the status line: "0 2 DEC\nok 1\n"
    // gives "ok 1".
    const size_t cut = answer.rfind('\n');
    return cut == std::string::npos ? answer : answer.substr(cut + 1);
}

Bytes CServerFixture::Synced(const Bytes& bytes, size_t replies)
{
    const Bytes sync = {0x91, 0x00, 0x00};
    // Asks for one reply more than the caller expects and drops the last, which belongs to the
    // added read. With replies 0 this still waits until the writes are done.
    Bytes answer = Exchange(bytes + sync + Bytes{0x87}, replies + 1);
    if (!answer.empty())
        answer.pop_back();
    return answer;
}

std::vector<std::string> CServerFixture::LogText(uint64_t from)
{
    std::vector<std::string> lines;
    for (const CLogEntry& e : server->Log().Entries(from))
        lines.push_back(e.Text());
    return lines;
}

}  // namespace test
}  // namespace usbsim
