// ipc-probe: talks to the platform's daemons (or kesta-daemons) the way the
// user interface does, and prints what comes back field by field.
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/tools/ProbeArp.h"
#include "client/tools/ProbeBluetooth.h"
#include "client/tools/ProbeClient.h"
#include "client/tools/ProbeDiscover.h"
#include "client/tools/ProbeFeatures.h"
#include "client/tools/ProbeFrame.h"
#include "client/tools/ProbePing.h"
#include "client/tools/ProbeReport.h"
#include "client/tools/ProbeStoreManager.h"
#include "client/tools/ProbeTrace.h"
#include "store/KestaIpRecords.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/IpStatusXml.h"

#include <arpa/inet.h>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <string>
#include <vector>

namespace {

// The stream depends on the reason: stdout with exit status 0 when help was asked for, stderr with
// status 2 when the command line was wrong.
void usage(FILE* out)
{
    std::fprintf(out, "usage: ipc-probe [--engine A.B.C.D:PORT] [--network A.B.C.D:PORT] [--module NAME] COMMAND\n"
                      "  about                    the unit identity from the engine daemon's about block (20009)\n"
                      "  net PORT [DEST...]       open the port, connect it in its mode, print its status text, the\n"
                      "                           IPv4 status of its network-status record and whether each\n"
                      "                           destination (default 10.0.0.7 10.0.1.7 example.net) is\n"
                      "                           reachable, close it\n"
                      "  ping PORT NAME           open and connect the port, run its ping test (10114) with the\n"
                      "                           profile's defaults until a report (20112) says it passed or\n"
                      "                           failed, and save the result with the port's snapshot as NAME\n"
                      "  trace PORT NAME          the same with the trace-route test (10115, its hop table 20113)\n"
                      "  arp PORT NAME            the same with the ARP wizard: each address of the profile's range\n"
                      "                           probed in turn (10113), each record (20111) added to the result\n"
                      "  discover PORT NAME       the same with the network discovery (10121): its stream of reports\n"
                      "                           (20120) merged until one says it finished\n"
                      "  send TYPE [PORT [HEX]]   one command by tunnel, its report field by field\n"
                      "  store [NAME [TEXT]]      saves the XML sample profile on the engine address's store service,\n"
                      "                           lists the names there and loads it back\n"
                      "  datacard [APN USER PW]   detects the data card under the root prefix, prints its signal and\n"
                      "                           writes the dial-up scripts of port 1005\n"
                      "  bluetooth [SECONDS]      after a heartbeat, the adapter status of each 20500 that changes it\n"
                      "                           until one names no adapter, then the service records of the pair\n"
                      "                           results (20503): address, name, classes and dial-up answer;\n"
                      "                           SECONDS (default 5) for each to come\n"
                      "  --listen [SECONDS]       a heartbeat each second; every unit that arrives (until Ctrl-C)\n"
                      "  --engine, --network      the daemons' addresses (default 127.0.0.1:6001, 127.0.0.1:6011)\n"
                      "  --module                 the module whose folders the records are stored in (default kesta)\n"
                      "The root prefix is KESTA_FAKEROOT.\n");
}

// Reads a dotted IPv4 address with a port. Host names are not accepted, and out is left as it was
// when the text is refused.
bool parseAddress(const char* text, sockaddr_in* out)
{
    unsigned a, b, c, d, port;
    char tail;
    if (std::sscanf(text, "%u.%u.%u.%u:%u%c", &a, &b, &c, &d, &port, &tail) != 5 || a > 255 || b > 255 || c > 255 ||
        d > 255 || port > 65535)
        return false;
    std::memset(out, 0, sizeof *out);
    out->sin_family = AF_INET;
    out->sin_addr.s_addr = htonl(a << 24 | b << 16 | c << 8 | d);
    out->sin_port = htons(static_cast<uint16_t>(port));
    return true;
}

// Accepts a number only if the whole text is used and it lies between low and high, both included.
// Callers rely on out staying unchanged on failure.
bool parseInt(const char* text, long low, long high, long* out)
{
    char* end = nullptr;
    // Base 0 lets the prefix choose the base: "16" and "0x10" are both 16, and "010" is 8. The
    // payload parser in main depends on the 0x form.
    const long v = std::strtol(text, &end, 0);
    // The first test refuses an empty text, for which strtol would give 0 with nothing left over;
    // the second refuses leftovers such as "12a".
    if (!*text || *end || v < low || v > high)
        return false;
    *out = v;
    return true;
}

void printLines(const std::vector<std::string>& lines, const char* indent)
{
    for (const std::string& l : lines)
        std::printf("%s%s\n", indent, l.c_str());
}

// The IPv4 status as the port's network-status record holds it, through
// its accessors.
void printIpv4Status(CKestaResult_NetStat* status)
{
    // A port without such a record prints nothing at all, not even the heading.
    if (!status)
        return;
    const stIPC_IPV4_result* r = status->getPtr_IPv4();
    char a[INET_ADDRSTRLEN];
    // Every call writes into the same buffer a, so an address has to be printed before the next
    // one is converted; two calls in one printf would show the same text twice.
    const auto addr = [&a](const uint8_t* field) { return inet_ntop(AF_INET, field, a, sizeof a) ? a : "?"; };
    // Gives the number with its word. The string is a temporary that lives until the end of the
    // printf statement it is used in, so its c_str() must not be kept.
    const auto step = [](int32_t v) { return std::to_string(v) + " (" + ip_step_word(v) + ")"; };
    std::printf("ipv4 status of the record:\n");
    std::printf("  allstep %s\n", step(r->allstep()).c_str());
    std::printf("  iptype %d\n", r->iptype());
    std::printf("  devname \"%s\"\n", r->devname().c_str());
    std::printf("  dhcpstep %s\n", step(r->dhcpstep()).c_str());
    std::printf("  servaddr %s\n", addr(r->servaddr()));
    std::printf("  servport %u\n", r->servport());
    std::printf("  leasetime %u\n", r->leasetime());
    std::printf("  ipstep %s\n", step(r->ipstep()).c_str());
    std::printf("  ipaddr %s\n", addr(r->ipaddr()));
    std::printf("  ipmask %s\n", addr(r->ipmask()));
    std::printf("  gwstep %s\n", step(r->gwstep()).c_str());
    std::printf("  withgw %d\n", r->withgw());
    std::printf("  gwaddr %s\n", addr(r->gwaddr()));
    std::printf("  dnsstep %s\n", step(r->dnsstep()).c_str());
    std::printf("  withdns %d\n", r->withdns());
    std::printf("  dns1addr %s\n", addr(r->dns1addr()));
    std::printf("  dns2addr %s\n", addr(r->dns2addr()));
}

// Written by the signal handler and read by the loop in listen(), hence the type that may be set
// from a handler.
volatile sig_atomic_t g_stop = 0;

void onStop(int)
{
    g_stop = 1;
}

// The root client as the frame starts it: with the daemons' addresses.
bool startRoot(CProbeClient& root, int withNetwork)
{
    // The addresses are the class's own already (the options set them).
    stKestaClient_InitArgs args = {withNetwork, 0, nullptr, nullptr, nullptr};
    g_pKestaClient = &root;
    root.initOBJ(&args);
    return true;
}

// Needs the engine daemon only, so the root starts without the network side and no frame is made.
// The identity is printed in either case; the exit status tells where it came from, 0 for the
// daemon's block and 1 for the unit's files.
int about()
{
    CProbeClient root;
    startRoot(root, 0);
    // Read only after the root has started. It may still be null, which the lines below allow for.
    const CKestaUnitOptions* unit = g_pKestaUnitOptions;
    std::printf("identity: %s\n", root.m_iOptionResult == 0
                                      ? "the engine daemon's about block (20009)"
                                      : "no about block within 1 s; composed from the unit's files");
    if (const uint8_t* block = unit ? unit->getKestaAbout() : nullptr)
        printLines(describeReport(20009, block, KESTA_ABOUT_SIZE), "  ");
    std::printf("  unit-type %s\n", unit ? unit->getUnitTypeStr() : "");
    root.cleanOBJ();
    g_pKestaClient = nullptr;
    // The root object outlives cleanOBJ(), so its option result can still be read here.
    return root.m_iOptionResult == 0 ? 0 : 1;
}

// Opens and connects the port, prints what arrived and what the records hold, then closes it.
// Status 1 means that the port had no client or was not opened; a failed connection or an
// unreachable destination is only printed and leaves it 0.
int net(int port, std::vector<std::string> destinations)
{
    if (destinations.empty())
        destinations = {"10.0.0.7", "10.0.1.7", "example.net"};
    // The frame is declared second so that it is destroyed first, before the root.
    CProbeClient root;
    CProbeFrame frame;
    startRoot(root, 1);
    int status = 0;
    if (root.addNetClient(port, 1) != 0 || !root.getNetClientOBJ(port)) {
        std::printf("port %d: no network client\n", port);
        root.cleanOBJ();
        return 1;
    }
    CKestaNetClient* client = root.getNetClientOBJ(port);
    std::printf("port %d: %s\n", port, client->isNetOpened() ? "opened" : "not opened (no 20101 within 0.5 s)");
    if (client->isNetOpened()) {
        // Gives the port report up to 2 s to arrive before connecting. The outcome is not checked,
        // so a silent daemon only costs the wait.
        frame.pump(2000, [](const CProbeFrame::SArrival& a) { return a.type == 20103; });
        client->netConnect(1, nullptr);
        // The modes are tested in this order, so the connection type wins over the address family:
        // a port in PPPoE mode waits for 20104 even if it is in IPv6 mode too, and 20106 is what
        // remains for plain IPv4.
        const int expected = client->isInPPPoEMode()    ? 20104
                             : client->isInDialUpMode() ? 20105
                             : client->isInIPv6Mode()   ? 20108
                                                        : 20106;
        // A missing connection report is noted but does not end the run; the status, records and
        // destinations are still printed.
        if (!frame.pump(2000, [expected](const CProbeFrame::SArrival& a) { return a.type == expected; }))
            std::printf("no connection report %d within 2 s\n", expected);
        // Starts at the first arrival the frame holds, so units that came in before the connect
        // are listed as well.
        for (const CProbeFrame::SArrival& a : frame.arrivals()) {
            std::printf("report %d port %d (%zu bytes)\n", a.type, a.port, a.payload.size());
            printLines(describeReport(a.type, a.payload.data(), static_cast<int>(a.payload.size())), "  ");
        }
        char text[KESTA_PORTSTATUS_SIZE];
        root.getPortStatusStr(port, text);
        std::printf("status: \"%s\"\n", text);
        std::printf("connected: %s\n", client->isNetConnected() ? "yes" : "no");
        printIpv4Status(client->getStoreOBJ_NetStat());
        char bind[128];
        if (client->getNetBindName(bind) == 0)
            std::printf("bound to: %s\n", bind);
        for (const std::string& d : destinations) {
            // Declared inside the loop so that the reason found for one destination does not carry
            // over to the next.
            int noGateway = 0, noDns = 0;
            const int reach = client->isAbleReachDest(d.c_str(), &noGateway, &noDns);
            // Reasons count only when the destination is not reachable, and a missing gateway is
            // named before a missing DNS server. A plain "no" means that neither was reported.
            std::printf("reach %s: %s\n", d.c_str(),
                        reach       ? "yes"
                        : noGateway ? "no (no gateway)"
                        : noDns     ? "no (no DNS server)"
                                    : "no");
        }
    } else {
        status = 1;
    }
    root.cleanOBJ();
    // Asks the root again after the clean-up: a null client shows that the port is really gone
    // from its list.
    std::printf("port %d: %s\n", port, root.getNetClientOBJ(port) ? "still listed" : "closed");
    g_pKestaClient = nullptr;
    return status;
}

// Sends one command and waits for one report by the tunnel, without a root client or a frame. It
// therefore depends on main having set the daemon addresses in CClientOBJ_base.
int send(int type, int port, const std::vector<unsigned char>& payload)
{
    // Static, so that 64 KiB do not go on the stack; the function is called once per run.
    static unsigned char buffer[65536];
    int reportType = 0, reportPort = 0, size = 0;
    void* data = nullptr;
    // The wait is given in microseconds, 1000000 being the 1 s of the message below. An empty
    // payload goes out as a null pointer with size 0.
    if (CClientOBJ_base::sendrecvIPCTunnel(2, 1000000, type, port, payload.empty() ? nullptr : payload.data(),
                                           static_cast<int>(payload.size()), buffer, sizeof buffer, &reportType,
                                           &reportPort, &data, &size) != 0) {
        std::printf("no report to %d within 1 s\n", type);
        return 1;
    }
    std::printf("report %d port %d (%d bytes)\n", reportType, reportPort, size);
    printLines(describeReport(reportType, static_cast<unsigned char*>(data), size), "  ");
    return 0;
}

// Sends a heartbeat each second and prints what arrives. A negative count runs until a signal;
// otherwise the loop makes that many rounds. No root client is created here.
int listen(long seconds)
{
    CProbeFrame frame;
    std::signal(SIGINT, onStop);
    std::signal(SIGTERM, onStop);
    const auto start = std::chrono::steady_clock::now();
    // Kept outside the loop, so that each round goes on where the last one stopped and prints an
    // arrival once.
    size_t shown = 0;
    for (long n = 0; !g_stop && (seconds < 0 || n < seconds); ++n) {
        frame.sendHeartbeat();
        // Deadlines are counted from the common start and not from the previous round, so delays
        // do not add up: round 0 ends at 1 s and round 4 at 5 s, however long the printing took.
        const auto next = start + std::chrono::seconds(n + 1);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
        // A round that is already late gets 0 ms instead of a negative wait.
        frame.pump(static_cast<int>(left.count() > 0 ? left.count() : 0));
        for (; shown < frame.arrivals().size(); ++shown) {
            const CProbeFrame::SArrival& a = frame.arrivals()[shown];
            std::printf("report %d port %d (%zu bytes)\n", a.type, a.port, a.payload.size());
            printLines(describeReport(a.type, a.payload.data(), static_cast<int>(a.payload.size())), "  ");
        }
        // Output to a pipe or file is buffered in blocks; flushing makes it appear each second.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

// Options are read first, then the daemon addresses are handed over, then one command is picked. A
// wrong command line ends with 2; otherwise the status is that of the command.
int main(int argc, char** argv)
{
    kestacfg_open(0, "ipc-probe");
    const option options[] = {{"engine", required_argument, nullptr, 'e'}, {"network", required_argument, nullptr, 'n'},
                              {"listen", no_argument, nullptr, 'l'},       {"module", required_argument, nullptr, 'm'},
                              {"help", no_argument, nullptr, 'h'},         {nullptr, 0, nullptr, 0}};
    bool listening = false;
    int c;
    // The "+" stops option parsing at the first word that is not an option, so what follows the
    // command reaches it untouched, even with a leading dash. As --listen takes no argument of its
    // own, the 5 in "--listen 5" is left over and read as the seconds further down.
    while ((c = getopt_long(argc, argv, "+", options, nullptr)) != -1) {
        switch (c) {
        case 'e':
        case 'n':
            // Writes straight into the class's address, which is why startRoot() can pass null
            // addresses.
            if (!parseAddress(optarg, c == 'e' ? &CKestaClient::g_stEngineAddr : &CKestaClient::g_stNetworkAddr)) {
                std::fprintf(stderr, "ipc-probe: bad address \"%s\" (A.B.C.D:PORT)\n", optarg);
                return 2;
            }
            break;
        case 'l': listening = true; break;
        case 'm':
            // The module names a folder, so it has to be a single path component: empty, ".", ".."
            // and anything with a slash are refused. The length test leaves room for the NUL;
            // without it the copy below would cut a long name short silently.
            if (!*optarg || std::strlen(optarg) >= sizeof CProbeStoreManager::g_szModule || std::strchr(optarg, '/') ||
                std::strcmp(optarg, ".") == 0 || std::strcmp(optarg, "..") == 0) {
                std::fprintf(stderr, "ipc-probe: bad module \"%s\" (one plain name)\n", optarg);
                return 2;
            }
            std::snprintf(CProbeStoreManager::g_szModule, sizeof CProbeStoreManager::g_szModule, "%s", optarg);
            break;
        case 'h': usage(stdout); return 0;
        default: usage(stderr); return 2;
        }
    }
    // Set before any command runs, because send and --listen work without a root client.
    CClientOBJ_base::g_pEngineAddr = &CKestaClient::g_stEngineAddr;
    CClientOBJ_base::g_pNetworkAddr = &CKestaClient::g_stNetworkAddr;
    // Holds what follows the options, so args[0] is the command and the counts below include it.
    const std::vector<std::string> args(argv + optind, argv + argc);
    long a = 0, b = 0;
    if (listening) {
        // From one second to one day; without an argument a stays unused and -1 means no limit.
        if (args.size() > 1 || (args.size() == 1 && !parseInt(args[0].c_str(), 1, 86400, &a))) {
            usage(stderr);
            return 2;
        }
        return listen(args.empty() ? -1 : a);
    }
    // From here on each test checks the command's name, its argument count and its numbers
    // together. A mismatch in any of them falls through to the usage text at the end, so "ping 0
    // x" is answered like an unknown command.
    if (args.size() == 1 && args[0] == "about")
        return about();
    // The number is parsed only when there is one; with the bare command a stays 0 and the default
    // of 5 is passed instead.
    if (!args.empty() && args.size() <= 2 && args[0] == "bluetooth" &&
        (args.size() == 1 || parseInt(args[1].c_str(), 1, 600, &a)))
        return probeBluetooth(args.size() == 1 ? 5 : static_cast<int>(a));
    if (!args.empty() && args.size() <= 3 && args[0] == "store")
        return probeStore(args.size() > 1 ? args[1] : "ipc-probe sample", args.size() > 2 ? args[2] : "probe text");
    // All three values or none: a partial list such as an APN alone goes to the usage text.
    if ((args.size() == 1 || args.size() == 4) && args[0] == "datacard")
        return args.size() == 4 ? probeDataCard(args[1], args[2], args[3]) : probeDataCard("internet", "user", "");
    // The upper limit is the largest 32-bit int, so the cast from long keeps the value.
    if (args.size() == 3 && args[0] == "ping" && parseInt(args[1].c_str(), 1, 0x7FFFFFFF, &a))
        return probePing(static_cast<int>(a), args[2]);
    if (args.size() == 3 && args[0] == "trace" && parseInt(args[1].c_str(), 1, 0x7FFFFFFF, &a))
        return probeTrace(static_cast<int>(a), args[2]);
    if (args.size() == 3 && args[0] == "arp" && parseInt(args[1].c_str(), 1, 0x7FFFFFFF, &a))
        return probeArp(static_cast<int>(a), args[2]);
    if (args.size() == 3 && args[0] == "discover" && parseInt(args[1].c_str(), 1, 0x7FFFFFFF, &a))
        return probeDiscover(static_cast<int>(a), args[2]);
    // The words after the port are the destinations; there may be none, and net() then fills in
    // its defaults.
    if (args.size() >= 2 && args[0] == "net" && parseInt(args[1].c_str(), 1, 0x7FFFFFFF, &a))
        return net(static_cast<int>(a), std::vector<std::string>(args.begin() + 2, args.end()));
    // Unlike the other commands, the port may be 0 here, which is also what b holds when it is
    // left out.
    if (args.size() >= 2 && args.size() <= 4 && args[0] == "send" && parseInt(args[1].c_str(), 1, 0x7FFFFFFF, &a) &&
        (args.size() < 3 || parseInt(args[2].c_str(), 0, 0x7FFFFFFF, &b))) {
        std::vector<unsigned char> payload;
        const std::string hex = args.size() == 4 ? args[3] : "";
        // Takes two digits at a time: "0a1f" gives the bytes 0x0a and 0x1f. Without a payload
        // argument the loop does not run and the payload stays empty.
        for (size_t i = 0; i < hex.size(); i += 2) {
            long byte;
            // The length test comes first and catches an odd digit at the end, as in "0a1". The
            // second digit is checked by parseInt, which stops at a character that is not
            // hexadecimal and refuses the pair.
            if (i + 1 >= hex.size() || !std::isxdigit(static_cast<unsigned char>(hex[i])) ||
                !parseInt(("0x" + hex.substr(i, 2)).c_str(), 0, 255, &byte)) {
                std::fprintf(stderr, "ipc-probe: bad payload \"%s\" (two hexadecimal digits a byte)\n", hex.c_str());
                return 2;
            }
            payload.push_back(static_cast<unsigned char>(byte));
        }
        return send(static_cast<int>(a), static_cast<int>(b), payload);
    }
    usage(stderr);
    return 2;
}
