/*
 * Holds the storage of the process-wide start-up settings and fills them from the command line
 * before the frame buffer starts. The scan runs over a copy of the argument vector with
 * getopt_long, passes over what it does not know and puts getopt's globals back, so a later parse
 * sees the same arguments from the start. Text values go through a bounded copy that keeps the
 * present setting when a value is too long. The help check and the usage text touch none of these
 * settings, so main can run them first.
 */
#include "apps/ostrum/OstrumOptions.h"

#include "apps/ostrum/OstrumGlobals.h"
#include "client/KestaClient.h"
#include "gui/kit-ext/GuiPrograms.h"
#include "module-ui/engine/ModuleOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <vector>

// Atomic because the signal handler writes it while the start-up loops poll it.
std::atomic<int> g_bMGAppExit{0};
char g_szFile_InitMark[256] = "";
// The array sizes here are the length limits of the options: copyText takes N from the array's
// type, so a new size here must match the extern declaration.
char g_szKesta_appgroup[64] = "kesta";
char g_szKesta_appmode[64] = "kesta";
char g_szKesta_testmode[64] = "kesta";
char g_szKesta_resloc[64] = "";
int g_bKestaDebug = 0;
// main sets top to 60 and height to 460 before it parses options, and the frame buffer's child
// does so again; left and width keep these values there.
int UIAPP_LEFT = 0, UIAPP_TOP = 0, UIAPP_WIDTH = 800, UIAPP_HEIGHT = 480;
// Stays -1 until AfxAllocUIFrame stores what the USB server's start returned.
pid_t nUsbServerPid = -1;

namespace {

// Numbered from 2000 to stay clear of the character codes getopt_long itself returns: '?' for an
// unknown option and 1 for a plain word.
enum {
    kOptDebug = 2000,
    kOptVerbose,
    kOptAppIndex,
    kOptInitMark,
    kOptGroup,
    kOptMode,
    kOptTestMode,
    kOptResloc,
};

// getopt_long also takes an unambiguous beginning of a name, so "--app-g" means "--app-group"; a
// new name can make such a short form ambiguous. The all-zero entry ends the table.
const option kOptions[] = {
    {"debug", no_argument, nullptr, kOptDebug},
    {"verbose", no_argument, nullptr, kOptVerbose},
    {"appindex", required_argument, nullptr, kOptAppIndex},
    {"app-initmark", required_argument, nullptr, kOptInitMark},
    {"app-group", required_argument, nullptr, kOptGroup},
    {"app-mode", required_argument, nullptr, kOptMode},
    {"testmode", required_argument, nullptr, kOptTestMode},
    {"resloc", required_argument, nullptr, kOptResloc},
    {nullptr, 0, nullptr, 0},
};

// A cut path would name another file, a cut text another group or mode.
template <size_t N>
void copyText(char (&setting)[N], const char* option, const char* value)
{
    // N counts the terminator: with 64 bytes, 63 characters fit and 64 are refused. What stays is
    // the present value, which may come from an earlier use of the same option and not from the
    // default.
    if (std::strlen(value) >= N) {
        std::fprintf(stderr, "ostrum: --%s: value longer than %zu characters refused, \"%s\" kept\n", option, N - 1,
                     setting);
        return;
    }
    // The extra byte is the terminator, which the check above left room for.
    std::memcpy(setting, value, std::strlen(value) + 1);
}

}  // namespace

int _this_specargs_proc(int argc, char** argv)
{
    // getopt permutes the vector it is given: the module options read the
    // original later.
    std::vector<char*> copy(argv, argv + argc);
    // Ends the copy with a null pointer as argv itself ends; the vector's range constructor took
    // just the argc words.
    copy.push_back(nullptr);
    const int savedOptind = optind;
    const int savedOpterr = opterr;
    // Module options are unknown to this table, and getopt would print an error for them.
    opterr = 0;
    // In glibc 0, unlike 1, makes getopt start afresh, dropping state kept from an earlier scan
    // and reading the leading "-" of the option string anew.
    optind = 0;
    int c;
    // The leading "-" makes getopt hand over plain words as code 1 in their place, so the scan
    // goes on behind them. With "--serial SN1 --debug" it returns '?', then 1, then kOptDebug. A
    // "--" still ends the scan.
    while ((c = getopt_long(argc, copy.data(), "-", kOptions, nullptr)) != -1) {
        switch (c) {
        case kOptDebug: g_bKestaDebug = 1; break;
        case kOptVerbose: CKestaClient::g_bVerbose = 1; break;
        case kOptAppIndex:
            // Text without a leading number gives index 0, and "3x" gives 3. The client's copy is
            // set along with it so that both agree.
            quorspec_mg_appindex = std::atoi(optarg);
            CKestaClient::g_iAppIndex = quorspec_mg_appindex;
            break;
        case kOptInitMark: copyText(g_szFile_InitMark, "app-initmark", optarg); break;
        case kOptGroup: copyText(g_szKesta_appgroup, "app-group", optarg); break;
        case kOptMode: copyText(g_szKesta_appmode, "app-mode", optarg); break;
        case kOptTestMode: copyText(g_szKesta_testmode, "testmode", optarg); break;
        case kOptResloc: copyText(g_szKesta_resloc, "resloc", optarg); break;
        default: break;  // module options and words: not ours
        }
    }
    // Without this the next getopt user would begin where this scan ended, with its error messages
    // still off.
    optind = savedOptind;
    opterr = savedOpterr;
    return 0;
}

bool OstrumWantsHelp(int argc, char** argv)
{
    // Whole words are compared, whatever stands before them: "--app-group --help" asks for the
    // usage too, while the short form "--hel" does not.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--help") == 0)
            return true;
    }
    return false;
}

void OstrumPrintUsage(std::FILE* out)
{
    // Defaults are spelled out in this text, such as the frame-buffer path that
    // SFrameBufferSettings also holds, so a change there has to be made here as well.
    std::fputs("Usage: ostrum [OPTION]...\n"
               "The module's touch-screen program with the measurement engine inside: starts the\n"
               "frame buffer, the USB server and the engine, and runs the module's pages until\n"
               "SIGINT or SIGTERM end it through the exit page. Remote control is served as by\n"
               "feldan, on port 27015 plus the application index.\n"
               "\n"
               "Platform options:\n"
               "      --appindex N     the application index: frame buffer N, remote port 27015 + N\n"
               "      --app-initmark PATH  a file made (mode 0664) once the frame is up\n"
               "      --app-group NAME, --app-mode NAME  the platform's application group and mode\n"
               "      --debug          the platform client's debug output\n"
               "      --verbose        the platform client's verbose output\n"
               "\n"
               "Module options:\n",
               out);
    std::fputs(kBrennOptionsUsage, out);
    std::fputs("\n"
               "Settings from the environment:\n"
               "  OSTRUM_FB             the frame-buffer program (default /usr/local/kesta/bin/qvfb)\n"
               "  OSTRUM_FB_DISPLAY     its display number (default 0)\n"
               "  OSTRUM_FB_HEADLESS    1: the frame buffer opens no window, whatever DISPLAY names;\n"
               "                        0 (default): a window where DISPLAY (default :0) reaches an\n"
               "                        X server\n"
               "  KESTA_FAKEROOT        the root prefix of the instrument's file tree (default the\n"
               "                        real root)\n"
               "  OSTRUM_LAYOUT_FILE    a file the shown windows' layout is written to on each change\n"
               "                        (default none)\n"
               "  OSTRUM_USB_SERVER, OSTRUM_USB_SERVER_PORT, OSTRUM_USB_SERVER_CONTROL_PORT,\n"
               "  OSTRUM_USB_SERVER_LOOP, OSTRUM_MODULE_DIR (default <root>/home/2g5),\n"
               "  OSTRUM_SONET_ONLY, OSTRUM_SYS_1PPS,\n"
               "  OSTRUM_REMOTE_BIND, OSTRUM_REMOTE_PEERS, OSTRUM_REMOTE_SEND_TIMEOUT: as for\n"
               "                        feldan (feldan --help)\n",
               out);
}
