// Datagrams from the daemons: each is received by recvIPCTunnel from a
// datagram socket, and a unit it takes is handed to the root client's and
// the management port's network client's intake.
// Invariants: nothing is read outside the datagram (it lands in a buffer of
// exactly its size); an accepted unit's payload lies inside it, and a
// refused one hands out nothing; a report shorter than its record, one of a
// type nobody keeps, and one of another port change no record.
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/tools/ProbeStoreManager.h"
#include "fuzz/FuzzSupport.h"
#include "store/KestaIpRecords.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int g_sockets[2] = {-1, -1};
CKestaClient* g_root = nullptr;
CKestaNetClient* g_net = nullptr;

// What the clients keep, byte for byte.
std::vector<unsigned char> snapshot()
{
    std::vector<unsigned char> s;
    auto add = [&s](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        s.insert(s.end(), b, b + n);
    };
    add(g_root->getGlobalStatus(), sizeof(stKesta_global_status));
    CKestaResult_NetStat* status = g_net->getStoreOBJ_NetStat();
    add(status->getPtr_PortStat(), sizeof(stIPC_ETHPORT_status));
    add(status->getPtr_PPPoE(), sizeof(stIPC_PPPoE_result));
    add(status->getPtr_DialUp(), sizeof(stIPC_DialUp_result));
    add(status->getPtr_IPv4(), sizeof(stIPC_IPV4_result));
    add(status->getPtr_IPv6(), sizeof(stIPC_IPV6_result));
    stIPC_IPV4_conflict conflict;
    g_net->isWithIPv4Conflict(&conflict);
    add(conflict.data(), stIPC_IPV4_conflict::kSize);
    const int opened = g_net->isNetOpened();
    add(&opened, sizeof opened);
    return s;
}

// The least payload a report type is kept from; the types missing here are
// kept by nobody (the port's open and close reports change only its state).
const std::map<int, int> kRecords = {{20000, 216}, {20003, 36},  {20006, 4},  {20103, 28}, {20104, 176},
                                     {20105, 88},  {20106, 180}, {20107, 40}, {20108, 240}};

bool mayChange(int type, int size, int port)
{
    if (type == 20101 || type == 20102)
        return port == 1002;
    auto it = kRecords.find(type);
    return it != kRecords.end() && size >= it->second && (type < 20100 || port == 1002);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FUZZ_CHECK(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, g_sockets) == 0);
    int big = 1 << 20;
    setsockopt(g_sockets[0], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    setsockopt(g_sockets[1], SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    g_pKestaStoreManager = new CProbeStoreManager();
    g_pKestaStoreManager->initManager();
    g_root = new CKestaClient();
    g_pKestaClient = g_root;
    g_net = new CKestaNetClient(1002);
    g_net->initOBJ(nullptr);
    FUZZ_CHECK(g_net->getStoreOBJ_NetStat() != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536 || send(g_sockets[0], data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    // Exactly the datagram's size: a read past it is the sanitizer's to see.
    // Below the header the buffer is refused before anything is read.
    std::vector<unsigned char> storage(size < 32 ? 32 : size);
    unsigned char* buffer = storage.data();
    int type = -1, port = -1, payloadSize = -1;
    uint32_t cookie = 1;
    void* payload = &type;
    const int ret = CClientOBJ_base::recvIPCTunnel(g_sockets[1], buffer, static_cast<int>(storage.size()), &type, &port,
                                                   &cookie, &payload, &payloadSize);
    if (size < 32) {
        char drain[32];
        recv(g_sockets[1], drain, sizeof drain, MSG_DONTWAIT);
    }
    if (ret != 0) {
        FUZZ_CHECK(type == 0 && port == 0 && cookie == 0 && payload == nullptr && payloadSize == 0);
        return 0;
    }
    FUZZ_CHECK(size >= 32);
    FUZZ_CHECK(payload == buffer + 32);
    FUZZ_CHECK(payloadSize >= 0 && static_cast<size_t>(payloadSize) <= size - 32);
    FUZZ_CHECK(payloadSize ==
               static_cast<int>(data[8] | data[9] << 8 | data[10] << 16 | uint32_t(data[11]) << 24) - 32);

    // The payload alone, at the size the unit says, for the intake.
    std::vector<unsigned char> exact(static_cast<unsigned char*>(payload),
                                     static_cast<unsigned char*>(payload) + payloadSize);
    const unsigned char* p = exact.empty() ? nullptr : exact.data();
    for (int at : {port, 1002}) {
        const std::vector<unsigned char> before = snapshot();
        g_root->addDataReport(at, type, p, payloadSize);
        g_net->addDataReport(at, type, p, payloadSize);
        if (!mayChange(type, payloadSize, at))
            FUZZ_CHECK(before == snapshot());
    }
    return 0;
}
