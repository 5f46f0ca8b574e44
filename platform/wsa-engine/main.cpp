// wsa_raw: stands in for the spectrum adapter's engine. It connects to the
// local stream socket "SERVERSOCK" in its working directory, sends one
// "configured" record, then one sweep a second: about 423 amplitude words of
// a fixed scene (three busy channels over a noise floor), twice that many with
// the band option "-r 2". SIGUSR1 sends a USB-error record, SIGUSR2 a
// no-adapter record. It ends when the socket closes (or on SIGKILL).
//
//   wsa_raw ["-r 2"]
//
// WSA_ENGINE_LOG: a file its name and arguments are appended to, one line.
// WSA_ENGINE_MODE: comma-separated: "split" (each sweep in two writes),
// "count2000" (sweeps claim 2000 words), "silent" (connects, sends nothing),
// "absent" (never connects).
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRecordBytes = 4104;
constexpr int kWords = 1024;
constexpr int kBins = 423;

volatile sig_atomic_t g_usbError = 0;
volatile sig_atomic_t g_noAdapter = 0;

void onUsr1(int)
{
    g_usbError = 1;
}
void onUsr2(int)
{
    g_noAdapter = 1;
}

bool hasMode(const char* word)
{
    const char* mode = std::getenv("WSA_ENGINE_MODE");
    if (!mode)
        return false;
    const std::string m = std::string(",") + mode + ",";
    return m.find(std::string(",") + word + ",") != std::string::npos;
}

void put32(std::vector<uint8_t>& r, int offset, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        r[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

std::vector<uint8_t> record(int8_t type, int32_t count, const std::vector<int32_t>& words)
{
    std::vector<uint8_t> r(kRecordBytes, 0);
    r[0] = static_cast<uint8_t>(type);
    put32(r, 4, count);
    for (size_t i = 0; i < words.size() && i < kWords; ++i)
        put32(r, 8 + 4 * static_cast<int>(i), words[i]);
    return r;
}

bool sendAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        const ssize_t sent = send(fd, p, n, MSG_NOSIGNAL);
        if (sent < 1)
            return false;
        p += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

// Bin b of sweep k: three channels (1, 6 and 11) above a floor near -95 dBm.
int32_t amplitude(int b, int bins, unsigned k)
{
    const int centres[3] = {bins * 12 / 90, bins * 37 / 90, bins * 62 / 90};
    int v = -95 + static_cast<int>((b * 7u + k * 13u) % 5u);
    for (int c : centres) {
        const int d = std::abs(b - c);
        if (d < bins / 9)
            v = std::max(v, -40 - d * 50 / (bins / 9) - static_cast<int>((k + static_cast<unsigned>(b)) % 3u));
    }
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    bool wide = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-r 2") == 0 ||
            (std::strcmp(argv[i], "-r") == 0 && i + 1 < argc && std::strcmp(argv[++i], "2") == 0))
            wide = true;
    if (const char* log = std::getenv("WSA_ENGINE_LOG")) {
        if (FILE* out = std::fopen(log, "a")) {
            std::fputs("wsa_raw", out);
            for (int i = 1; i < argc; ++i)
                std::fprintf(out, " %s", argv[i]);
            std::fputc('\n', out);
            std::fclose(out);
        }
    }
    signal(SIGUSR1, onUsr1);
    signal(SIGUSR2, onUsr2);
    if (hasMode("absent"))
        for (;;)
            pause();

    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, "SERVERSOCK");
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        std::perror("wsa_raw: connect SERVERSOCK");
        return 1;
    }
    if (hasMode("silent")) {
        char c;
        while (read(fd, &c, 1) > 0) {
        }
        return 0;
    }
    const int bins = kBins;
    const int words = wide ? 2 * bins : bins;
    const int start = wide ? 5160 : 2400, stop = wide ? 5835 : 2490;
    std::vector<uint8_t> r = record(102, words, {start, stop, (stop - start) * 1000 / words});
    if (!sendAll(fd, r.data(), r.size()))
        return 0;
    const bool split = hasMode("split");
    const int32_t count = hasMode("count2000") ? 2000 : words;
    for (unsigned k = 0;; ++k) {
        std::vector<int32_t> v(words);
        for (int w = 0; w < words; ++w)
            v[w] = amplitude(wide ? w / 2 : w, bins, k) - (wide && w % 2 ? 3 : 0);
        r = record(101, count, v);
        if (split) {
            if (!sendAll(fd, r.data(), 1000))
                return 0;
            usleep(200000);
            if (!sendAll(fd, r.data() + 1000, r.size() - 1000))
                return 0;
        } else if (!sendAll(fd, r.data(), r.size())) {
            return 0;
        }
        for (int t = 0; t < 10; ++t) {
            if (g_usbError) {
                g_usbError = 0;
                r = record(100, 0, {});
                if (!sendAll(fd, r.data(), r.size()))
                    return 0;
            }
            if (g_noAdapter) {
                g_noAdapter = 0;
                r = record(103, 0, {});
                if (!sendAll(fd, r.data(), r.size()))
                    return 0;
            }
            usleep(100000);
        }
    }
}
