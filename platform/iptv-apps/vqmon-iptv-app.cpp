// vqmon-iptv-app: stands in for the IPTV stream analyser and channel probe.
// It appends its arguments as one line to the file IPTV_APP_LOG names, then
// sends units to 127.0.0.1 at -u, with -P as port and the -o token as reply
// window, until it is killed:
//   -m 2001: an analysis report (20401, 10072 bytes) each period; the first
//            IPTV_APP_QUIET reports (default 2) count nothing, later ones
//            three programs (the first with its PAT, PMT, video, audio,
//            CAT and NIT and their descriptions), an HD picture, a
//            growing packet count, bandwidths, audio and video scores,
//            per-frame-type bandwidths, frame and packet counts and
//            ETR 290 counts;
//   -m 2002: one probe report (20400, 7684 bytes) listing the channels.
// The channels come from the scenario file IPTV_APP_SCENARIO, one
// "host port kind" a line (kind 1 multicast); without one, three channels
// 239.255.0.<n> on port 1234, multicast. IPTV_APP_PERIOD_MS sets the period
// (default 1000).
#include <arpa/inet.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kHeader = 32;

// Words of the units are little-endian.
void put32(unsigned char* p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(u >> (8 * i));
}
constexpr int kProbeSize = 7684;
constexpr int kAnalysSize = 10072;

struct SChannel {
    std::string host;
    int port;
    int kind;
};

int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::vector<SChannel> scenario()
{
    std::vector<SChannel> out;
    if (const char* path = std::getenv("IPTV_APP_SCENARIO")) {
        std::ifstream in(path);
        SChannel c;
        while (in >> c.host >> c.port >> c.kind)
            out.push_back(c);
        return out;
    }
    for (int n = 1; n <= 3; ++n)
        out.push_back({"239.255.0." + std::to_string(n), 1234, 1});
    return out;
}

std::vector<unsigned char> unit(int type, int port, uint32_t cookie, int size)
{
    std::vector<unsigned char> u(static_cast<size_t>(kHeader + size), 0);
    const unsigned char magic[8] = {'Q', 'U', 'O', 'R', 'I', 'P', 'C', 0};
    std::memcpy(u.data(), magic, sizeof magic);
    put32(u.data() + 8, kHeader + size);
    put32(u.data() + 12, type);
    put32(u.data() + 16, static_cast<int32_t>(cookie));
    put32(u.data() + 20, port);
    return u;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mode, portId = "0", cookie = "0", uiPort = "0";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "-m")
            mode = argv[i + 1];
        else if (flag == "-P")
            portId = argv[i + 1];
        else if (flag == "-o")
            cookie = argv[i + 1];
        else if (flag == "-u")
            uiPort = argv[i + 1];
    }
    if (const char* log = std::getenv("IPTV_APP_LOG")) {
        if (FILE* out = std::fopen(log, "a")) {
            std::fputs("vqmon-iptv-app", out);
            for (int i = 1; i < argc; ++i)
                std::fprintf(out, " %s", argv[i]);
            std::fputc('\n', out);
            std::fclose(out);
        }
    }
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(std::atoi(uiPort.c_str())));
    const int port = std::atoi(portId.c_str());
    const uint32_t token = static_cast<uint32_t>(std::strtoul(cookie.c_str(), nullptr, 16));
    const int periodUs = envInt("IPTV_APP_PERIOD_MS", 1000) * 1000;
    const std::vector<SChannel> channels = scenario();
    auto send = [&](const std::vector<unsigned char>& u) {
        sendto(fd, u.data(), u.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    };
    if (mode == "2002") {
        std::vector<unsigned char> u = unit(20400, port, token, kProbeSize);
        unsigned char* p = u.data() + kHeader;
        const int count = static_cast<int>(channels.size() < 128 ? channels.size() : 128);
        put32(p, count);
        for (int i = 0; i < count; ++i) {
            std::strncpy(reinterpret_cast<char*>(p + 4 + 32 * i), channels[i].host.c_str(), 31);
            put32(p + 4100 + 4 * i, channels[i].port);
            put32(p + 6404 + 4 * i, channels[i].kind);
        }
        send(u);
    }
    const int quiet = envInt("IPTV_APP_QUIET", 2);
    for (int n = 0;; ++n) {
        if (mode == "2001") {
            std::vector<unsigned char> u = unit(20401, port, token, kAnalysSize);
            unsigned char* a = u.data() + kHeader;
            if (n >= quiet) {
                put32(a + 9228, 3);                       // programs
                put32(a + 9240, 1000 * (n - quiet + 1));  // packets
                put32(a + 9244, 3);                       // PIDs
                const int32_t k = n - quiet + 1;
                // The first program: PAT, number, PMT, video and audio.
                const int32_t program[][2] = {{0, 0}, {44, 1}, {52, 4096}, {96, 256}, {120, 1}, {164, 257}, {188, 1}};
                for (const auto& w : program)
                    put32(a + w[0], w[1]);
                put32(a + 232, 1);   // CAT
                put32(a + 276, 16);  // NIT
                std::strncpy(reinterpret_cast<char*>(a + 132), "MPEG-2 Video", 32);
                std::strncpy(reinterpret_cast<char*>(a + 200), "MPEG-1 Audio Layer II", 32);
                put32(a + 384 + 44, 2);  // the other programs' numbers
                put32(a + 768 + 44, 3);
                // Picture, MOS triples and shares, VSTQ, EPSNR, bandwidth
                // per frame type, frames and packets per frame type.
                const int32_t video[][2] = {
                    {9868, 1920},       {9872, 1080},       {9452, 1024},       {9456, 1075},       {9460, 1126},
                    {9468, 0x10000000}, {9472, 960},        {9476, 1000},       {9480, 1050},       {9488, 0x08000000},
                    {9492, 990},        {9496, 1040},       {9500, 1090},       {9508, 0},          {9512, 1050},
                    {9516, 9600},       {9520, 9472},       {9524, 1800000},    {9528, 2400000},    {9540, 900000},
                    {9544, 1300000},    {9556, 600000},     {9560, 800000},     {9604, 3300000},    {9608, 4500000},
                    {9628, 2 * k},      {9640, 10 * k},     {9644, k / 20},     {9648, 0x01000000}, {9652, 12 * k},
                    {9688, 60 * k},     {9692, k / 10},     {9700, 0x00800000}, {9704, 300 * k},    {9708, k / 5},
                    {9712, k / 50},     {9716, 0x00400000}, {9724, 360 * k},    {9728, k / 4},
                };
                for (const auto& w : video)
                    put32(a + w[0], w[1]);
                const int32_t words[][2] = {
                    {9232, 0},       {9248, 4194304}, {9252, 10 * k}, {9256, 10 * k}, {9260, 900 * k},
                    {9444, 3800000}, {9620, 1024},    {9624, 1024},   {9876, 80 * k}, {9948, 196608},
                    {9956, 1024},    {9960, 1075},    {9964, 1126},   {9972, 0},      {9976, 192000},
                    {9980, 256000},  {10012, k / 10}, {10024, k / 5}, {10064, 0},
                };
                for (const auto& w : words)
                    put32(a + w[0], w[1]);
            }
            send(u);
        }
        usleep(static_cast<useconds_t>(periodUs));
    }
}
