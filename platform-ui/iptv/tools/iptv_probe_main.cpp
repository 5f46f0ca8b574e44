// iptv-probe: the channel probe end to end without a screen. It listens on a
// free loopback port, starts the analyser (the path setting under the root
// prefix that KESTA_FAKEROOT names) in probe mode aimed at that port, prints
// the channels of its 20400, stops it, saves them as the table NAME (default
// "probe") and lists and reads the table folder back.
//
//   iptv-probe [NAME]
#include "base/kestacfg.h"
#include "client/IpcUnit.h"
#include "platform-ui/iptv/KestaIptvPrograms.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/iptv/KestaIptvTables.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The channels lie in parallel arrays: a 32-byte host slot, a 4-byte port and a 4-byte kind share
// one index. For i = 2 the host starts at byte 64 and the port at byte 8 of their arrays, and the
// line is numbered 3.
void printChannels(const char* title, stIPC_IPTV_probe& p)
{
    const uint32_t count = kestaIPTV_chanCount(p);
    std::printf("%s: %u channel(s)\n", title, count);
    for (uint32_t i = 0; i < count; ++i)
        std::printf("  %u %s:%u type %u\n", i + 1, record_get_text(p.chan_hosts() + 32 * i, 32).c_str(),
                    static_cast<unsigned>(record_get_le(p.chan_ports() + 4 * i, 4)),
                    static_cast<unsigned>(record_get_le(p.chan_kinds() + 4 * i, 4)));
}

}  // namespace

// Exits with 0 once the tables are listed, and with 1 when there is no socket, no report arrives
// or the table cannot be saved.
int main(int argc, char** argv)
{
    kestacfg_open(0, "iptv-probe");
    const char* name = argc > 1 ? argv[1] : "probe";
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in me{};
    // The port stays zero from the initialiser, so bind picks a free one. getsockname then writes
    // the address back into me, and from there on sin_port holds the real port, in network order.
    me.sin_family = AF_INET;
    me.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof me;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&me), sizeof me) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&me), &len) != 0) {
        std::fprintf(stderr, "iptv-probe: no loopback socket\n");
        return 1;
    }
    const std::string analyser = std::string(kesta_fakeroot) + g_stKestaIPTVSettings.analyser;
    // The socket is already bound here, so a report sent before the first poll waits in its queue.
    // The port goes over as decimal text in host order, hence ntohs.
    pid_t pid = kestaIPTV_start(analyser, {"-f", "lo", "-i", "127.0.0.1", "-p", "1234", "-m", "2002", "-P", "1002",
                                           "-o", "0x1", "-u", std::to_string(ntohs(me.sin_port))});
    std::printf("analyser %s started in probe mode, reports to port %u\n", analyser.c_str(), ntohs(me.sin_port));
    std::vector<unsigned char> buf(KESTA_IPC_HEADER_SIZE + stIPC_IPTV_probe::kSize + 64);
    stIPC_IPTV_probe probe{};
    bool got = false;
    // Fifty waits of 100 ms make the 5 s. A datagram that is turned down also uses up a try, so
    // other traffic on the port shortens the wait.
    for (int tries = 0; tries < 50 && !got; ++tries) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = recv(fd, buf.data(), buf.size(), 0);
        kesta_ipc_unit unit{};
        // The length in the header counts the header itself, so it is compared with header plus
        // record. A unit of another type or size is passed over and the loop goes on.
        if (n > 0 && kesta_ipc_get_header(buf.data(), static_cast<size_t>(n), &unit) == 0 && unit.type == 20400 &&
            unit.length == KESTA_IPC_HEADER_SIZE + stIPC_IPTV_probe::kSize) {
            std::memcpy(static_cast<void*>(&probe), buf.data() + KESTA_IPC_HEADER_SIZE, stIPC_IPTV_probe::kSize);
            std::printf("20400 port %d cookie 0x%x, %u bytes\n", unit.port, unit.cookie,
                        unit.length - KESTA_IPC_HEADER_SIZE);
            got = true;
        }
    }
    // Stopped before the result is looked at, so the analyser is ended on the failure path too.
    kestaIPTV_stop(&pid, "");
    close(fd);
    if (!got) {
        std::fprintf(stderr, "iptv-probe: no 20400 within 5 s\n");
        return 1;
    }
    printChannels("probed", probe);
    const std::string dir = kestaIPTV_tablesDir();
    // The save is tried only when the folder call answered 0.
    if (kestaIPTV_addTablesDir(dir) != 0 || kestaIPTV_saveTable(dir, name, probe) != 0) {
        std::fprintf(stderr, "iptv-probe: table %s not saved\n", name);
        return 1;
    }
    std::printf("saved %s/%s.csv\n", dir.c_str(), name);
    // Static because it has room for a whole channel record per table, which is a lot to put on
    // the stack.
    static stTableList list;
    kestaIPTV_listDir(dir, &list);
    std::printf("tables: %u\n", list.tableCount);
    // Each table is read back from the folder into the slot of its name's index, so the listing
    // shows what was stored, along with tables that were there before.
    for (uint32_t i = 0; i < list.tableCount; ++i) {
        kestaIPTV_readTable(dir, list.tableName[i], &list.tableData[i]);
        printChannels(list.tableName[i], list.tableData[i]);
    }
    return 0;
}
