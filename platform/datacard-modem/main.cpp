// dcard-modem: stands in for a USB data card's AT command port. It makes a
// pseudo-terminal, links its peer at the given path, records every command
// line it receives and answers the scripted ones after a delay (or never).
//
//   dcard-modem --link PATH [--answer CMD=TEXT]... [--delay-ms N] [--silent]
//               [--log FILE]
//
// TEXT takes \r and \n escapes. "ATE0" answers "\r\nOK\r\n" unless scripted.
// Ends on SIGTERM or SIGINT and removes the link.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <getopt.h>
#include <map>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The handler only sets this flag; closing the log and removing the link wait for the main loop,
// because stdio may not be called from a signal handler.
volatile sig_atomic_t g_stop = 0;

void onStop(int)
{
    g_stop = 1;
}

// Any other backslash, also one at the very end, stays as typed. The ten typed characters
// \r\nOK\r\n come out as six bytes.
std::string unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            out += text[i + 1] == 'r' ? '\r' : '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void usage(FILE* out)
{
    std::fprintf(out, "usage: dcard-modem --link PATH [--answer CMD=TEXT]... [--delay-ms N] [--silent] [--log FILE]\n");
}

struct SPending {
    Clock::time_point due;
    std::string text;
};

}  // namespace

int main(int argc, char** argv)
{
    std::string link, logPath;
    std::map<std::string, std::string> answers = {{"ATE0", "\r\nOK\r\n"}};
    long delayMs = 0;
    bool silent = false;
    const option options[] = {{"link", required_argument, nullptr, 'l'},
                              {"answer", required_argument, nullptr, 'a'},
                              {"delay-ms", required_argument, nullptr, 'd'},
                              {"silent", no_argument, nullptr, 's'},
                              {"log", required_argument, nullptr, 'g'},
                              {"help", no_argument, nullptr, 'h'},
                              {nullptr, 0, nullptr, 0}};
    for (int c; (c = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
        switch (c) {
        case 'l': link = optarg; break;
        case 'g': logPath = optarg; break;
        case 's': silent = true; break;
        case 'a': {
            // Split at the first '=', so CMD cannot hold one but TEXT can: "AT=a=b" answers "AT"
            // with "a=b".
            const char* eq = std::strchr(optarg, '=');
            if (!eq || eq == optarg) {
                std::fprintf(stderr, "dcard-modem: bad answer \"%s\"\n", optarg);
                return 2;
            }
            answers[std::string(optarg, static_cast<size_t>(eq - optarg))] = unescape(eq + 1);
            break;
        }
        case 'd': {
            char* end = nullptr;
            delayMs = std::strtol(optarg, &end, 10);
            // Takes only a whole number from 0 to 600000. "12x" fails on the rest left at end; a
            // value too big for long comes back as LONG_MAX and fails the upper bound.
            if (!*optarg || *end || delayMs < 0 || delayMs > 600000) {
                std::fprintf(stderr, "dcard-modem: bad delay \"%s\"\n", optarg);
                return 2;
            }
            break;
        }
        case 'h': usage(stdout); return 0;
        default: usage(stderr); return 2;
        }
    }
    if (link.empty() || optind < argc) {
        usage(stderr);
        return 2;
    }
    FILE* log = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "a");
    if (!logPath.empty() && !log) {
        std::fprintf(stderr, "dcard-modem: cannot write %s: %s\n", logPath.c_str(), std::strerror(errno));
        return 1;
    }
    // The peer can be opened only after grantpt and unlockpt have succeeded.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::fprintf(stderr, "dcard-modem: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    const std::string peer = ptsname(master);
    // Held open and raw, so our answers are never echoed back to us and the
    // port stays up between the client's opens.
    const int held = open(peer.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (held < 0 || tcgetattr(held, &raw) != 0) {
        std::fprintf(stderr, "dcard-modem: cannot open %s: %s\n", peer.c_str(), std::strerror(errno));
        return 1;
    }
    // Raw mode also ends line buffering and the rewriting of "\r" as "\n", so the client gets an
    // answer's bytes as scripted.
    cfmakeraw(&raw);
    tcsetattr(held, TCSANOW, &raw);
    // symlink replaces nothing: whatever already stands at the path ends the start with status 1.
    if (symlink(peer.c_str(), link.c_str()) != 0) {
        std::fprintf(stderr, "dcard-modem: cannot link %s: %s\n", link.c_str(), std::strerror(errno));
        return 1;
    }
    struct sigaction sa {};
    sa.sa_handler = onStop;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // Printed once link and handlers are in place, so a parent can wait for it; without the flush
    // it would stay in the buffer of a piped stdout.
    std::printf("dcard-modem: up %s -> %s\n", link.c_str(), peer.c_str());
    std::fflush(stdout);

    std::string line;
    std::deque<SPending> pending;
    while (!g_stop) {
        int wait = 200;
        if (!pending.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(pending.front().due - Clock::now());
            // Waits for the oldest answer but at most 200 ms, which bounds how late a signal
            // landing just before poll is noticed. With 350 ms left it waits 200, with an overdue
            // answer 0.
            wait = static_cast<int>(left.count() < 0 ? 0 : left.count() < 200 ? left.count() : 200);
        }
        pollfd p = {master, POLLIN, 0};
        const int n = poll(&p, 1, wait);
        if (n > 0 && (p.revents & POLLIN)) {
            char buffer[512];
            const ssize_t got = read(master, buffer, sizeof buffer);
            for (ssize_t i = 0; i < got; ++i) {
                const char ch = buffer[i];
                // "\r" alone ends a command. Dropping "\n" keeps "AT\r\n" from leaving one at the
                // head of the next line.
                if (ch == '\0' || ch == '\n')
                    continue;
                if (ch != '\r') {
                    // Past 4096 characters the rest up to "\r" is dropped. line outlives the read,
                    // so a command split over two reads is joined.
                    if (line.size() < 4096)
                        line += ch;
                    continue;
                }
                if (log) {
                    std::fprintf(log, "line %s\n", line.c_str());
                    std::fflush(log);
                }
                // The match is exact, case included: "ate0" finds nothing.
                const auto answer = answers.find(line);
                if (!silent && answer != answers.end())
                    pending.push_back({Clock::now() + std::chrono::milliseconds(delayMs), answer->second});
                line.clear();
            }
        }
        // Each answer has the same delay, so the queue is in due order and testing the front is
        // enough. text refers into the front element, hence the pop after the write.
        while (!pending.empty() && pending.front().due <= Clock::now()) {
            const std::string& text = pending.front().text;
            ssize_t written = write(master, text.data(), text.size());
            (void)written;
            pending.pop_front();
        }
    }
    unlink(link.c_str());
    if (log)
        std::fclose(log);
    std::printf("dcard-modem: stopped\n");
    return 0;
}
