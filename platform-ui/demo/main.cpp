// The platform frame on the frame buffer of its application index, started
// as the module program starts its frame: signal handlers, the kit, the
// language, init, the frame window 30001 and the main loop. It runs until
// SIGINT or SIGTERM. The root prefix comes from KESTA_FAKEROOT, which is also
// where the kit looks for its configuration. --page opens that page once the
// home page shows (the home page stays below it); ID:PORT opens it with the
// port as its 32-bit data. --offer-tcp makes the IP tools page offer its TCP
// throughput tab.
//
//   platform_demo [--appindex N] [--page ID[:PORT]] [--offer-tcp] [--kesta=ADDRESS:PORT] [--kesta-net=ADDRESS:PORT]
#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CBitMap.h"
#include "gui/kit-ext/KitExt.h"
#include "platform-ui/demo/DemoFrame.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: platform_demo [--appindex N] [--page ID[:PORT]] [--offer-tcp] [--kesta=ADDRESS:PORT] "
                         "[--kesta-net=ADDRESS:PORT]\n");
    return 2;
}

// "A.B.C.D:PORT" into a host-order address and a port of 1 to 65535.
bool parseAddress(const std::string& text, uint32_t* addr, int* port)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    in_addr a{};
    if (inet_pton(AF_INET, text.substr(0, colon).c_str(), &a) != 1)
        return false;
    char* end = nullptr;
    const long p = std::strtol(text.c_str() + colon + 1, &end, 10);
    if (colon + 1 == text.size() || *end || p < 1 || p > 65535)
        return false;
    *addr = ntohl(a.s_addr);
    *port = static_cast<int>(p);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    int appindex = 0, enginePort = 0, networkPort = 0, page = 0, pagePort = -1;
    bool offerTcp = false;
    uint32_t engine = 0, network = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--appindex" && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end || n < 0 || n > 99)
                return usage();
            appindex = static_cast<int>(n);
        } else if (a == "--page" && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if ((*end && *end != ':') || n < 1 || n > 65535)
                return usage();
            page = static_cast<int>(n);
            if (*end == ':') {
                const char* from = end + 1;
                const long p = std::strtol(from, &end, 10);
                if (!*from || *end || p < 0 || p > 65535)
                    return usage();
                pagePort = static_cast<int>(p);
            }
        } else if (a == "--offer-tcp") {
            offerTcp = true;
        } else if (a.rfind("--kesta=", 0) == 0) {
            if (!parseAddress(a.substr(8), &engine, &enginePort))
                return usage();
        } else if (a.rfind("--kesta-net=", 0) == 0) {
            if (!parseAddress(a.substr(12), &network, &networkPort))
                return usage();
        } else {
            return usage();
        }
    }
    CKestaMainFrame::_init_sighand();
    quorspec_mg_appindex = appindex;
    quorspec_mg_withgui = 1;
    CKestaClient::g_iAppIndex = appindex;
    const char* args[] = {argv[0], nullptr};
    CMainFrame::uiBegin(1, args);
    std::snprintf(quorspec_mg_runroot, sizeof quorspec_mg_runroot, "%s", kesta_fakeroot);
    if (InitGUI(1, args) != 0) {
        std::fprintf(stderr, "platform_demo: the window kit did not start\n");
        CMainFrame::uiEnd();
        return 1;
    }
    int rc = 0;
    auto* frame = new CDemoFrame("kesta main frame", engine, enginePort, network, networkPort);
    frame->setStartPage(page, pagePort);
    frame->setOfferTcp(offerTcp);
    frame->switchLanguage(nullptr);
    frame->init(nullptr);
    if (!frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0)) {
        std::fprintf(stderr, "platform_demo: the frame window was not created\n");
        rc = 1;
    } else {
        std::fprintf(stderr, "platform_demo: up (appindex %d)\n", appindex);
        frame->exec(10000);
    }
    frame->destroyWindow(0);
    delete frame;
    CBitMap::UnloadAllBitMaps(nullptr);
    TerminateGUI(rc);
    CMainFrame::uiEnd();
    return rc;
}
