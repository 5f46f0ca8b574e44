// loopback-servers: the tests' loopback FTP and HTTP servers as a program
// for the demos. Serves the files of --folder DIR on two free ports of
// 127.0.0.1, prints "loopback-servers: up ftp 127.0.0.1:P http 127.0.0.1:Q"
// and runs until SIGTERM, SIGINT or SIGHUP.
#include "platform/daemons/tests/support/LoopbackServers.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc) {
            folder = argv[++i];
        } else {
            std::fprintf(stderr, "usage: loopback-servers --folder DIR\n");
            return 2;
        }
    }
    if (folder.empty() || access(folder.c_str(), R_OK | X_OK) != 0) {
        std::fprintf(stderr, "usage: loopback-servers --folder DIR (a readable folder)\n");
        return 2;
    }
    daemonsim::test::CLoopbackFtpServer ftp(folder);
    daemonsim::test::CLoopbackHttpServer http(folder);
    std::string error;
    if (!ftp.Start(&error) || !http.Start(&error)) {
        std::fprintf(stderr, "loopback-servers: %s\n", error.c_str());
        return 1;
    }
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &sa, nullptr);
    std::printf("loopback-servers: up ftp 127.0.0.1:%u http 127.0.0.1:%u\n", ftp.Port(), http.Port());
    std::fflush(stdout);
    while (!g_stop)
        pause();
    ftp.Stop();
    http.Stop();
    std::printf("loopback-servers: stopped\n");
    return 0;
}
