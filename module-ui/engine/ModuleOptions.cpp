#include "module-ui/engine/ModuleOptions.h"

#include "base/qolog.h"
#include "engine/hw/ModuleGlobals.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>

int g_iAppIndex = 0;
bool g_bReCalibrate = false;
uint32_t kestaEngineAddr = 0x7F000001;
int kestaEnginePort = 6001;

const char* const kBrennOptionsUsage =
    "  -l, --log LEVEL      log level: err, wrn, inf, dbg0 ... dbg4\n"
    "      --serial SN      module serial number (names the calibration files)\n"
    "      --appindex N     application index: remote control on port 27015 + N\n"
    "      --testmode NAME  single-2g5, jitter-2g5; any other name is the dual mode\n"
    "      --resloc LOC     resource location of the module (picks the USB server's port)\n"
    "  -r, --recal          measure the DAC calibration afresh\n"
    "  -c, --kesta A.B.C.D[:PORT]  the platform engine's address (ostrum; feldan ignores it)\n"
    "      --help           this text\n";

namespace {

constexpr unsigned kRemoteBasePort = 27015;
constexpr long kMaxAppIndex = 65535 - kRemoteBasePort;

enum {
    kOptSerial = 1000,
    kOptAppIndex,
    kOptTestMode,
    kOptResloc,
    kOptHelp,
};

const option kOptions[] = {
    {"log", required_argument, nullptr, 'l'},
    {"kesta", required_argument, nullptr, 'c'},
    {"serial", required_argument, nullptr, kOptSerial},
    {"appindex", required_argument, nullptr, kOptAppIndex},
    {"testmode", required_argument, nullptr, kOptTestMode},
    {"resloc", required_argument, nullptr, kOptResloc},
    {"recal", no_argument, nullptr, 'r'},
    {"help", no_argument, nullptr, kOptHelp},
    {nullptr, 0, nullptr, 0},
};

// A value that does not fit its 64-byte setting is refused rather than cut:
// a cut serial number would name another module's calibration file.
bool copySetting(char (&setting)[64], const char* option, const char* value)
{
    if (std::strlen(value) >= sizeof setting) {
        std::fprintf(stderr, "%s: --%s: value longer than %zu characters refused\n", program_invocation_short_name,
                     option, sizeof setting - 1);
        return false;
    }
    std::snprintf(setting, sizeof setting, "%s", value);
    return true;
}

// One decimal number of the --kesta value at *text, as %u reads it but
// without a sign; moves *text past it.
bool kestaNumber(const char** text, unsigned long* out)
{
    const char* s = *text;
    if (*s < '0' || *s > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    *out = std::strtoul(s, &end, 10);
    if (errno == ERANGE)
        *out = ~0ul;
    *text = end;
    return true;
}

// Decimal as atoi reads it (text that is no number is 0), limited to the
// indexes whose remote-control port exists.
bool parseAppIndex(const char* text, int* out)
{
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno == ERANGE || v < 0 || v > kMaxAppIndex) {
        std::fprintf(stderr, "%s: --appindex: \"%s\" refused: the index must be 0 to %ld\n",
                     program_invocation_short_name, text, kMaxAppIndex);
        return false;
    }
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

int BrennTestMode(const char* testmode, const char* resloc)
{
    if (std::strcmp(testmode, "single-2g5") == 0)
        return std::strlen(resloc) >= 5 && resloc[4] == '2' ? 1 : 0;
    if (std::strcmp(testmode, "jitter-2g5") == 0)
        return 3;
    return 2;
}

int BrennInstanceCount()
{
    return g_nTestMode == 2 ? 2 : 1;
}

unsigned short BrennRemotePort()
{
    return static_cast<unsigned short>(kRemoteBasePort + static_cast<unsigned>(g_iAppIndex));
}

bool BrennParseKesta(const char* text, uint32_t* addr, int* port)
{
    unsigned long n[5] = {};
    int count = 0;
    const char* s = text;
    for (; count < 5; ++count) {
        if (count > 0) {
            const char sep = count < 4 ? '.' : ':';
            if (*s != sep)
                break;
            ++s;
        }
        if (!kestaNumber(&s, &n[count]))
            break;
    }
    if (count < 4)
        return true;
    for (int i = 0; i < 4; ++i) {
        if (n[i] > 255) {
            std::fprintf(stderr, "%s: --kesta: \"%s\" refused: an address number above 255; the engine address kept\n",
                         program_invocation_short_name, text);
            return false;
        }
    }
    if (count == 5 && (n[4] < 1 || n[4] > 65535)) {
        std::fprintf(stderr, "%s: --kesta: \"%s\" refused: the port must be 1 to 65535; the engine address kept\n",
                     program_invocation_short_name, text);
        return false;
    }
    *addr = static_cast<uint32_t>(n[0] << 24 | n[1] << 16 | n[2] << 8 | n[3]);
    if (count == 5)
        *port = static_cast<int>(n[4]);
    return true;
}

bool BrennSerialUsable(const char* serial)
{
    return std::strchr(serial, '/') == nullptr;
}

int brenn_args_parse(int argc, char** argv)
{
    int result = 0;
    bool refused = false;
    bool help = false;
    optind = 0;  // full re-initialisation: the options may be parsed more than once
    int c;
    while ((c = getopt_long(argc, argv, "l:c:r", kOptions, nullptr)) != -1) {
        switch (c) {
        case 'l': quorlog_set_level(optarg); break;
        case 'c': BrennParseKesta(optarg, &kestaEngineAddr, &kestaEnginePort); break;
        case 'r': g_bReCalibrate = true; break;
        case kOptSerial:
            if (!copySetting(g_szSDH_SerialNumber, "serial", optarg)) {
                refused = true;
            } else if (!BrennSerialUsable(g_szSDH_SerialNumber)) {
                std::fprintf(stderr, "%s: --serial: \"%s\" refused: a serial number may not hold '/'\n",
                             program_invocation_short_name, optarg);
                g_szSDH_SerialNumber[0] = '\0';
                refused = true;
            }
            break;
        case kOptAppIndex:
            if (!parseAppIndex(optarg, &g_iAppIndex))
                refused = true;
            break;
        case kOptTestMode:
            if (!copySetting(g_szSDH_testmode, "testmode", optarg))
                refused = true;
            break;
        case kOptResloc:
            if (!copySetting(g_szSDH_resloc, "resloc", optarg))
                refused = true;
            break;
        case kOptHelp: help = true; break;
        default: result = -1; break;  // reported by getopt_long
        }
    }
    g_nTestMode = BrennTestMode(g_szSDH_testmode, g_szSDH_resloc);
    if (refused)
        return -2;
    if (result == 0 && help)
        return 1;
    return result;
}
