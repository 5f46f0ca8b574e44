#include "platform/daemons/tests/support/DaemonsProcess.h"

#include "platform/daemons/LoopbackSockets.h"
#include "platform/daemons/Scenario.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace daemonsim::test {

namespace {

constexpr int kUpTimeoutMs = 20000;
constexpr int kControlTimeoutMs = 20000;

// One line from fd, waiting at most timeoutMs for each byte; false at the end.
bool readLine(int fd, std::string* line, int timeoutMs)
{
    line->clear();
    char c;
    while (true) {
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0 || read(fd, &c, 1) != 1)
            return false;
        if (c == '\n')
            return true;
        *line += c;
    }
}

}  // namespace

long msSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

std::vector<uint8_t> hexBytes(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    if (hex == "-")
        return bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<uint8_t> wordsLe(const std::vector<int32_t>& words)
{
    std::vector<uint8_t> bytes;
    for (int32_t w : words) {
        const uint32_t u = static_cast<uint32_t>(w);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return bytes;
}

CDaemonsProcess::CDaemonsProcess(std::string root, std::vector<std::string> scenario)
    : root_(std::move(root)), scenario_(std::move(scenario))
{
}

CDaemonsProcess::~CDaemonsProcess()
{
    Stop();
}

bool CDaemonsProcess::Start(std::string* error)
{
    auto fail = [this, error](const std::string& why) {
        if (error)
            *error = why + "; its log: " + Log();
        Stop();
        return false;
    };
    std::vector<std::string> args = {
        KESTA_DAEMONS_PROGRAM, "--engine-port", "0", "--network-port", "0", "--control-port", "0", "--root", root_};
    if (!scenario_.empty()) {
        const std::string path = root_ + "/daemons.scenario";
        std::ofstream file(path);
        for (const std::string& line : scenario_)
            file << line << "\n";
        args.push_back("--scenario");
        args.push_back(path);
    }
    args.insert(args.end(), extraArgs_.begin(), extraArgs_.end());
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return fail("pipe");
    const std::string log = root_ + "/kesta-daemons.log";
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // Ends with the test, and cleans up after itself then.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(126);
        dup2(out[1], STDOUT_FILENO);
        const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (err >= 0)
            dup2(err, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    out_ = out[0];
    if (pid_ < 0)
        return fail("fork");
    std::string up;
    if (!readLine(out_, &up, kUpTimeoutMs))
        return fail("no up line");
    unsigned e = 0, n = 0, c = 0;
    if (std::sscanf(up.c_str(), "kesta-daemons: up engine 127.0.0.1:%u network 127.0.0.1:%u control 127.0.0.1:%u", &e,
                    &n, &c) != 3)
        return fail("unexpected line \"" + up + "\"");
    enginePort_ = static_cast<uint16_t>(e);
    networkPort_ = static_cast<uint16_t>(n);
    controlPort_ = static_cast<uint16_t>(c);
    control_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in a = loopbackAddress(controlPort_);
    if (control_ < 0 || connect(control_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
        return fail("no control connection");
    return true;
}

int CDaemonsProcess::Stop()
{
    if (control_ >= 0)
        close(control_);
    control_ = -1;
    pendingControl_.clear();
    int status = -1;
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Its exit removes the segment: wait for it, and only then kill.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int raw = 0;
        pid_t done = 0;
        while ((done = waitpid(pid_, &raw, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &raw, 0);
        } else if (done == pid_ && WIFEXITED(raw)) {
            status = WEXITSTATUS(raw);
        }
        pid_ = -1;
    }
    if (out_ >= 0) {
        for (std::string line; readLine(out_, &line, 1000);)
            output_ += line + "\n";
        close(out_);
    }
    out_ = -1;
    return status;
}

sockaddr_in CDaemonsProcess::EngineAddress() const
{
    return loopbackAddress(enginePort_);
}

sockaddr_in CDaemonsProcess::NetworkAddress() const
{
    return loopbackAddress(networkPort_);
}

std::string CDaemonsProcess::Log() const
{
    std::ifstream in(root_ + "/kesta-daemons.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> CDaemonsProcess::Control(const std::string& line)
{
    std::vector<std::string> lines;
    if (control_ < 0)
        return {"fail no control connection"};
    const std::string text = line + "\n";
    if (send(control_, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size()))
        return {"fail send"};
    while (true) {
        const size_t end = pendingControl_.find('\n');
        if (end != std::string::npos) {
            lines.push_back(pendingControl_.substr(0, end));
            pendingControl_.erase(0, end + 1);
            const std::string& last = lines.back();
            if (last == "ok" || last.rfind("ok ", 0) == 0 || last.rfind("fail", 0) == 0)
                return lines;
            continue;
        }
        char chunk[4096];
        pollfd p = {control_, POLLIN, 0};
        if (poll(&p, 1, kControlTimeoutMs) <= 0) {
            lines.push_back("fail no answer");
            return lines;
        }
        const ssize_t n = recv(control_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            lines.push_back("fail connection closed");
            return lines;
        }
        pendingControl_.append(chunk, static_cast<size_t>(n));
    }
}

std::string CDaemonsProcess::Command(const std::string& line)
{
    return Control(line).back();
}

std::vector<SReceivedUnit> CDaemonsProcess::Received(uint64_t from)
{
    std::vector<SReceivedUnit> units;
    std::vector<std::string> lines = Control("received " + std::to_string(from));
    lines.pop_back();
    for (const std::string& l : lines) {
        SReceivedUnit u;
        char daemon[16] = {}, source[64] = {};
        unsigned long long seq = 0;
        unsigned cookie = 0, length = 0;
        if (std::sscanf(l.c_str(), "%llu %15s type=%d port=%d cookie=%u length=%u source=%63s", &seq, daemon, &u.type,
                        &u.port, &cookie, &length, source) == 7) {
            u.cookie = cookie;
            u.length = length;
        } else if (std::sscanf(l.c_str(), "%llu %15s malformed", &seq, daemon) == 2) {
            u.malformed = true;
            const size_t at = l.rfind("source=");
            if (at != std::string::npos)
                std::snprintf(source, sizeof source, "%s", l.c_str() + at + 7);
        } else {
            continue;
        }
        u.seq = seq;
        u.daemon = daemon;
        u.source = source;
        units.push_back(u);
    }
    return units;
}

uint64_t CDaemonsProcess::NextSeq()
{
    // From the last possible number on: no line, and the next number.
    unsigned long long next = 0;
    std::sscanf(Command("received 9223372036854775807").c_str(), "ok %llu", &next);
    return next;
}

bool CDaemonsProcess::WaitFor(int32_t type, int timeoutMs, SReceivedUnit* out, uint64_t from)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        for (const SReceivedUnit& u : Received(from))
            if (!u.malformed && u.type == type) {
                if (out)
                    *out = u;
                return true;
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

std::vector<uint8_t> CDaemonsProcess::UnitBytes(uint64_t seq)
{
    const std::string status = Command("unit " + std::to_string(seq));
    if (status.rfind("ok ", 0) != 0)
        return {};
    return hexBytes(status.substr(3));
}

}  // namespace daemonsim::test
