#include "client/tools/ProbeArp.h"

#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "client/tools/ProbeFrame.h"
#include "client/tools/ProbeIpTest.h"
#include "store/iptools/KestaProfile_IpArpWiz.h"
#include "store/iptools/KestaResult_IpArpWiz.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

namespace {

// Generous: a stand-in answers within milliseconds.
constexpr int kReportWaitMs = 10000;
// The request of one address (command 10113): run word, subnet index,
// time-out, the address at 16, the rest zero.
constexpr int kRequestSize = 36;

void sendRequest(int port, int index, int timeout, const in_addr& target)
{
    uint8_t request[kRequestSize] = {};
    record_put_le(request, 4, 1);
    record_put_le(request + 4, 4, static_cast<uint32_t>(index));
    record_put_le(request + 8, 4, static_cast<uint32_t>(timeout));
    std::memcpy(request + 16, &target.s_addr, 4);
    CClientOBJ_base::sendTestCommand(10113, port, request, kRequestSize, nullptr);
}

int run(CKestaNetClient* client, CProbeFrame& frame, int port, const std::string& name)
{
    auto* arp = dynamic_cast<CKestaNetTestClient_arpwiz*>(client->getClient_arpwiz());
    auto* profile = arp ? dynamic_cast<CKestaProfile_IpArpWiz*>(arp->getProfileOBJ()) : nullptr;
    auto* result = arp ? dynamic_cast<CKestaResult_IpArpWiz*>(arp->getResultOBJ()) : nullptr;
    if (!profile || !result) {
        std::printf("port %d: no ARP-wizard records\n", port);
        return 1;
    }
    probeConnect(client, frame);

    profile->initDefault();
    const stIPC_ARPWIZ_setup* setup = profile->getPtr_Setup();
    const int first = setup->subbegin(), last = setup->subend();
    const stIPC_IPV4_result* status = client->getStoreOBJ_NetStat()->getPtr_IPv4();
    arp->resetArpRecords();
    std::printf("arp: subnet indexes %d to %d, %d s each\n", first, last, setup->timeout());
    int current = first;
    bool answered = true;
    // One address at a time, as the tab walks the range: the next request
    // goes once the daemon has finished with the current one. The stand-in
    // answers every request with the same record, so a record counts as
    // the current address's whatever index it names.
    for (; current <= last && answered; ++current) {
        in_addr target{};
        CKestaResult_NetStat::SubIndex2Addr(current, status, &target);
        sendRequest(port, current, setup->timeout(), target);
        answered = frame.pump(kReportWaitMs, [arp, port, first, current](const CProbeFrame::SArrival& a) {
            if (a.type != 20111 || a.port != port || a.payload.size() < stIPC_ARPWIZ_record::kSize)
                return false;
            arp->addArpRecord(current - first, a.payload.data());
            stIPC_ARPWIZ_record r;
            std::memcpy(r.data(), a.payload.data(), stIPC_ARPWIZ_record::kSize);
            return r.busy() == 0;
        });
    }
    const int valid = arp->getValidArpNum();
    int hosts = 0;
    for (int i = 0; i < valid; ++i)
        hosts += result->getArpRecord(i)->host_resp() > 0 ? 1 : 0;
    std::printf("arp: %d records, %d answered\n", valid, hosts);
    if (valid > 0) {
        const stIPC_ARPWIZ_record& r = *result->getArpRecord(0);
        char address[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, r.dst_addr4(), address, sizeof address);
        const uint8_t* m = r.mac_addr();
        std::printf("record 1: %s %d us %02X:%02X:%02X:%02X:%02X:%02X\n", address, r.host_resp(), m[0], m[1], m[2],
                    m[3], m[4], m[5]);
    }
    if (!answered) {
        std::printf("index %d got no answer within %d s\n", current - 1, kReportWaitMs / 1000);
        return 1;
    }
    return probeSaveResult(client, result, setup->data(), name);
}

}  // namespace

int probeArp(int port, const std::string& name)
{
    return probeIpTest(
        port, [port, &name](CKestaNetClient* client, CProbeFrame& frame) { return run(client, frame, port, name); });
}
