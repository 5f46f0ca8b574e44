#include "apps/feldan/FeldanUsage.h"

#include "module-ui/engine/ModuleOptions.h"

void FeldanPrintUsage(std::FILE* out)
{
    std::fputs("Usage: feldan [OPTION]...\n"
               "The module's measurement engine under remote control only: starts the USB\n"
               "server, brings the module up and serves the remote-control port until\n"
               "\":quit;\", SIGINT or SIGTERM.\n"
               "\n",
               out);
    std::fputs(kBrennOptionsUsage, out);
    std::fputs("\n"
               "Settings from the environment: OSTRUM_USB_SERVER, OSTRUM_USB_SERVER_PORT,\n"
               "OSTRUM_USB_SERVER_LOOP, OSTRUM_MODULE_DIR, OSTRUM_SONET_ONLY, OSTRUM_SYS_1PPS,\n"
               "OSTRUM_REMOTE_BIND, OSTRUM_REMOTE_PEERS, OSTRUM_REMOTE_SEND_TIMEOUT.\n",
               out);
}
