// ostrum-usb-server: stands in for the instrument's USB server and the test
// module behind it, for the engine programs, the tests and scripts/run.

#include "platform/usb-server/ReslocPort.h"
#include "platform/usb-server/UsbServer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <pthread.h>
#include <string>

namespace {

constexpr int kControlOffset = 1000;  // control port default: data port + 1000

void usage(FILE* out)
{
    std::fprintf(
        out,
        "usage: ostrum-usb-server [--serial TEXT] [--resloc TEXT] [--port N] [--control-port N] [--loop on|cross]\n"
        "                         [--silent]\n"
        "  --serial TEXT        module serial number (shown by the control status)\n"
        "  --resloc TEXT        resource location; chooses the port as the engine does (9040..9046)\n"
        "  --port N             listen on this port instead; 0 picks a free one\n"
        "  --control-port N     control port, default the data port + %d; 0 picks a free one\n"
        "  --loop on|cross      start with the loop cable plugged: each set's output to its own\n"
        "                       input, or to the other set's\n"
        "  --silent             take the client's bytes and never answer, as a hung server does\n",
        kControlOffset);
}

// Accepts a whole decimal number from 0 to 65535 and leaves the target untouched on failure. errno
// is cleared first because strtol sets it only on overflow, and the end pointer rejects trailing
// text such as 90x.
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
    std::string serial;
    std::string resloc;
    // -1 means not given, because 0 is a valid request for a free port.
    long port = -1;
    long controlPort = -1;
    usbsim::CLoopMode loop;
    bool silent = false;
    const option options[] = {
        {"serial", required_argument, nullptr, 's'}, {"resloc", required_argument, nullptr, 'r'},
        {"port", required_argument, nullptr, 'p'},   {"control-port", required_argument, nullptr, 'c'},
        {"loop", required_argument, nullptr, 'l'},   {"silent", no_argument, nullptr, 'q'},
        {"help", no_argument, nullptr, 'h'},         {nullptr, 0, nullptr, 0},
    };
    int c;
    // The empty short option string leaves only the long forms; the letters are just the values
    // returned for the switch. Bad usage exits with 2, a failed start with 1.
    while ((c = getopt_long(argc, argv, "", options, nullptr)) != -1) {
        switch (c) {
        case 's': serial = optarg; break;
        case 'r': resloc = optarg; break;
        case 'p':
            if (!parsePort(optarg, &port)) {
                std::fprintf(stderr, "ostrum-usb-server: bad --port \"%s\"\n", optarg);
                return 2;
            }
            break;
        case 'c':
            if (!parsePort(optarg, &controlPort)) {
                std::fprintf(stderr, "ostrum-usb-server: bad --control-port \"%s\"\n", optarg);
                return 2;
            }
            break;
        case 'l':
            // Checked here, so only these two words reach parseLoopMode, whose result is not
            // looked at.
            if (std::strcmp(optarg, "on") != 0 && std::strcmp(optarg, "cross") != 0) {
                std::fprintf(stderr, "ostrum-usb-server: bad --loop \"%s\" (on or cross)\n", optarg);
                return 2;
            }
            usbsim::parseLoopMode({optarg}, &loop);
            break;
        case 'q': silent = true; break;
        case 'h': usage(stdout); return 0;
        // getopt_long has already printed what was wrong.
        default: usage(stderr); return 2;
        }
    }
    if (optind < argc) {
        std::fprintf(stderr, "ostrum-usb-server: unexpected argument \"%s\"\n", argv[optind]);
        usage(stderr);
        return 2;
    }
    // An explicit port, 0 included, wins over the resource location.
    if (port < 0)
        port = usbsim::usbServerPortForResloc(resloc);
    if (controlPort < 0) {
        // A free data port is not known until it is bound, so there is nothing to add the offset
        // to and the control port is picked freely too.
        if (port == 0) {
            controlPort = 0;
        } else if (port + kControlOffset > 65535) {
            std::fprintf(stderr, "ostrum-usb-server: no default control port above %ld; give --control-port\n", port);
            return 2;
        } else {
            controlPort = port + kControlOffset;
        }
    }

    // Only the signal wait below sees these; the server's threads inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // Has to come before Start, as threads take the mask of their creator. sigwait also needs the
    // signals blocked, or their default action would end the process without reaching Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    usbsim::CUsbServerOptions opts;
    opts.port = static_cast<uint16_t>(port);
    opts.control = true;
    opts.controlPort = static_cast<uint16_t>(controlPort);
    opts.serial = serial;
    opts.silent = silent;
    usbsim::CUsbServer server(opts);
    // Set before Start, so the first client already finds the cable plugged.
    server.Module().SetLoop(loop);
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "ostrum-usb-server: %s\n", error.c_str());
        return 1;
    }
    // Printed from the server and not from the options, since with port 0 only the server knows
    // the number.
    std::printf("ostrum-usb-server: listening on 127.0.0.1:%u, control on 127.0.0.1:%u\n", server.Port(),
                server.ControlPort());
    // Into a pipe or a file stdout is buffered, and the wait below would hold the line back from a
    // script that needs the ports.
    std::fflush(stdout);

    int sig = 0;
    // Takes the pending signal without running a handler, so the shutdown below is ordinary code
    // on the main thread.
    sigwait(&stopSignals, &sig);
    server.Stop();
    std::printf("ostrum-usb-server: stopped (%s)\n", strsignal(sig));
    return 0;
}
