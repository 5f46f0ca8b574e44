// The network daemon's FTP and HTTP transfers over loopback.
#include "platform/daemons/DaemonTransfers.h"

#include "platform/daemons/DaemonControl.h"
#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace daemonsim {

namespace {

using Clock = std::chrono::steady_clock;

// These values go into each step's word of a report and into the overall word at 16. A step not
// reached yet keeps 0.
constexpr int32_t kProgress = 4, kFail = 5, kPass = 6;
// Run sizes the report buffer with these, and Put does not check its offset, so a new field has to
// end inside them.
constexpr size_t kFtpResult = 172, kHttpResult = 168;
constexpr size_t kChunk = 65536;

// A word beyond the end of the payload reads as 0, which callers take as "off" or "not set".
int32_t word(const std::vector<uint8_t>& b, size_t at)
{
    return b.size() >= at + 4 ? static_cast<int32_t>(getLe32(&b[at])) : 0;
}

// Reads a fixed-width field up to its first NUL, or in full when it has none. A field that would
// run past the payload gives an empty string.
std::string text(const std::vector<uint8_t>& b, size_t at, size_t width)
{
    if (b.size() < at + width)
        return {};
    const char* p = reinterpret_cast<const char*>(&b[at]);
    return std::string(p, strnlen(p, width));
}

// "host", "host:port" or "[v6]:port" into its parts; false for a bad port.
bool splitHostPort(const std::string& in, std::string* host, uint16_t* port, uint16_t fallback)
{
    *port = fallback;
    std::string h = in;
    std::string p;
    // "[::1]:8080" has its bracket at index 4, so the port text is "8080" and the host "::1".
    // Without the brackets an IPv6 address holds several colons and is kept whole as the host
    // below.
    if (!h.empty() && h[0] == '[') {
        const size_t close = h.find(']');
        if (close == std::string::npos)
            return false;
        if (close + 1 < h.size() && h[close + 1] == ':')
            p = h.substr(close + 2);
        h = h.substr(1, close - 1);
    } else if (std::count(h.begin(), h.end(), ':') == 1) {
        p = h.substr(h.find(':') + 1);
        h = h.substr(0, h.find(':'));
    }
    // No port text, as in "host" or "host:", keeps the fallback. *end rejects trailing characters
    // such as "80x", and a refused port leaves *host unwritten.
    if (!p.empty()) {
        char* end = nullptr;
        const long n = std::strtol(p.c_str(), &end, 10);
        if (*end || n < 1 || n > 65535)
            return false;
        *port = static_cast<uint16_t>(n);
    }
    *host = h;
    return true;
}

// An "http://" URL's host, port and path; false for another scheme.
bool splitUrl(const std::string& url, std::string* host, uint16_t* port, std::string* path, uint16_t fallback = 80)
{
    const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0)
        return false;
    const std::string rest = url.substr(scheme.size());
    const size_t slash = rest.find('/');
    *path = slash == std::string::npos ? "/" : rest.substr(slash);
    return splitHostPort(rest.substr(0, slash), host, port, fallback) && !host->empty();
}

bool loopbackTarget(const uint8_t* a, bool v6)
{
    static const uint8_t one6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return v6 ? std::memcmp(a, one6, 16) == 0 : a[0] == 127;
}

}  // namespace

// One transfer with its own thread. Command fills the setup before the thread starts; from then on
// the thread alone touches the report and figures, and just the two atomics cross between threads.
// The thread must be joined before the run is destroyed, or std::thread ends the program.
struct CDaemonTransfers::SRun {
    int32_t type = 0, port = 0;
    uint32_t cookie = 0;
    sockaddr_in to{};
    // The daemon's network socket, lent to the run for its reports. The run does not close it.
    int fd = -1;
    std::vector<uint8_t> setup;
    bool resolved = false;
    uint8_t address[16] = {};
    STransferSettings settings;
    // Raised by Command or StopAll and polled in Wait, so the run's own thread closes the sockets
    // and sends the last report.
    std::atomic<bool> abort{false};
    std::atomic<bool> done{false};
    std::thread thread;

    // The report under way and its figures.
    std::vector<uint8_t> r;
    bool http = false, v6 = false;
    // Steady clock, so setting the wall clock does not disturb the waits. deadline bounds the
    // whole run, while nextReport and periodStart move on with each period.
    Clock::time_point start, nextReport, periodStart, deadline, dataStart;
    uint64_t total = 0, periodBytes = 0;
    // -1 means that no period has closed yet. Period replaces both values before Figures writes
    // them.
    int64_t speedMin = -1, speedMax = -1;
    int periods = 0;
    int64_t speedSum = 0;

    void Run();
    void Send()
    {
        // The report type follows the command: 10116 gives 20114, 10117 gives 20115 and HTTP gives
        // 20116. The whole block goes out each time, so every report carries all the earlier steps
        // too.
        const std::vector<uint8_t> unit = buildUnit(http ? 20116 : (type == 10116 ? 20114 : 20115), port, cookie, r);
        sendto(fd, unit.data(), unit.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    void Put(size_t at, int64_t v) { putLe32(&r[at], static_cast<uint32_t>(static_cast<int32_t>(v))); }
    // For a change the receiver should see at once. A bare Put waits for the next Send, whichever
    // step causes it.
    void Step(size_t at, int32_t v)
    {
        Put(at, v);
        Send();
    }
    // From the start of the data transfer (0 before it).
    int DataMs() const
    {
        // A default time point marks that the data phase has not begun.
        if (dataStart == Clock::time_point{})
            return 0;
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - dataStart).count());
    }
    int ElapsedMs() const
    {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }
    // Bytes moved: a running report each period.
    void Moved(size_t n)
    {
        total += n;
        periodBytes += n;
        const Clock::time_point now = Clock::now();
        // Looks at the clock just when bytes have moved. A stalled stream gets its reports from
        // Wait instead.
        if (now >= nextReport)
            Period(now);
    }
    void Period(Clock::time_point now)
    {
        // At least 1 ms, so the division below cannot be by zero. 50000 bytes in 250 ms give a
        // speed of 200000 bytes a second.
        const int64_t ms =
            std::max<int64_t>(1, std::chrono::duration_cast<std::chrono::milliseconds>(now - periodStart).count());
        const int64_t speed = static_cast<int64_t>(periodBytes * 1000 / static_cast<uint64_t>(ms));
        speedMin = speedMin < 0 ? speed : std::min(speedMin, speed);
        speedMax = std::max(speedMax, speed);
        // The average is the mean of the period speeds, not total over time. Periods at 100 and
        // 300 average 200 even if the second was shorter.
        speedSum += speed;
        ++periods;
        periodBytes = 0;
        periodStart = now;
        nextReport = now + std::chrono::milliseconds(settings.periodMs);
        Figures(speed);
        Send();
    }
    void Figures(int64_t current)
    {
        const int64_t avgNow = periods ? speedSum / periods : 0;
        const int32_t ms = DataMs();
        if (http) {
            Put(24, ElapsedMs());
            Put(88, ms);
            // The HTTP total has a 32-bit field, so it stops at INT32_MAX instead of wrapping to a
            // negative number.
            Put(96, static_cast<int64_t>(std::min<uint64_t>(total, INT32_MAX)));
            Put(100, current);
            Put(104, speedMin);
            Put(108, speedMax);
            Put(112, avgNow);
        } else {
            // The FTP total takes eight bytes, low byte first: 258 is stored as 2, 1, 0 and so on.
            // The fields after it therefore lie four bytes further on than in the HTTP report.
            for (int i = 0; i < 8; ++i)
                r[92 + i] = static_cast<uint8_t>(total >> (8 * i));
            Put(100, ms);
            Put(104, current);
            Put(108, speedMin);
            Put(112, speedMax);
            Put(116, avgNow);
        }
    }
    // The last period's running report, then the closing one.
    void Finish(int32_t overall)
    {
        // Bytes since the last report still count as a period. When a fail lambda has already sent
        // them, periodBytes is 0 and this is skipped.
        if (periodBytes)
            Period(Clock::now());
        // Word 4 is the running flag, set to 1 in Run. It is cleared after the last period's
        // report, so just the closing report shows 0.
        Put(4, 0);
        Put(16, overall);
        // A start that follows this report is a run of its own.
        done = true;
        Send();
    }

    // Sockets with the waits of the settings; false on abort, time-out,
    // error or end of the stream.
    bool Wait(int s, short events)
    {
        // One wait ends at the settings' wait time or at the run's deadline, whichever is first.
        // The limit is fixed here, so the short polls below do not extend it.
        const Clock::time_point until = std::min(deadline, Clock::now() + std::chrono::milliseconds(settings.waitMs));
        while (!abort) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{s, events, 0};
            // Polls for at most 100 ms at a time, so an abort is noticed soon and reports go out
            // while the peer is silent.
            const int n = poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 100)));
            // An error or hang-up also wakes poll. The caller's recv, send or SO_ERROR query then
            // tells it apart from readiness.
            if (n > 0)
                return true;
            if (n < 0 && errno != EINTR)
                return false;
            // Once data has moved, a stall yields running reports with speed 0, which also pull
            // the minimum down to 0. Before the first byte nothing is reported here.
            if (Clock::now() >= nextReport && (total || periodBytes))
                Period(Clock::now());
        }
        return false;
    }
    int Connect(uint16_t tcpPort)
    {
        // Checked before a socket exists, so no transfer leaves this host whatever the name
        // resolved to. The passive data connection comes through here as well.
        if (!loopbackTarget(address, v6))
            return -1;
        const int s = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (s < 0)
            return -1;
        sockaddr_storage ss{};
        socklen_t len = 0;
        if (v6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_port = htons(tcpPort);
            std::memcpy(&a->sin6_addr, address, 16);
            len = sizeof *a;
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            a->sin_port = htons(tcpPort);
            std::memcpy(&a->sin_addr, address, 4);
            len = sizeof *a;
        }
        // The socket is non-blocking, so EINPROGRESS is the normal answer and not a failure.
        if (connect(s, reinterpret_cast<sockaddr*>(&ss), len) != 0 && errno != EINPROGRESS) {
            close(s);
            return -1;
        }
        int err = 0;
        socklen_t el = sizeof err;
        // Becoming writable means just that the attempt has ended. SO_ERROR says how: 0 for
        // connected, else the reason, such as a refusal.
        if (!Wait(s, POLLOUT) || getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &el) != 0 || err != 0) {
            close(s);
            return -1;
        }
        return s;
    }
    // -1 on error or time-out, 0 at the end of the stream.
    ssize_t Read(int s, void* buf, size_t n)
    {
        if (!Wait(s, POLLIN))
            return -1;
        const ssize_t got = recv(s, buf, n, 0);
        return got < 0 ? -1 : got;
    }
    bool Write(int s, const void* data, size_t n)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        while (n) {
            if (!Wait(s, POLLOUT))
                return false;
            // A non-blocking send may take part of the data, so the loop goes on with the rest,
            // each turn with a fresh wait. MSG_NOSIGNAL turns a closed peer into an error instead
            // of a SIGPIPE that would end the daemon.
            const ssize_t put = send(s, p, n, MSG_NOSIGNAL);
            if (put <= 0)
                return false;
            p += put;
            n -= static_cast<size_t>(put);
        }
        return true;
    }
    // One FTP reply (the last line of a multi-line one); its code, -1 for none.
    int Reply(int s, std::string* pending, std::string* line)
    {
        // pending belongs to the caller and keeps what was received beyond this line, so two
        // replies in one segment are not lost. "220-Welcome" is skipped for its dash, and "220
        // Ready" returns 220.
        while (true) {
            const size_t eol = pending->find("\r\n");
            if (eol != std::string::npos) {
                *line = pending->substr(0, eol);
                pending->erase(0, eol + 2);
                if (line->size() >= 4 && std::isdigit(static_cast<unsigned char>((*line)[0])) && (*line)[3] == ' ')
                    return std::atoi(line->c_str());
                continue;
            }
            // Bounds the memory a server can use up by sending no line end.
            if (pending->size() > 4096)
                return -1;
            char buf[512];
            const ssize_t n = Read(s, buf, sizeof buf);
            if (n <= 0)
                return -1;
            pending->append(buf, static_cast<size_t>(n));
        }
    }
    int Ask(int s, std::string* pending, const std::string& command, std::string* line)
    {
        const std::string out = command + "\r\n";
        // A failed write gives the same -1 as a missing reply, so callers need one test for a lost
        // connection.
        if (!Write(s, out.data(), out.size()))
            return -1;
        return Reply(s, pending, line);
    }
    void RunFtp();
    void RunHttp();
};

// The thread's body. The name was resolved before the thread started, so the time that took is not
// in the figures. Nothing is sent until the first Step or Finish.
void CDaemonTransfers::SRun::Run()
{
    start = periodStart = Clock::now();
    nextReport = start + std::chrono::milliseconds(settings.periodMs);
    deadline = start + std::chrono::milliseconds(settings.limitMs);
    r.assign(http ? kHttpResult : kFtpResult, 0);
    Put(4, 1);
    Put(12, v6 ? 1 : 0);
    Put(16, kProgress);
    if (http) {
        Put(20, static_cast<int64_t>(time(nullptr)));
        RunHttp();
    } else {
        RunFtp();
    }
}

void CDaemonTransfers::SRun::RunFtp()
{
    const bool upload = type == 10117;
    // Steps: dns 28, control connection 32, login 36, transfer command 40,
    // data connection 44, data transfer 48.
    std::string host;
    uint16_t tcpPort = settings.ftpPort;
    // Just the port is needed, since the address was resolved beforehand. A bad port makes
    // TargetOf return no host, so the run ends in the resolve failure below.
    splitHostPort(text(setup, 28, 64), &host, &tcpPort, settings.ftpPort);
    if (!resolved) {
        Step(28, kFail);
        Finish(kFail);
        return;
    }
    Put(28, kPass);
    if (v6)
        std::memcpy(&r[72], address, 16);
    else
        std::memcpy(&r[68], address, 4);
    Step(32, kProgress);
    const int ctrl = Connect(tcpPort);
    std::string pending, line;
    // Call it after closing the sockets and return at once: it sends the closing report. An abort
    // sets word 8 and hides the lost-connection flag at 60, as the stop is then the cause.
    auto fail = [&](size_t step, bool down) {
        // The last period's figures go out first, as a running report.
        if (periodBytes)
            Period(Clock::now());
        if (abort)
            Put(8, 1);
        else if (down)
            Put(60, 1);
        Put(step, kFail);
        Finish(kFail);
    };
    if (ctrl < 0) {
        Put(64, abort ? 0 : 1);
        fail(32, false);
        return;
    }
    int code = Reply(ctrl, &pending, &line);
    // The server's answer time: connect to greeting.
    Put(88, ElapsedMs());
    // A negative code means no reply came, which counts as a lost connection. Any other code is
    // the server's refusal and leaves that flag at 0.
    if (code != 220) {
        close(ctrl);
        fail(32, code < 0);
        return;
    }
    Put(32, kPass);
    Step(36, kProgress);
    // The upload setup has the four-byte size at 220, which moves the user from 220 to 224 and the
    // password from 284 to 288.
    const std::string user = upload ? text(setup, 224, 64) : text(setup, 220, 64);
    const std::string pass = upload ? text(setup, 288, 64) : text(setup, 284, 64);
    code = Ask(ctrl, &pending, "USER " + (user.empty() ? std::string("anonymous") : user), &line);
    // A server that answers USER with 230 wants no password, so PASS is sent just after 331.
    if (code == 331)
        code = Ask(ctrl, &pending, "PASS " + pass, &line);
    if (code != 230 || Ask(ctrl, &pending, "TYPE I", &line) != 200) {
        close(ctrl);
        fail(36, code < 0);
        return;
    }
    Put(36, kPass);
    // Step 44 starts before step 40, as the server has to know the data port before the transfer
    // command. Its pass is set further down, because in active mode the server connects after that
    // command.
    Step(44, kProgress);
    // Passive first when both are allowed; the data connection goes to the
    // control connection's own address whatever a reply names.
    const bool pasv = word(setup, 8) != 0, active = word(setup, 12) != 0;
    int data = -1, listener = -1;
    // With neither mode allowed in the setup, passive is tried as well. IPv6 uses EPSV because a
    // PASV reply can name just an IPv4 address.
    if (pasv || !active) {
        code = Ask(ctrl, &pending, v6 ? "EPSV" : "PASV", &line);
        int p1 = 0, p2 = 0;
        uint16_t dport = 0;
        if (code == 227) {
            const size_t open = line.find('(');
            int h[4];
            // All six numbers must be there. "(127,0,0,1,156,64)" gives 156 * 256 + 64 = 40000;
            // dport stays 0 otherwise and no connection is tried.
            if (open != std::string::npos &&
                std::sscanf(line.c_str() + open, "(%d,%d,%d,%d,%d,%d)", &h[0], &h[1], &h[2], &h[3], &p1, &p2) == 6)
                dport = static_cast<uint16_t>(((p1 & 255) << 8) | (p2 & 255));
        } else if (code == 229) {
            // In "(|||40000|)" the port begins four characters after the bracket, and atoi stops
            // at the closing bar.
            const size_t open = line.find("(|||");
            if (open != std::string::npos)
                dport = static_cast<uint16_t>(std::atoi(line.c_str() + open + 4));
        }
        if (dport)
            data = Connect(dport);
    }
    // Active mode is also the fallback when passive was tried and failed.
    if (data < 0 && active && !abort) {
        listener = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port is left at 0, so the system picks a free one and getsockname reads it back for
        // the command.
        sockaddr_storage ss{};
        socklen_t len = v6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
        if (v6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        }
        if (listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&ss), len) == 0 && listen(listener, 1) == 0 &&
            getsockname(listener, reinterpret_cast<sockaddr*>(&ss), &len) == 0) {
            const uint16_t lport = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port
                                            : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
            // Port 40000 becomes "PORT 127,0,0,1,156,64", high byte first, or "EPRT |2|::1|40000|"
            // for IPv6.
            char cmd[64];
            if (v6)
                std::snprintf(cmd, sizeof cmd, "EPRT |2|::1|%u|", lport);
            else
                std::snprintf(cmd, sizeof cmd, "PORT 127,0,0,1,%u,%u", lport >> 8, lport & 255);
            if (Ask(ctrl, &pending, cmd, &line) != 200) {
                close(listener);
                listener = -1;
            }
        } else if (listener >= 0) {
            close(listener);
            listener = -1;
        }
    }
    if (data < 0 && listener < 0) {
        close(ctrl);
        fail(44, false);
        return;
    }
    Step(40, kProgress);
    const std::string path = text(setup, 92, 128);
    code = Ask(ctrl, &pending, (upload ? "STOR " : "RETR ") + path, &line);
    // 150 announces a data connection about to open and 125 one already open. Both mean that the
    // transfer goes ahead.
    if (code != 150 && code != 125) {
        if (data >= 0)
            close(data);
        if (listener >= 0)
            close(listener);
        close(ctrl);
        fail(40, code < 0);
        return;
    }
    Put(40, kPass);
    if (listener >= 0) {
        // The listener is a blocking socket, so accept4 is called only after Wait has seen a
        // connection. Otherwise a server that does not connect would hold the thread past its time
        // limits and an abort.
        if (Wait(listener, POLLIN))
            data = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        close(listener);
        if (data < 0) {
            close(ctrl);
            fail(44, false);
            return;
        }
    }
    Put(44, kPass);
    Step(48, kProgress);
    // The clocks start again here, so login and connection time do not lower the speeds.
    dataStart = periodStart = Clock::now();
    nextReport = dataStart + std::chrono::milliseconds(settings.periodMs);
    bool ok = true;
    std::vector<uint8_t> buf(kChunk);
    if (upload) {
        // Cast to unsigned first, or a size of 2 GiB and more would turn into a huge 64-bit
        // number. An upload cut to limitBytes can still pass, unlike a download that reaches the
        // limit.
        uint64_t left = static_cast<uint32_t>(word(setup, 220));
        left = std::min<uint64_t>(left, settings.limitBytes);
        uint64_t at = 0;
        while (ok && left) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(left, buf.size()));
            // Each byte is its offset in the file modulo 256. at carries on across chunks, so the
            // pattern has no break.
            for (size_t i = 0; i < n; ++i)
                buf[i] = static_cast<uint8_t>((at + i) & 0xFF);
            ok = Write(data, buf.data(), n);
            if (ok) {
                Moved(n);
                left -= n;
                at += n;
            }
        }
    } else {
        // Reads until the server closes the data connection. The total can pass the limit by less
        // than one chunk, as it is tested between reads.
        while (ok && total < settings.limitBytes) {
            const ssize_t n = Read(data, buf.data(), buf.size());
            if (n == 0)
                break;
            ok = n > 0;
            if (ok)
                Moved(static_cast<size_t>(n));
        }
        // Reaching the limit counts as a failure even when the file ended just there: with a limit
        // of 1000, a file of 1000 bytes fails and one of 999 passes.
        ok = ok && total < settings.limitBytes;
    }
    // Must come before waiting for the reply: in an upload the close is what tells the server that
    // the file is complete.
    close(data);
    code = ok ? Reply(ctrl, &pending, &line) : -1;
    if (ok && code == 226) {
        // The answer to QUIT is ignored, because 226 has already confirmed the transfer.
        Ask(ctrl, &pending, "QUIT", &line);
        close(ctrl);
        Put(48, kPass);
        Finish(kPass);
        return;
    }
    close(ctrl);
    fail(48, !abort);
}

void CDaemonTransfers::SRun::RunHttp()
{
    // Steps: prepare (the name) 28, connect 32, head 36, download 40.
    std::string host, path;
    uint16_t tcpPort = settings.httpPort;
    const bool urlOk = splitUrl(text(setup, 20, 128), &host, &tcpPort, &path, settings.httpPort);
    auto fail = [&](size_t step, bool down) {
        // Sends the open period before the step is marked as failed, so the running report does
        // not show the failure yet.
        if (periodBytes)
            Period(Clock::now());
        if (abort)
            Put(8, 1);
        else if (down)
            Put(52, 1);
        Put(step, kFail);
        Finish(kFail);
    };
    // A bad URL and an unresolved name both fail the prepare step, without the lost-connection
    // flag because no connection was tried.
    if (!urlOk || !resolved) {
        fail(28, false);
        return;
    }
    Put(28, kPass);
    if (v6)
        std::memcpy(&r[64], address, 16);
    else
        std::memcpy(&r[60], address, 4);
    Step(32, kProgress);
    const int s = Connect(tcpPort);
    if (s < 0) {
        Put(56, abort ? 0 : 1);
        fail(32, false);
        return;
    }
    Put(80, ElapsedMs());
    Put(32, kPass);
    Step(36, kProgress);
    // HTTP/1.0 with "Connection: close" keeps chunked encoding out of the reply and lets the end
    // of the stream mark the end of the body.
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: " + host + "\r\nConnection: close\r\n\r\n";
    std::string head;
    std::vector<uint8_t> buf(kChunk);
    size_t body = 0;
    bool ok = Write(s, request.data(), request.size());
    // Collects input until the blank line. The last read may bring the start of the body along,
    // and the size test stops a head that does not end.
    while (ok && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        const ssize_t n = Read(s, buf.data(), buf.size());
        ok = n > 0;
        if (ok)
            head.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(n));
    }
    const size_t end = head.find("\r\n\r\n");
    int status = 0;
    // Just 200 to 299 goes on. A redirect such as 302 fails this step and is not followed.
    if (!ok || end == std::string::npos || std::sscanf(head.c_str(), "HTTP/%*d.%*d %d", &status) != 1 || status < 200 ||
        status > 299) {
        close(s);
        fail(36, !ok && !abort);
        return;
    }
    // With 500 bytes read and the blank line at 196, the head takes 200 bytes and 300 already
    // belong to the body.
    body = head.size() - (end + 4);
    Put(92, static_cast<int64_t>(end + 4));
    Put(84, ElapsedMs());
    Put(36, kPass);
    Step(40, kProgress);
    dataStart = periodStart = Clock::now();
    nextReport = dataStart + std::chrono::milliseconds(settings.periodMs);
    // -1 means that no length was given; the body then runs to the end of the stream.
    int64_t length = -1;
    // Starts at the first line end, which skips the status line. The 15 characters after each line
    // end are lowered before comparing, so the header's case does not matter. With duplicates the
    // last one counts.
    for (size_t at = head.find("\r\n"); at != std::string::npos && at < end; at = head.find("\r\n", at + 2)) {
        static const char kName[] = "content-length:";
        std::string name = head.substr(at + 2, sizeof kName - 1);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == kName)
            length = std::atoll(head.c_str() + at + 2 + sizeof kName - 1);
    }
    // The body bytes that came with the head have to be counted here, or the total would fall
    // short of the stated length.
    Moved(body);
    while (ok && total < settings.limitBytes && (length < 0 || static_cast<int64_t>(total) < length)) {
        const ssize_t n = Read(s, buf.data(), buf.size());
        if (n == 0)
            break;
        ok = n > 0;
        if (ok)
            Moved(static_cast<size_t>(n));
    }
    close(s);
    // An early end of the stream leaves ok true, so the length is tested again: 600 of 1000 bytes
    // fail. As with FTP, reaching the limit fails too.
    if (ok && (length < 0 || static_cast<int64_t>(total) >= length) && total < settings.limitBytes) {
        Put(40, kPass);
        Finish(kPass);
        return;
    }
    fail(40, !abort);
}

// Gives the host to resolve, or an empty string when the field does not parse. The port is dropped
// here, since the run splits the same field again with the fallback from its settings.
std::string CDaemonTransfers::TargetOf(int32_t type, const std::vector<uint8_t>& payload, bool* v6)
{
    std::string host;
    uint16_t port = 0;
    if (type == 10119) {
        std::string path;
        *v6 = word(payload, 4) != 0;
        return splitUrl(text(payload, 20, 128), &host, &port, &path) ? host : std::string();
    }
    *v6 = word(payload, 4) != 0;
    return splitHostPort(text(payload, 28, 64), &host, &port, 21) ? host : std::string();
}

void CDaemonTransfers::Command(int32_t type, int32_t port, uint32_t cookie, const sockaddr_in& to, int fd,
                               const std::vector<uint8_t>& payload, const uint8_t* address,
                               const STransferSettings& settings)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Finished runs have to go first, or their entries would block a new start for the same port
    // and type.
    Reap();
    const auto key = std::make_pair(port, type);
    auto it = runs_.find(key);
    // Word 0 of the payload is the switch. A stop just raises the flag and returns; the run sends
    // its closing report itself and stays in the map until a later Reap. A stop without a run does
    // nothing.
    if (word(payload, 0) == 0) {
        if (it != runs_.end())
            it->second->abort = true;
        return;
    }
    if (it != runs_.end())
        return;  // one run per port and kind
    auto run = std::make_shared<SRun>();
    run->type = type;
    run->port = port;
    run->cookie = cookie;
    run->to = to;
    run->fd = fd;
    run->setup = payload;
    run->http = type == 10119;
    run->v6 = word(payload, 4) != 0;
    // A run without an address is started all the same, so that the failed name is reported like
    // any other result.
    run->resolved = address != nullptr;
    // Copies 16 bytes for IPv4 as well, so the caller's buffer must have that size.
    if (address)
        std::memcpy(run->address, address, 16);
    // A copy, so later changes to the settings apply to new runs and leave this one alone.
    run->settings = settings;
    SRun* raw = run.get();
    // Every field has to be set before this line, as the thread reads them without a lock. The raw
    // pointer stays valid because the map keeps the run until its thread is joined.
    run->thread = std::thread([raw] { raw->Run(); });
    runs_[key] = std::move(run);
}

// The caller must hold mutex_. Locking it here again would deadlock, as std::mutex is not
// recursive.
void CDaemonTransfers::Reap()
{
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (it->second->done) {
            // done is set just before the closing report is sent, so the join may wait for that
            // send but not for a transfer.
            it->second->thread.join();
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

void CDaemonTransfers::StopAll()
{
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<SRun>> runs;
    {
        // The map is emptied under the lock and the threads are joined outside it, so mutex_ is
        // not held while the runs wind down.
        std::lock_guard<std::mutex> lock(mutex_);
        runs.swap(runs_);
    }
    for (auto& r : runs) {
        r.second->abort = true;
        if (r.second->thread.joinable())
            r.second->thread.join();
    }
}

void CKestaDaemons::AnswerTransfer(const SReceived& unit)
{
    // The min keeps the start inside a unit shorter than its header. The payload is then empty and
    // is dropped below.
    const std::vector<uint8_t> payload(unit.bytes.begin() + static_cast<long>(std::min(unit.bytes.size(), kUnitHeader)),
                                       unit.bytes.end());
    // Each size is the end of the last text field read: 284 + 64 for a download, 288 + 64 for an
    // upload, 20 + 128 for HTTP. A stop needs the full block too.
    const size_t need = unit.header.type == 10116 ? 348 : unit.header.type == 10117 ? 352 : 148;
    if (payload.size() < need) {
        std::fprintf(stderr, "kesta-daemons: network drops a short %d (%zu bytes)\n", unit.header.type, payload.size());
        return;
    }
    bool v6 = false;
    const std::string target = CDaemonTransfers::TargetOf(unit.header.type, payload, &v6);
    uint8_t address[16] = {};
    // Resolving happens on the calling thread, before the run exists. The result is passed on as
    // null when it failed.
    const bool resolved = !target.empty() && ResolveTarget(target, v6, address);
    transfers_.Command(unit.header.type, unit.header.port, unit.header.cookie, unit.source, networkFd_, payload,
                       resolved ? address : nullptr, transferSettings_);
    std::fprintf(stderr, "kesta-daemons: network %s transfer %d port=%d\n", payload[0] ? "starts" : "stops",
                 unit.header.type, unit.header.port);
}

std::string transferCommand(CDaemonCall& call)
{
    STransferSettings& s = call.Daemons().TransferSettings();
    const std::vector<std::string>& w = call.Words();
    const std::string what = call.Argc() >= 1 ? w[1] : "";
    int64_t n = 0, m = 0;
    if (what == "stock" && call.Argc() == 1)
        s = STransferSettings{};
    else if (what == "period" && call.Argc() == 2 && parseNumber(w[2], 10, 60000, &n))
        s.periodMs = static_cast<int>(n);
    else if (what == "wait" && call.Argc() == 2 && parseNumber(w[2], 10, 600000, &n))
        s.waitMs = static_cast<int>(n);
    else if (what == "limit" && call.Argc() == 3 && parseNumber(w[2], 10, 3600000, &n) &&
             parseNumber(w[3], 1, int64_t{1} << 40, &m)) {
        // Both numbers have been parsed before either is stored, so a bad second one leaves the
        // old limits in place.
        s.limitMs = static_cast<int>(n);
        s.limitBytes = static_cast<uint64_t>(m);
    } else if ((what == "ftp-port" || what == "http-port") && call.Argc() == 2 && parseNumber(w[2], 1, 65535, &n))
        (what == "ftp-port" ? s.ftpPort : s.httpPort) = static_cast<uint16_t>(n);
    else
        return call.Usage();
    return call.Ok();
}

}  // namespace daemonsim
