/*
 * Writes the help text to a stream the caller picks, in three pieces: what feldan does and what
 * ends it, the option list, and the environment settings with a note on the remote-control port.
 * The option list comes from ModuleOptions.h, so its wording is changed there and not here. main
 * passes stdout for --help and stderr for an option it does not know, and returns straight after,
 * before a server or an engine is started.
 */
#include "apps/feldan/FeldanUsage.h"

#include "module-ui/engine/ModuleOptions.h"

void FeldanPrintUsage(std::FILE* out)
{
    // fputs takes no format, so a percent sign in any of the three pieces is printed as it stands.
    std::fputs("Usage: feldan [OPTION]...\n"
               "The module's measurement engine under remote control only: starts the USB\n"
               "server, brings the module up and serves the remote-control port until\n"
               "\":quit;\", SIGINT or SIGTERM.\n"
               "\n",
               out);
    std::fputs(kBrennOptionsUsage, out);
    // Defaults are repeated here as plain text, so one changed in the code has to be changed here
    // too. The leading newline shows as a blank line as long as the option list ends its own last
    // line.
    std::fputs("\n"
               "Settings from the environment:\n"
               "  OSTRUM_USB_SERVER           the USB server program feldan starts (default\n"
               "                              /usr/local/2g5/bin/ostrum-usb-server; on this machine\n"
               "                              the stand-in build/platform/usb-server/ostrum-usb-server)\n"
               "  OSTRUM_USB_SERVER_PORT      its TCP port (default from --resloc: 9040 to 9046)\n"
               "  OSTRUM_USB_SERVER_CONTROL_PORT  the stand-in's control port (default its TCP port\n"
               "                              plus 1000)\n"
               "  OSTRUM_USB_SERVER_LOOP      on or cross: the stand-in starts with its loop cable\n"
               "                              plugged (each output to its own input, or crossed)\n"
               "  OSTRUM_MODULE_DIR           the module folder (default /home/2g5): dac.conf/ with\n"
               "                              the calibration files, and the remote configuration\n"
               "                              and result files\n"
               "  OSTRUM_SONET_ONLY           1: a SONET-only module board (default 0)\n"
               "  OSTRUM_SYS_1PPS             1: the platform has a GPS or atomic 1 pps source\n"
               "                              (default 0)\n"
               "  OSTRUM_REMOTE_BIND          the address the remote-control port listens on; by\n"
               "                              default every address\n"
               "  OSTRUM_REMOTE_PEERS         the peers it accepts, addresses or A.B.C.D/N separated\n"
               "                              by commas or blanks; by default any\n"
               "  OSTRUM_REMOTE_SEND_TIMEOUT  seconds a client that reads nothing may keep an answer\n"
               "                              waiting before it is disconnected (default 10)\n"
               "\n"
               "The remote-control port is 27015 plus the application index. It has no login:\n"
               "set OSTRUM_REMOTE_BIND or OSTRUM_REMOTE_PEERS where others can reach the machine.\n",
               out);
}
