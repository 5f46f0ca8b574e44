// kesta-daemons: stands in for the platform's engine daemon and network
// daemon on loopback, for the user-interface client, its tests and tools.

#include "platform/daemons/KestaDaemons.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <pthread.h>
#include <string>

namespace {

void usage(FILE* out)
{
    std::fprintf(out,
                 "usage: kesta-daemons [--engine-port N] [--network-port N] [--control-port N] [--root DIR]\n"
                 "                     [--scenario FILE] [--store-service PROGRAM [--store-timeout-ms N]] [--panel]\n"
                 "  --engine-port N    the engine daemon's UDP port on 127.0.0.1 (default %u; 0 picks a free one)\n"
                 "  --network-port N   the network daemon's UDP port (default %u; 0 picks a free one)\n"
                 "  --control-port N   the control port (TCP), default the engine port + %d; 0 picks a free one\n"
                 "  --root DIR         root prefix of the global-settings key file (default none: /)\n"
                 "  --scenario FILE    scenario lines read at start (see the control command help)\n"
                 "  --store-service PROGRAM  serves each TCP connection to the engine address with one run of\n"
                 "                     PROGRAM (kesta-store-service), over the store under the root\n"
                 "  --store-timeout-ms N  what one store connection may take (default 5000)\n"
                 "  --panel            keeps the chassis panel segment (key file under the root) and answers\n"
                 "                     the board about and test-mode queries 10082 and 10084\n",
                 daemonsim::kEnginePort, daemonsim::kNetworkPort, daemonsim::kControlOffset);
}

bool parsePort(const char* text, long* out)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno || !*text || *end || v < 0 || v > 65535)
        return false;
    *out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    daemonsim::SDaemonsOptions opts;
    long engine = daemonsim::kEnginePort, network = daemonsim::kNetworkPort, control = -1;
    const option options[] = {
        {"engine-port", required_argument, nullptr, 'e'},
        {"network-port", required_argument, nullptr, 'n'},
        {"control-port", required_argument, nullptr, 'c'},
        {"root", required_argument, nullptr, 'r'},
        {"scenario", required_argument, nullptr, 's'},
        {"store-service", required_argument, nullptr, 'S'},
        {"store-timeout-ms", required_argument, nullptr, 'T'},
        {"panel", no_argument, nullptr, 'P'},
        {"help", no_argument, nullptr, 'h'},
        {nullptr, 0, nullptr, 0},
    };
    int c;
    while ((c = getopt_long(argc, argv, "", options, nullptr)) != -1) {
        long* port = c == 'e' ? &engine : c == 'n' ? &network : c == 'c' ? &control : nullptr;
        if (port) {
            if (!parsePort(optarg, port)) {
                std::fprintf(stderr, "kesta-daemons: bad port \"%s\"\n", optarg);
                return 2;
            }
            continue;
        }
        switch (c) {
        case 'r': opts.root = optarg; break;
        case 's': opts.scenario = optarg; break;
        case 'S': opts.storeService = optarg; break;
        case 'T': {
            long ms = 0;
            if (!parsePort(optarg, &ms) || ms < 1) {
                std::fprintf(stderr, "kesta-daemons: bad time-out \"%s\"\n", optarg);
                return 2;
            }
            opts.storeTimeoutMs = static_cast<int>(ms);
            break;
        }
        case 'P': opts.panel = true; break;
        case 'h': usage(stdout); return 0;
        default: usage(stderr); return 2;
        }
    }
    if (optind < argc) {
        std::fprintf(stderr, "kesta-daemons: unexpected argument \"%s\"\n", argv[optind]);
        usage(stderr);
        return 2;
    }
    if (control < 0) {
        if (engine == 0) {
            control = 0;
        } else if (engine + daemonsim::kControlOffset > 65535) {
            std::fprintf(stderr, "kesta-daemons: no default control port above %ld; give --control-port\n", engine);
            return 2;
        } else {
            control = engine + daemonsim::kControlOffset;
        }
    }
    opts.enginePort = static_cast<uint16_t>(engine);
    opts.networkPort = static_cast<uint16_t>(network);
    opts.controlPort = static_cast<uint16_t>(control);

    // Only the wait below takes these; the daemons' thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    daemonsim::CKestaDaemons daemons(opts);
    std::string error;
    if (!daemons.Start(&error)) {
        std::fprintf(stderr, "kesta-daemons: %s\n", error.c_str());
        return 1;
    }
    std::printf("kesta-daemons: up engine 127.0.0.1:%u network 127.0.0.1:%u control 127.0.0.1:%u\n",
                daemons.EnginePort(), daemons.NetworkPort(), daemons.ControlPort());
    std::fflush(stdout);

    int sig = 0;
    sigwait(&stopSignals, &sig);
    daemons.Stop();
    std::printf("kesta-daemons: stopped (%s)\n", strsignal(sig));
    return 0;
}
