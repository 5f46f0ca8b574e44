// kesta-store-service: answers one store-service request on the connection
// that is its standard input, over the platform store under
// "<root>/store-service", and ends. kesta-daemons runs it for each store
// connection to the engine address.
#include "base/kestacfg.h"
#include "store/KestaStoreManager.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <sys/socket.h>
#include <sys/time.h>

namespace {

void usage(FILE* out)
{
    std::fprintf(out, "usage: kesta-store-service --root DIR [--timeout-ms N] [--level N]  (connection on stdin)\n");
}

}  // namespace

int main(int argc, char** argv)
{
    const char* root = nullptr;
    long timeoutMs = 5000, level = 1;
    const option options[] = {{"root", required_argument, nullptr, 'r'},
                              {"timeout-ms", required_argument, nullptr, 't'},
                              {"level", required_argument, nullptr, 'l'},
                              {"help", no_argument, nullptr, 'h'},
                              {nullptr, 0, nullptr, 0}};
    for (int c; (c = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
        char* end = nullptr;
        switch (c) {
        case 'r': root = optarg; break;
        case 't':
        case 'l': {
            const long v = std::strtol(optarg, &end, 10);
            if (!*optarg || *end || v < 0 || v > 3600000) {
                std::fprintf(stderr, "kesta-store-service: bad number \"%s\"\n", optarg);
                return 2;
            }
            (c == 't' ? timeoutMs : level) = v;
            break;
        }
        case 'h': usage(stdout); return 0;
        default: usage(stderr); return 2;
        }
    }
    if (!root || optind < argc) {
        usage(stderr);
        return 2;
    }
    if (std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s/store-service", root) >=
        static_cast<int>(sizeof kesta_fakeroot)) {
        std::fprintf(stderr, "kesta-store-service: root too long\n");
        return 2;
    }
    if (std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", kesta_fakeroot) >=
        static_cast<int>(sizeof kesta_fakehome)) {
        std::fprintf(stderr, "kesta-store-service: root too long\n");
        return 2;
    }
    // A silent or stuck peer ends the run after the time-out.
    timeval tv{};
    tv.tv_sec = timeoutMs / 1000;
    tv.tv_usec = (timeoutMs % 1000) * 1000;
    if (setsockopt(0, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0 ||
        setsockopt(0, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) {
        std::fprintf(stderr, "kesta-store-service: standard input is no connection: %s\n", std::strerror(errno));
        return 1;
    }
    CKestaStoreManager manager;
    manager.initManager();
    return manager.execStoreService(static_cast<int>(level), 0) == 0 ? 0 : 1;
}
