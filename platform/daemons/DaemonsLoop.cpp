// The daemons' thread: datagrams in, answers and the status out, the
// control connections.
#include "platform/daemons/DaemonControl.h"
#include "platform/daemons/KestaDaemons.h"
#include "platform/daemons/LoopbackSockets.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace daemonsim {

namespace {

constexpr size_t kMaxControls = 8;
constexpr size_t kMaxControlLine = 256 * 1024;  // a record of 65000 bytes in hex, and room

bool sameAddress(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

}  // namespace

void CKestaDaemons::Loop()
{
    while (true) {
        std::vector<pollfd> fds = {{wake_[0], POLLIN, 0},
                                   {engineFd_, POLLIN, 0},
                                   {networkFd_, POLLIN, 0},
                                   {controlFd_, POLLIN, 0},
                                   {storeFd_, POLLIN, 0}};
        for (const SControl& c : controls_)
            fds.push_back({c.fd, POLLIN, 0});
        Clock::time_point next = nextStatus_;
        for (const SOutgoing& o : outgoing_)
            next = std::min(next, o.due);
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        const int n = poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(0, wait) + 1));
        if (n < 0 && errno != EINTR)
            return;
        if (n > 0) {
            if (fds[0].revents)
                return;
            if (fds[1].revents & POLLIN)
                Receive(EDaemon::Engine);
            if (fds[2].revents & POLLIN)
                Receive(EDaemon::Network);
            if (fds[3].revents & POLLIN)
                AcceptControl();
            if (fds[4].revents & POLLIN)
                AcceptStore();
            // Closed connections go last, so the indexes above stay right.
            std::vector<int> closed;
            for (size_t i = 5; i < fds.size(); ++i)
                if (fds[i].revents && !ReadControl(controls_[i - 5]))
                    closed.push_back(controls_[i - 5].fd);
            for (int fd : closed) {
                close(fd);
                controls_.erase(
                    std::remove_if(controls_.begin(), controls_.end(), [fd](const SControl& c) { return c.fd == fd; }),
                    controls_.end());
            }
        }
        const Clock::time_point now = Clock::now();
        if (now >= nextStatus_) {
            nextStatus_ += std::chrono::seconds(1);
            if (nextStatus_ <= now)
                nextStatus_ = now + std::chrono::seconds(1);
            if (!heartbeats_.empty())
                Queue(EDaemon::Engine, heartbeats_, buildUnit(20000, 0, 0, StatusReport()), 0);
        }
        SendDue(Clock::now());
        ReapStore(false);
    }
}

void CKestaDaemons::Receive(EDaemon daemon)
{
    static uint8_t buffer[65536];
    for (int i = 0; i < 64; ++i) {
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n =
            recvfrom(SocketOf(daemon), buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0)
            return;
        const SReceived& r = received_.Add(daemon, from, buffer, static_cast<size_t>(n));
        // Never the payload: a command may carry passwords.
        if (r.unit)
            std::fprintf(stderr, "kesta-daemons: %s received type=%d port=%d length=%u from %s\n", daemonName(daemon),
                         r.header.type, r.header.port, r.header.length, addressText(from).c_str());
        else
            std::fprintf(stderr, "kesta-daemons: %s received %zd bytes that are no unit (%s) from %s\n",
                         daemonName(daemon), n, r.why.c_str(), addressText(from).c_str());
        if (!r.unit)
            continue;
        if (daemon == EDaemon::Engine && r.header.type == 10000 &&
            std::none_of(heartbeats_.begin(), heartbeats_.end(),
                         [&from](const sockaddr_in& a) { return sameAddress(a, from); })) {
            if (heartbeats_.size() >= kMaxHeartbeats)
                heartbeats_.erase(heartbeats_.begin());
            heartbeats_.push_back(from);
            if (const std::vector<uint8_t>* adapter = adapterKnown_ ? scenario_.Record(20500) : nullptr)
                Queue(EDaemon::Engine, {from}, buildUnit(20500, 0, 0, *adapter), 0);
            if (bthPaired_)
                for (const std::vector<uint8_t>& r : PairedReports(bthPairedAddress_))
                    Queue(EDaemon::Engine, {from}, buildUnit(20503, 0, 0, r), 0);
        }
        Answer(r);
    }
}

void CKestaDaemons::Answer(const SReceived& unit)
{
    const int32_t command = unit.header.type;
    if (unit.daemon == EDaemon::Engine && AnswerPanel(unit))
        return;
    const int32_t report = scenario_.AnswerFor(command, unit.daemon);
    if (report == 0 || scenario_.TakeDrop(command))
        return;
    if (command == 10011 && unit.daemon == EDaemon::Engine)
        MoveUsbState(unit);
    const SCommandRule* rule = scenario_.FindRule(command);
    const int delay = rule ? rule->delayMs : 0;
    if (command == 10123 && unit.daemon == EDaemon::Network && report == 20121) {
        AnswerCapture(unit, delay);
        return;
    }
    if (command >= 10501 && command <= 10505 && unit.daemon == EDaemon::Engine && !(rule && rule->answerSet)) {
        AnswerBluetooth(unit, delay);
        return;
    }
    if ((command == 10210 || command == 10211) && unit.daemon == EDaemon::Network && !(rule && rule->answerSet)) {
        AnswerWiFi(unit, delay);
        return;
    }
    if (command == 10113 && report == 20111 && unit.daemon == EDaemon::Network && !(rule && rule->answerSet)) {
        AnswerArp(unit, delay);
        return;
    }
    // A scenario's own answer repeats its record instead of a run.
    if (((command == 10114 && report == 20112) || (command == 10115 && report == 20113)) &&
        unit.daemon == EDaemon::Network && !(rule && rule->answerSet)) {
        AnswerIpTest(unit, delay);
        return;
    }
    if (command == 10121 && report == 20120 && unit.daemon == EDaemon::Network && !(rule && rule->answerSet)) {
        AnswerDiscovery(unit, delay);
        return;
    }
    if (command == 10122 && report == 20118 && unit.daemon == EDaemon::Network && !(rule && rule->answerSet)) {
        AnswerTcpThrpt(unit, delay);
        return;
    }
    if (((command == 10116 && report == 20114) || (command == 10117 && report == 20115) ||
         (command == 10119 && report == 20116)) &&
        unit.daemon == EDaemon::Network && !(rule && rule->answerSet)) {
        AnswerTransfer(unit);
        return;
    }
    if (rule)
        for (EMalformed kind : rule->malformed)
            Queue(unit.daemon, {unit.source}, malformedUnit(kind, report), delay);
    if (!(rule && rule->answerSet) && IsWalk(unit, report)) {
        AnswerWalk(unit, delay, rule ? rule->repeat : 1);
        return;
    }
    const bool portSetup = command == 10104 && report == 20103 && unit.daemon == EDaemon::Network;
    if (portSetup)
        KeepPortSetup(unit);
    const std::vector<uint8_t>* record = scenario_.Record(report);
    const std::vector<uint8_t> payload = report == 20000                                      ? StatusReport()
                                         : command == 10005 && unit.daemon == EDaemon::Engine ? ClockReport(unit)
                                         : portSetup && record ? PortStatus(unit.header.port, *record)
                                         : record              ? *record
                                                               : std::vector<uint8_t>{};
    const std::vector<uint8_t> answer = buildUnit(report, unit.header.port, unit.header.cookie, payload);
    for (int i = 0; i < (rule ? rule->repeat : 1); ++i)
        Queue(unit.daemon, {unit.source}, answer, delay);
    std::fprintf(stderr, "kesta-daemons: %s answers type=%d port=%d length=%zu to %s\n", daemonName(unit.daemon),
                 report, unit.header.port, answer.size(), addressText(unit.source).c_str());
}

void CKestaDaemons::MoveUsbState(const SReceived& unit)
{
    const size_t at = kUnitHeader;
    if (unit.bytes.size() < at + 4)
        return;
    const uint32_t action = getLe32(&unit.bytes[at]);
    const uint32_t from = action == 1 ? 1 : action == 2 ? 2 : 0;
    if (!from)
        return;
    const uint32_t to = from == 1 ? 2 : 1;
    // The state word of each record: byte 204 of 20010, byte 0 of 20011.
    for (const auto& place : {std::pair<int32_t, size_t>{20010, 204}, std::pair<int32_t, size_t>{20011, 0}}) {
        const std::vector<uint8_t>* record = scenario_.Record(place.first);
        if (!record || record->size() < place.second + 4 || getLe32(&(*record)[place.second]) != from)
            continue;
        std::vector<uint8_t> moved = *record;
        putLe32(&moved[place.second], to);
        scenario_.SetRecord(place.first, std::move(moved));
    }
}

void CKestaDaemons::SendDue(Clock::time_point now)
{
    // In the order they were queued, so a unit sent before another with the
    // same due time arrives first.
    std::vector<SOutgoing> later;
    for (SOutgoing& o : outgoing_) {
        if (o.due > now) {
            later.push_back(std::move(o));
            continue;
        }
        sendto(SocketOf(o.via), o.bytes.data(), o.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&o.to),
               sizeof o.to);
    }
    outgoing_.swap(later);
}

void CKestaDaemons::AcceptControl()
{
    const int fd = accept4(controlFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return;
    if (controls_.size() >= kMaxControls) {
        const char busy[] = "fail too many control connections\n";
        sendAllBytes(fd, busy, sizeof busy - 1);
        close(fd);
        return;
    }
    controls_.push_back({fd, {}});
}

bool CKestaDaemons::ReadControl(SControl& control)
{
    char chunk[4096];
    const ssize_t n = recv(control.fd, chunk, sizeof chunk, 0);
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (n == 0)
        return false;
    control.pending.append(chunk, static_cast<size_t>(n));
    for (size_t end; (end = control.pending.find('\n')) != std::string::npos;) {
        std::string line = control.pending.substr(0, end);
        control.pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string answer = executeDaemonLine(*this, line, ECommandWhere::Control);
        if (!sendAllBytes(control.fd, answer.data(), answer.size()))
            return false;
    }
    if (control.pending.size() > kMaxControlLine) {
        const char tooLong[] = "fail line too long\n";
        sendAllBytes(control.fd, tooLong, sizeof tooLong - 1);
        return false;
    }
    return true;
}

}  // namespace daemonsim
